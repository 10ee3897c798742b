// The tutorial against the scripted server: its step table played through on the virtual clock
// (callouts, raised layers, hints, waits, the SEE, raise, accept and show presses) with nothing
// sent while it runs, the end and the skip at several steps (the preference stored, one new
// connection and sign-up, nothing pending), and the layers removed by an answer without FTUEDATA.

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/prefs/store.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;

class Tutorial : public TableServerScene {
 public:
  Tutorial() : TableServerScene({"--set", "answer=ftue", "--set", "ftueOnce=true"}) {}
  TCP_FTUE& f() { return *world.table().ftue; }
  std::vector<std::string> callouts;
  bool started() {
    const bool ok = world.waitFor([&] { return TCP_FTUE::isFTUE(); });
    callouts = f().ftueCalloutsMSG;
    return ok;
  }
  void tap() { f().tapAnyWhereBtnObj->getComponent<tolvi::ui::Button>()->click(); }
  int step() const { return TCP_FTUE::ftueTapButtonCounter(); }
  bool raised(const tolvi::core::Ref<tolvi::ui::Canvas>& c) const { return c && c->overrideSorting() && c->sortingOrder() == 5; }
  std::size_t connections() const { return server.lines("connection").size(); }
  // Every request the client made since the first sign-up, by name.
  std::vector<std::string> requestNames() const {
    std::vector<std::string> out;
    for (const json& r : requests("")) out.push_back(r.value("name", ""));
    return out;
  }
  // Frames of 0.05 s on the virtual clock until `done`, at most `seconds`.
  bool until(const std::function<bool()>& done, double seconds = 10) {
    for (double t = 0; t < seconds && !done(); t += 0.05) world.run(0.05, 0.05);
    return done();
  }
  bool shows(int k, double seconds = 10) {
    return until([&] { return f().calloutText == callouts[k]; }, seconds);
  }
  std::string preference() const { return tolvi::prefs::Store::current()->getString(TCP_FTUE::kPreference); }
  // The reconnect's new connection and sign-up, answered.
  bool signedUpAgain() {
    return world.waitFor([&] { return connections() >= 2 && requests("SIGN_UP").size() >= 2 && !TCP_FTUE::isFTUE() &&
                                      world.log.count("EventNameEnum =>SIGN_UP") >= 2; });
  }
};

