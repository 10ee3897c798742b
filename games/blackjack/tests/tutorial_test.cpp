// The first-time tutorial on the manual clock, driven through the test driver: its step times and
// texts, HIT and STAND usable only once their prompt is typed, the tapped card's value, nothing
// sent and no connection while it runs, the skip at several steps (nothing of the routines runs
// afterwards, one sign-up reaches the scripted server within 2 s), "PLAY" after the result, and
// Leave during the tutorial ending in the host quit with nothing sent, and the Internet panel
// following the network while it plays.

#include <gtest/gtest.h>

#include "ftu_manager.h"
#include "scripted_table.h"

namespace Blackjack::testing {
namespace {

std::string pathOf(const tolvi::core::Object* object) {
  std::string path = object->name();
  for (const tolvi::core::Object* p = object->parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class Tutorial {
 public:
  explicit Tutorial(int port = 1) : w(port) {
    w.config().lobbyData.IsFTUE = true;
    w.load();
  }

  FTUManager& ftu() { return *FTUManager::instance(); }
  std::string typed() { return ftu().suggestionFTUText->text(); }
  bool popup() { return ftu().popupSuggestion->activeInHierarchy(); }
  bool usable(const char* button) {
    auto state = w.driver.state(kActions + "/" + button);
    return state && state->activeInHierarchy && state->interactable && *state->interactable;
  }
  // Frames of 0.05 s for `seconds`, checking before every frame that nothing was opened or sent.
  void run(double seconds) {
    const double end = w.engine.gameTime() + seconds;
    while (w.engine.gameTime() + 1e-9 < end) {
      EXPECT_EQ(w.connection().socketManager, nullptr) << "a connection while the tutorial runs";
      w.frame(0.05);
    }
    EXPECT_TRUE(w.requests->sent.empty()) << "a request while the tutorial runs";
  }
  void skip() { ASSERT_TRUE(w.driver.tap(pathOf(ftu().skipBtn.get()))); }

  BlackjackWorld w;
};

TEST(BlackjackTutorial, TheHandPlaysItsScriptAndOnlyTheAskedButtonWorks) {
  Tutorial t;
  EXPECT_TRUE(t.ftu().running());
  EXPECT_TRUE(t.w.panel(GameScreens::FTU));
  EXPECT_TRUE(t.ftu().skipBtn->activeInHierarchy());
  EXPECT_FALSE(t.popup());
  t.run(2.9);
  EXPECT_FALSE(t.popup()) << "the ace text comes 3 s after the deal";
  EXPECT_EQ(t.w.slot(0).playerCards.size(), 2u);
  EXPECT_EQ(t.w.slot(1).playerCards.size(), 2u);
  t.run(0.2);
  EXPECT_TRUE(t.popup());
  t.run(2.0);
  EXPECT_EQ(t.typed(), FTUManager::kAceText);
  t.run(1.9);
  EXPECT_EQ(t.typed(), FTUManager::kAceText);
  t.run(0.2);
  t.run(2.0);
  EXPECT_EQ(t.typed(), FTUManager::kBustText) << "4 s after the ace text";
  t.run(1.0);
  EXPECT_TRUE(t.w.panel(GameScreens::CardSelection)) << "3 s later the card choice for 8 s";
  EXPECT_FALSE(t.popup());

  // A tapped card of three characters ("S-13" has four, "H-2" three): the value the others see.
  const std::string three = t.w.table().selectedCard_1->object().name();
  ASSERT_EQ(three.size(), 3u);
  ASSERT_TRUE(t.w.driver.tap(pathOf(&t.w.table().selectedCard_1->object())));
  EXPECT_FALSE(t.w.panel(GameScreens::CardSelection));
  EXPECT_TRUE(t.w.panel(GameScreens::FTU));
  EXPECT_EQ(t.ftu().cardSelectionData.selctedcardSum, 2);
  EXPECT_EQ(t.w.table().foropponentSumText->text(), "2");
  EXPECT_EQ(t.ftu().showCardResponse.data.playerResData.at(0).card, three);

  // The reveal at the end of the 8 s, then the information labels for 2 s, then the HIT prompt.
  t.run(8.0);
  t.run(2.0);
  EXPECT_TRUE(t.w.shown(kActions + "/Hit"));
  EXPECT_FALSE(t.usable("Hit"));
  EXPECT_FALSE(t.usable("Stand"));
  t.run(2.0);
  t.w.driver.tap(kActions + "/Hit");  // before its prompt: not usable
  t.run(0.3);
  EXPECT_EQ(t.w.slot(0).playerCards.size(), 2u) << "HIT before its prompt is typed";
  t.run(2.6);
  EXPECT_EQ(t.typed(), FTUManager::kHitText);
  EXPECT_TRUE(t.usable("Hit"));
  EXPECT_FALSE(t.usable("Stand"));
  ASSERT_TRUE(t.w.driver.tap(kActions + "/Hit"));
  t.run(0.5);
  EXPECT_EQ(t.w.slot(0).playerCards.size(), 3u) << "the sample hit lands";
  EXPECT_FALSE(t.w.shown(kActions + "/Hit"));

  // 1 s, the stand of the set seat, 1 s, badges hidden, 1 s, the STAND prompt.
  t.run(3.0);
  t.run(2.1);
  EXPECT_EQ(t.typed(), FTUManager::kStandText);
  EXPECT_TRUE(t.usable("Stand"));
  EXPECT_FALSE(t.usable("Hit"));
  ASSERT_TRUE(t.w.driver.tap(kActions + "/Stand"));
  t.run(2.1);
  EXPECT_EQ(t.w.driver.state(BlackjackWorld::slotPath(0) + "/Detail/Status")->sprite, "StatusWin");
  EXPECT_EQ(t.w.driver.state(BlackjackWorld::slotPath(1) + "/Detail/Status")->sprite, "StatusLost");
  EXPECT_EQ(t.w.text(pathOf(t.ftu().skipBtn.get()) + "/Label"), "PLAY");
  EXPECT_TRUE(t.w.requests->sent.empty());
}

TEST(BlackjackTutorial, SkippingAtAnyStepSignsUpOnceWithinTwoSeconds) {
  for (double at : {0.5, 6.0, 12.0, 30.0}) {
    SCOPED_TRACE(at);
    ScriptedServer server({"--pace", "fast", "--timer", "joinGap=600000"});
    ASSERT_TRUE(server.node.started());
    Tutorial t(server.port());
    t.run(at);
    EXPECT_EQ(server.lines("connection").size(), 0u);
    ASSERT_NO_FATAL_FAILURE(t.skip());
    EXPECT_FALSE(t.ftu().running());
    EXPECT_FALSE(SocketConnection::isFTUShowed);
    EXPECT_FALSE(t.w.panel(GameScreens::FTU));
    const double skipped = t.w.engine.gameTime();
    ASSERT_TRUE(t.w.waitFor([&] { return t.w.log.contains("<color=black>URL=============>"); }));
    EXPECT_LE(t.w.engine.gameTime() - skipped, 2.0 + 1.0 / 60) << "the next poll connects";
    ASSERT_TRUE(t.w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
    const std::size_t cards = t.w.slot(0).playerCards.size();
    // The rest of the tutorial's script (held short of the Engine.IO ping timeout, which the
    // manual clock counts far ahead of the server).
    const double until = t.w.engine.gameTime() + 12;
    ASSERT_TRUE(t.w.waitFor([&] { return t.w.engine.gameTime() >= until; }));
    EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
    EXPECT_FALSE(t.popup()) << "nothing of the routines runs after the skip";
    EXPECT_LE(t.w.slot(0).playerCards.size(), cards);
    EXPECT_NE(t.w.text(pathOf(t.ftu().skipBtn.get()) + "/Label"), "PLAY");
  }
}

TEST(BlackjackTutorial, ThePlayLabelEndsItLikeTheSkipAndLeaveEndsTheRun) {
  {
    ScriptedServer server({"--pace", "fast"});
    ASSERT_TRUE(server.node.started());
    Tutorial t(server.port());
    t.run(30);
    EXPECT_EQ(t.ftu().showCardResponse.data.playerResData.at(0).card, "S-13") << "untapped, the scene's card stays";
    ASSERT_TRUE(t.w.driver.tap(kActions + "/Hit"));
    t.run(7);
    ASSERT_TRUE(t.w.driver.tap(kActions + "/Stand"));
    t.run(3);
    ASSERT_EQ(t.w.text(pathOf(t.ftu().skipBtn.get()) + "/Label"), "PLAY");
    t.skip();
    ASSERT_TRUE(t.w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  }
  Tutorial t;
  t.run(5);
  ASSERT_TRUE(t.w.driver.tap("Blackjack/Header/LeaveBtn"));
  ASSERT_TRUE(t.w.driver.tap("Blackjack/Screens/Leave/Holder/Popup/Yes"));
  t.w.run(0.5);
  EXPECT_EQ(t.w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(t.w.activity.result().code, -1);
  EXPECT_FALSE(t.w.log.contains("SendDataToSocket || LEAVE_TABLE")) << "nothing is sent";
  EXPECT_EQ(t.w.log.count("SendDataToSocket"), 0u);
}

TEST(BlackjackTutorial, TheInternetPanelFollowsTheNetworkWhileItPlays) {
  Tutorial t;
  t.run(2);
  EXPECT_FALSE(t.w.panel(GameScreens::Internet));
  t.w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  t.run(4.5);
  EXPECT_TRUE(t.w.panel(GameScreens::Internet));
  EXPECT_TRUE(t.ftu().running()) << "the hand plays on under the panel";
  t.w.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  t.run(4.5);
  EXPECT_FALSE(t.w.panel(GameScreens::Internet));
  EXPECT_TRUE(t.ftu().running());
}

}  // namespace
}  // namespace Blackjack::testing
