// The screens and timers: one panel at a time over the table, the leave question over the
// game-begin countdown, the three countdowns, the typed table texts, the popups, the information
// toggles, the frame-rate label, the menus and the scaling rule.

#include <gtest/gtest.h>

#include "animation_master.h"
#include "canvas_setter.h"
#include "table_messages.h"

namespace Blackjack::testing {
namespace {

// Collects the names of the panels now showing, in the order of kGameScreenNames and not of
// opening, so comparing the whole list also proves that no other panel is up. The tests change the
// screens by taps, server messages or direct calls on the screen and menu components, then advance
// time with w.run or w.frame and read texts, visibility and tween counts. Checks on countdowns,
// typed texts and slides depend on those frames, and the margins added to the run times carry them
// past the end of the effect.
std::vector<std::string> shownPanels(BlackjackWorld& w) {
  std::vector<std::string> names;
  for (const auto& entry : kGameScreenNames) {
    if (w.panel(entry.value)) names.emplace_back(entry.name);
  }
  return names;
}

TEST(BlackjackScreens, OnePanelStandsOverTheTableAndLeaveMayStandOverTheCountdown) {
  BlackjackWorld w;
  w.load(false);
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay"}));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/HowToPlayBtn"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "HowToPlay"}));
  // The alert takes the place of HowToPlay without a closing tap; GamePlay stays in each list
  // because it is the table underneath.
  w.screens().AlertPopupActive("Low balance");
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "AlertPopup"}));
  EXPECT_EQ(w.text("Blackjack/Screens/AlertPopup/Popup/Message"), "Low balance");
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/AlertPopup/Popup/Ok"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay"}));

  w.receive(message("ROUND_TIMER_STARTED", {{"timer", 5}}));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "GameBegin"}));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/LeaveBtn"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "Leave", "GameBegin"})) << "the countdown stays under the question";
  // Answering No closes the countdown panel along with the question, so only the table is left.
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/Leave/Holder/Popup/No"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay"}));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/LeaveBtn"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "Leave"})) << "at any other time it replaces the screen";

  w.log.clear();
  // An unknown screen name is logged and leaves the open panels as they were.
  w.screens().DefaultBtnClick("Settings");
  EXPECT_TRUE(w.log.contains("no screen named \"Settings\""));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay", "Leave"}));
  w.receive(message("ERROR_POPUP", {{"msg", "Table closed"}}));
  EXPECT_EQ(w.text("Blackjack/Screens/Error/Popup/Message"), "Table closed");
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/Error/Popup/Ok"));
  EXPECT_EQ(shownPanels(w), (std::vector<std::string>{"GamePlay"}));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::None) << "a server's error popup closes";
}

TEST(BlackjackScreens, TheGameBeginCountdownLocksTheButtonsRestartsAndEnds) {
  BlackjackWorld w;
  w.load(false);
  // The waiting text is put up first so that the countdown has a message to hide.
  w.screens().ShowWaitingText(0);
  EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), UIMaster::kWaitingText) << "0 s shows the whole text at once";
  w.screens().GamebeginTimerStart(5);
  EXPECT_TRUE(UIMaster::isTimeRunning);
  EXPECT_FALSE(w.shown("Blackjack/Hud/TableMsg"));
  EXPECT_FALSE(*w.driver.state("Blackjack/Header/SettingBtn")->interactable);
  // Two of the five seconds pass, so the label reads 3.
  w.run(2.0);
  EXPECT_EQ(w.text("Blackjack/Screens/GameBegin/Timer"), "3");
  // Restarting in the middle of a countdown must replace the old one. The label goes from 3 to 4,
  // and a single live tween shows that the first pulse was not left running beside the new one.
  w.screens().GamebeginTimerStart(4);
  w.frame();
  EXPECT_EQ(w.text("Blackjack/Screens/GameBegin/Timer"), "4");
  EXPECT_EQ(w.tweens.liveCount(w.screens().gameBeginTimerText->transform()), 1u) << "only one pulse runs";
  // The run goes slightly past the four seconds, after which the panel closes, the buttons unlock
  // and the pulse is gone.
  w.run(4.1);
  EXPECT_FALSE(w.panel(GameScreens::GameBegin));
  EXPECT_TRUE(*w.driver.state("Blackjack/Header/SettingBtn")->interactable);
  EXPECT_EQ(w.tweens.liveCount(w.screens().gameBeginTimerText->transform()), 0u);
  // A join while the table is locked starts the countdown only when none ran since the reset.
  w.receive(signUp());
  w.receive(table("JOIN_TABLE", {0, 1}, 0, "TABLE_LOCK", 3));
  EXPECT_FALSE(w.panel(GameScreens::GameBegin));
  GameMaster::ResetGame();
  w.receive(table("JOIN_TABLE", {0, 1}, 0, "TABLE_LOCK", 3));
  EXPECT_TRUE(w.panel(GameScreens::GameBegin));
  // The panel is closed by hand here, so the next join is refused because a countdown has already
  // started since the reset, not because the panel is still open.
  w.screens().OnePanelOn(GameScreens::GamePlay);
  w.receive(table("JOIN_TABLE", {0, 1}, 0, "TABLE_LOCK", 3));
  EXPECT_FALSE(w.panel(GameScreens::GameBegin));
}