TEST(TrivellaTutorial, TheStepTablePlaysItsHandSendsNothingAndEndsWithOneNewSignUp) {
  Tutorial s;
  ASSERT_TRUE(s.started());
  TCP_FTUE& f = s.f();
  EXPECT_EQ(f.calloutText, s.callouts[0]);
  EXPECT_TRUE(f.panelShown && f.backgroundShown && f.skipShown && f.tapShown);
  EXPECT_EQ(s.world.seats().own()->playerId, "") << "no table yet";
  s.tap();  // 0: the snapshot and the boot
  EXPECT_EQ(s.step(), 1);
  EXPECT_EQ(s.world.slot(0).playerName, "You");
  EXPECT_EQ(s.world.slot(1).playerName, "Player_B");
  EXPECT_FALSE(f.panelShown);
  ASSERT_TRUE(s.shows(1)) << "a second after the boot";
  s.tap();  // 1: the deal; its end replays Player_B's turn, whose ring shows callout 2 on the own cards
  ASSERT_TRUE(s.shows(2));
  EXPECT_TRUE(s.raised(f.playerCardCanvas));
  s.tap();  // 2
  EXPECT_EQ(f.calloutText, s.callouts[3]);
  EXPECT_TRUE(s.raised(f.mainPotCanvas));
  EXPECT_FALSE(s.raised(f.playerCardCanvas)) << "a tap lowers the layers";
  s.world.receive("USER_TURN_STARTED", std::string_view(f.GetStaticFTUEEvent(3)));
  EXPECT_EQ(f.calloutText, s.callouts[3]) << "the ring's callout 2 shows once";
  s.tap();  // 3: every occupied seat's status
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(s.raised(f.playerProfileStatusCanvas[k])) << k;
  EXPECT_FALSE(s.raised(f.playerProfileStatusCanvas[4]));
  s.tap();  // 4
  EXPECT_TRUE(s.raised(f.mainPlayerWalletCanvas));
  s.tap();  // 5: B's raise and the own turn; the raise's chips bring callout 6
  ASSERT_TRUE(s.shows(6));
  EXPECT_TRUE(s.raised(f.playerCurrentBetCanvas));
  EXPECT_TRUE(s.world.table().turns->isMineTurn);
  s.tap();  // 6
  EXPECT_TRUE(s.raised(f.mainPlayerTurnTimer));
  s.tap();  // 7
  EXPECT_EQ(f.calloutText, s.callouts[8]);
  s.tap();  // 8: SEE
  EXPECT_EQ(f.calloutText, s.callouts[9]);
  EXPECT_TRUE(s.raised(f.mainPlayerSeeButton));
  EXPECT_FALSE(f.tapShown);
  EXPECT_EQ(f.text_FTUETapAnywhere->text(), "Tap on see");
  // The SEE press at step 9 runs step 10 at once and leaves the step at 11.
  s.world.scene.network.stack->button_SEE->click();
  EXPECT_EQ(s.step(), 11);
  EXPECT_EQ(s.world.slot(0).faceNames(), (std::vector<std::string>{"H-1", "H-13", "H-12"}));
  s.world.run(0.9, 0.05);
  EXPECT_NE(f.calloutText, s.callouts[11]) << "a second first";
  ASSERT_TRUE(s.shows(11, 0.3));
  EXPECT_TRUE(s.raised(f.mainPlayerRaiseButton));
  EXPECT_EQ(f.text_FTUETapAnywhere->text(), "Tap on raise");
  EXPECT_TRUE(f.highlight72RaiseImgeObj->activeSelf());
  // RAISE opens the slider (callout 12), the drag's end sets 72 and runs step 11, the confirm 12.
  s.world.table().turns->actionButton[0]->click();
  EXPECT_EQ(f.calloutText, s.callouts[12]);
  EXPECT_EQ(f.text_FTUETapAnywhere->text(), "Slide to 72");
  EXPECT_TRUE(s.raised(f.raiseSliderCanvas));
  s.world.table().slider->Temp_OnEndDrag();
  EXPECT_EQ(s.world.table().slider->currentBetAmount, 72);
  EXPECT_EQ(f.calloutText, s.callouts[13]);
  EXPECT_TRUE(s.raised(f.raiseConfirmBtnObj));
  s.world.table().turns->actionButton[4]->click();
  EXPECT_EQ(s.step(), 13);
  s.world.run(1.9, 0.05);
  EXPECT_EQ(s.step(), 13) << "12 waits two seconds";
  ASSERT_TRUE(s.shows(14, 0.3));  // 13: Player_B packs
  EXPECT_TRUE(s.world.log.contains("PACKED"));
  EXPECT_TRUE(s.raised(f.playerProfileStatusCanvas[1]));
  s.tap();  // 14: C's turn and see, then 15 after a second
  ASSERT_TRUE(s.shows(15, 1.3));
  s.tap();  // 16: C asks for a side show; after 1.2 s the accept
  s.world.run(1.0, 0.05);
  EXPECT_NE(f.calloutText, s.callouts[16]);
  ASSERT_TRUE(s.shows(16, 0.5));
  EXPECT_TRUE(s.raised(f.sideshowAcceptBtnObj));
  EXPECT_EQ(f.text_FTUETapAnywhere->text(), "Tap on accept");
  f.button_SideShowAccept->click();
  EXPECT_EQ(s.step(), 18);
  s.world.run(6.5, 0.05);
  EXPECT_NE(f.calloutText, s.callouts[17]) << "six seconds, then one more";
  ASSERT_TRUE(s.shows(17, 1.0));
  s.tap();  // 18: the community cards, 19 after 0.2 s: the best hand, 20 after 4 s
  s.world.run(4.0, 0.05);
  EXPECT_EQ(s.world.table().communityCards->mCardHolderList[0].backName, "H-11");
  EXPECT_TRUE(s.world.table().communityCards->mCardHolderList[0].highlightOn) << "the best hand's marks";
  ASSERT_TRUE(s.shows(18, 0.6));
  EXPECT_EQ(f.text_FTUETapAnywhere->text(), "Tap on show");
  f.button_SideShow->click();  // the show, 21: the reveal, the winner; the winners' end runs 22
  ASSERT_TRUE(s.shows(19, 15));
  s.tap();  // 23: the hand ranks
  EXPECT_EQ(f.calloutText, s.callouts[20]);
  EXPECT_TRUE(s.raised(f.handrankImageCanvas));
  s.world.run(0.5, 0.05);
  EXPECT_TRUE(s.world.hud().popAnim_CardPair->IsPopUpOpen()) << "the hand-rank panel";
  // Nothing reached the server while it ran.
  EXPECT_EQ(s.requestNames(), (std::vector<std::string>{"SIGN_UP"}));
  EXPECT_EQ(s.preference(), "");
  s.tap();  // 24: the end
  EXPECT_TRUE(s.world.log.contains("End FTUE"));
  EXPECT_EQ(s.preference(), "FtueOver");
  ASSERT_TRUE(s.signedUpAgain());
  EXPECT_EQ(s.connections(), 2u);
  EXPECT_EQ(s.requests("SIGN_UP").size(), 2u);
  // The second answer has no FTUEDATA: the layers go for good and the real table follows.
  EXPECT_FALSE(f.playerCardCanvas);
  ASSERT_TRUE(f.handrankImageCanvas);
  EXPECT_EQ(f.handrankImageCanvas->sortingOrder(), 8);
  ASSERT_TRUE(s.requested("SELECT_AVAILABLE_CHIP"));
  EXPECT_EQ(s.step(), 0);
  s.tap();
  EXPECT_EQ(s.step(), 0) << "a tap while it is off";
}

