// The HUD's pieces on the manual clock: the round countdown with its locking period, the timed
// alert, the tooltip, the common error and a reset inside its timer, FORCE_EXIT, the table
// information, the music button and the fading popup.
#include <gtest/gtest.h>

#include "server_scene.h"
#include "tolvi/prefs/store.h"

namespace TeenPatti::testing {
namespace {

TEST(TrivellaHud, TheCountdownAndItsLockingPeriod) {
  TrivellaWorld w;
  w.load();
  TCP_GamePlayUI& hud = w.hud();
  w.network.sitInOrOut->ActiveOrDeSitOutButton(true);
  hud.StartRoundTimer(R"j({"timer":3,"isLockingPeriod":true,"message":"Starts in $ s ($)"})j");
  EXPECT_FALSE(w.network.sitInOrOut->sitOutInteractable);
  EXPECT_FALSE(w.network.leave->exitInteractable);
  std::vector<std::string> seen{hud.tempMsg};
  w.run(0.05);  // samples between the steps
  for (int i = 0; i < 3; ++i) {
    w.run(1.0);
    seen.push_back(hud.tempMsg);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Starts in 3 s (3)", "Starts in 2 s (2)", "Starts in 1 s (1)", "Starts in 1 s (1)"}));
  EXPECT_FALSE(hud.countdownRunning());
  // Zero shows 0 and closes at once; a waiting text stops a running countdown; a blank one nothing.
  hud.StartRoundTimer(R"({"timer":0,"message":"$"})");
  EXPECT_EQ(hud.tempMsg, "0");
  EXPECT_FALSE(hud.countdownRunning());
  hud.StartRoundTimer(R"({"timer":9,"message":"$"})");
  hud.SetWaitingForOthers("   ");
  EXPECT_TRUE(hud.countdownRunning());
  hud.SetWaitingForOthers("Waiting for players");
  EXPECT_FALSE(hud.countdownRunning());
  EXPECT_TRUE(w.network.switchTable->interactable);
  EXPECT_EQ(hud.nextRoundMessagePopUp->message(), "Waiting for players");
  EXPECT_EQ(hud.GetWinnerRuleText(5), "Trail");
  EXPECT_EQ(hud.GetWinnerRuleText(6), "");
}

TEST(TrivellaHud, AlertsAndTooltipsCountInRealTime) {
  TrivellaWorld w;
  w.load();
  TCP_AlertTimer& alert = *w.network.alert;
  w.receive("UI_ALERT", R"({"header":"Hold on","timer":3,"errorMsg":"Back in $ s, $!"})");
  EXPECT_EQ(alert.tempMsg, "Back in 3 s, 3!");
  EXPECT_EQ(alert.header, "Hold on");
  w.run(1.05);
  EXPECT_EQ(alert.tempMsg, "Back in 2 s, 2!");
  // A second alert replaces the first and counts from its own timer.
  w.receive("UI_ALERT", R"({"header":"Again","timer":2,"errorMsg":"$"})");
  EXPECT_EQ(alert.tempMsg, "2");
  w.run(1.05);
  EXPECT_EQ(alert.tempMsg, "1");
  w.run(1.0);
  EXPECT_FALSE(alert.running());
  EXPECT_EQ(alert.tempMsg, "");
  w.receive("UI_ALERT", R"({"timer":0,"errorMsg":"now"})");
  EXPECT_FALSE(alert.running());

  TCP_PopUpAnim& tip = *w.network.toolTip->toolTipPopUp;
  w.receive("TOOL_TIP", R"({"infoMsg":"First","exitTimer":2})");
  w.run(1.5);
  w.receive("TOOL_TIP", R"({"infoMsg":"Second","exitTimer":2})");
  // The first tooltip's close is replaced: the second keeps its own two seconds.
  w.run(1.0);
  EXPECT_EQ(tip.message(), "Second");
  EXPECT_TRUE(tip.IsPopUpOpen());
  w.run(1.2);
  EXPECT_EQ(tip.message(), "");
  EXPECT_FALSE(tip.IsPopUpOpen());
}

TEST(TrivellaHud, ACommonErrorDisconnectsAfterItsTimerUnlessAResetComesFirst) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    ServerScene s;
    s.world.load();
    ASSERT_TRUE(s.seated());
    s.world.receive("COMMON_ERROR", R"({"errorMsg":"The table is closing","canExitInTime":true,"exitTimer":4})");
    EXPECT_EQ(s.world.network.commonError->commonPopupError->message(), "The table is closing");
    s.world.advanceGame(3.9);
    EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);
    if (reset) TCP_StackManager::FireReset(false);
    s.world.advanceGame(0.2);
    if (reset) {
      EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);
      EXPECT_FALSE(s.world.network.commonError->commonPopupError->scale() > 0 &&
                   s.world.network.commonError->commonPopupError->alpha() >= 1.0f);
    } else {
      ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
      EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Disconnect);
      // The table closed the link itself: no server-timeout form follows.
      s.world.advanceGame(3.0);
      s.world.run(0.2);
      EXPECT_FALSE(s.world.internet().serverTimeoutShown);
    }
  }
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.seated());
  s.world.receive("COMMON_ERROR", R"({"errorMsg":"Only a notice","canExitInTime":false,"exitTimer":1})");
  s.world.advanceGame(2);
  EXPECT_EQ(s.world.connection().socketState, Enum_SocketState::Connected);
  s.command({{"cmd", "push"}, {"event", "FORCE_EXIT"}, {"body", {{"any", "text"}}}});
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
}

TEST(TrivellaHud, TableInformationMusicAndPopups) {
  TrivellaWorld w;
  w.load();
  SetRakeInfo rake;
  rake.rakePercentage = 2.5f;
  rake.tableStack = "~5 / ~10";
  rake.players = "2-6";
  w.network.tableInfo->SetRakeData(rake);
  EXPECT_EQ(w.network.tableInfo->tableLimits, "\u20B95 / \u20B910");
  EXPECT_EQ(*rake.tableStack, "\u20B95 / \u20B910");
  EXPECT_EQ(w.network.tableInfo->rakePercentage, "2.5%");
  EXPECT_EQ(w.network.tableInfo->playersValue, "2-6");
  // Music: on without a preference; the button toggles 0 and 1.
  TCP_AudioManager& audio = *w.network.audio;
  EXPECT_TRUE(audio.isMusicEnabled);
  audio.OnMusicButtonPressed();
  EXPECT_EQ(w.scope.store.getInt("IsMusicOn"), 1);
  audio.OnMusicButtonPressed();
  EXPECT_EQ(w.scope.store.getInt("IsMusicOn"), 0);
  // A fade counts game time; open means a transparency from 0.6.
  TCP_PopUpAnim& info = *w.hud().popAnim_TableInfo;
  w.hud().OnClick_TableInfoButton();
  w.engine.stepFrame(0.05);
  EXPECT_LT(info.alpha(), 0.6f);
  EXPECT_FALSE(info.IsPopUpOpen());
  w.run(0.3);
  EXPECT_TRUE(info.IsPopUpOpen());
  w.hud().OnClick_TableInfoButton();
  w.run(0.3);
  EXPECT_FALSE(info.IsPopUpOpen());
  EXPECT_EQ(info.scale(), 0);
  // The font loader without a resource bundle names this table.
  EXPECT_FALSE(w.log.contains("Slicewave"));
}

}  // namespace
}  // namespace TeenPatti::testing