TEST(BlackjackScreens, TypedTextsAndTheInformationToggles) {
  BlackjackWorld w;
  w.load(false);
  w.screens().ShowWaitingText(0.5f);
  w.run(0.25);
  const std::string half = w.text("Blackjack/Hud/TableMsg/Text");
  // Halfway through the typing the exact letter count depends on the frame steps, so only loose
  // bounds are checked.
  EXPECT_GT(half.size(), 5u);
  EXPECT_LT(half.size(), 30u);
  // A match at position 0 means the partial text is a true beginning of the full one.
  EXPECT_EQ(std::string(UIMaster::kWaitingText).rfind(half, 0), 0u);
  // 0.25 s and 0.3 s add up to 0.55 s, just over the 0.5 s the typing takes.
  w.run(0.3);
  EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), UIMaster::kWaitingText);
  // Two texts follow each other from this one call: the first stands complete after 1.1 s, the
  // second by 3.2 s in total.
  w.screens().WriteDealerText();
  w.run(1.1);
  EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), "Betting is all set");
  w.run(2.1);
  EXPECT_EQ(w.text("Blackjack/Hud/TableMsg/Text"), "Select any one card to show the other player");

  ASSERT_TRUE(w.driver.tap("Blackjack/Header/TableInfoBtn"));
  EXPECT_TRUE(w.shown("Blackjack/TableInfo"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/TableInfoBtn"));
  EXPECT_FALSE(w.shown("Blackjack/TableInfo"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/TableInfoBtn"));
  // The reset has to put back the toggle's own state as well as hide the box. If it only hid the
  // box, the next press would count as the closing one and show nothing.
  GameMaster::ResetGame();
  EXPECT_FALSE(w.shown("Blackjack/TableInfo"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/TableInfoBtn"));
  EXPECT_TRUE(w.shown("Blackjack/TableInfo")) << "the first press after a reset shows the box";

  // No turn has been played here, so the action buttons and the toggle are enabled by hand. The
  // Info boxes sit under Hit and Stand and the toggle must accept a tap.
  w.screens().FeatureBtnActive(true);
  w.screens().actionBtnInfo->setInteractable(true);
  ASSERT_TRUE(w.driver.tap("Blackjack/Hud/InfoToggle"));
  EXPECT_TRUE(w.shown("Blackjack/Hud/Actions/Hit/Info"));
  EXPECT_TRUE(w.shown("Blackjack/Hud/Actions/Stand/Info"));
  ASSERT_TRUE(w.driver.tap("Blackjack/Hud/InfoToggle"));
  EXPECT_FALSE(w.shown("Blackjack/Hud/Actions/Hit/Info"));
}

TEST(BlackjackScreens, TheClockAndTheFrameRateLabel) {
  BlackjackWorld w;
  w.load(false);
  // Frames of 1/50 s must give a label of 50.
  w.run(0.6, 1.0 / 50);
  EXPECT_EQ(w.text("Blackjack/Header/Fps"), "50");
  // The clock's text changes with the time, so only its length is fixed.
  EXPECT_EQ(w.text("Blackjack/Header/Clock").size(), 8u);
  // A frame of 1/62.5 s is a rate of 62.5, which ordinary rounding up would show as 63.
  w.screens().lastFrameSeconds = 1.0 / 62.5;
  w.screens().SetFpsText();
  EXPECT_EQ(w.text("Blackjack/Header/Fps"), "62") << "halves go to the even number";
  // A rate cannot be computed from a duration of zero, so the last label, 62, must stay.
  w.screens().lastFrameSeconds = 0;
  w.screens().SetFpsText();
  EXPECT_EQ(w.text("Blackjack/Header/Fps"), "62") << "a frame of no duration leaves the label";
}

TEST(BlackjackScreens, TheMenusSlideAndScaleAndTheScalingRuleFollowsTheAspect) {
  BlackjackWorld w;
  w.load(false);
  auto* menus = w.engine.findComponent<AnimationMaster>();
  ASSERT_TRUE(w.driver.tap("Blackjack/Header/SettingBtn"));
  EXPECT_TRUE(w.panel(GameScreens::Setting));
  // The holder is hidden once the slide to the closed position has ended, and sliding back to 0
  // shows it again.
  menus->SettingMenuMove(AnimationMaster::kMenuClosedX);
  w.run(0.6);
  EXPECT_NEAR(menus->settingMenu->anchoredPosition().x, 700, 0.01);
  EXPECT_FALSE(w.shown("Blackjack/Screens/Setting/Holder"));
  menus->SettingMenuMove(0);
  w.run(0.6);
  EXPECT_TRUE(w.shown("Blackjack/Screens/Setting/Holder"));
  // The argument is the target scale: 0 shrinks the popup and hides its holder, 1 brings it back
  // to full size.
  menus->LeaveTablePopup(0);
  w.run(0.5);
  EXPECT_FALSE(w.shown("Blackjack/Screens/Leave/Holder"));
  menus->LeaveTablePopup(1);
  w.run(0.5);
  EXPECT_NEAR(menus->leaveTableMenu->transform().localScale().x, 1, 0.01);

  // 1920 by 1080 is a ratio of about 1.78 and gives 1; 1024 by 768 is about 1.33 and gives 0. The
  // scaler of the loaded scene must hold the wide result.
  EXPECT_EQ(CanvasSetter::MatchFor(1920, 1080), 1);
  EXPECT_EQ(CanvasSetter::MatchFor(1024, 768), 0);
  EXPECT_EQ(w.engine.findComponent<tolvi::ui::CanvasScaler>()->matchWidthOrHeight(), 1);
}

}  // namespace
}  // namespace Blackjack::testing