TEST(TrivellaTutorial, TheSkipAtAnyStepStoresTheFlagAndReconnectsOnceLeavingNothingPending) {
  for (int skipAt : {0, 9, 17}) {
    SCOPED_TRACE(skipAt);
    Tutorial s;
    ASSERT_TRUE(s.started());
    while (s.step() < skipAt) {
      ASSERT_TRUE(s.until([&] { return s.f().tapShown; }));
      s.tap();
      if (s.step() == 9) {
        s.world.scene.network.stack->button_SEE->click();  // to 11
        break;
      }
    }
    if (skipAt == 17) {
      // 11 to 17 through the raise, the confirm, the fold, C's side show and its accept.
      ASSERT_TRUE(s.shows(11));
      s.world.table().turns->actionButton[0]->click();
      s.world.table().slider->Temp_OnEndDrag();
      s.world.table().turns->actionButton[4]->click();
      ASSERT_TRUE(s.shows(14));
      s.tap();
      ASSERT_TRUE(s.shows(15));
      s.tap();
      ASSERT_TRUE(s.shows(16));
      s.f().button_SideShowAccept->click();
      ASSERT_EQ(s.step(), 18);
      EXPECT_TRUE(s.f().waiting()) << "the reveal's six seconds";
    }
    s.f().ftueSkipBtnObj->getComponent<tolvi::ui::Button>()->click();
    EXPECT_TRUE(s.world.log.contains("SKIP FTUE"));
    EXPECT_EQ(s.preference(), "FtueOver");
    ASSERT_TRUE(s.signedUpAgain());
    EXPECT_EQ(s.connections(), 2u);
    const std::vector<std::string> names = s.requestNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "SIGN_UP");
    EXPECT_EQ(names[1], "SIGN_UP") << "nothing between the two sign-ups";
    EXPECT_FALSE(s.f().waiting());
    EXPECT_FALSE(s.f().skipShown);
    const std::size_t callouts = s.world.log.count("TCP_FTUE || step");
    s.world.run(7.0, 0.05);
    EXPECT_EQ(s.world.log.count("TCP_FTUE || step"), callouts) << "no step runs later";
    EXPECT_FALSE(TCP_FTUE::isFTUE());
  }
}

}  // namespace
}  // namespace TeenPatti::testing
