// The popups of the scene: the loading screen and its spinner, the server's popups with plain
// texts, the settings menu, the back key, the leave panel and the exit.
#include <gtest/gtest.h>

#include "offline_scene.h"
#include "tolvi/host/host_bridge.h"

namespace Tambola::testing {
namespace {

// The angle is in degrees and wraps around at 360, so callers compare two readings modulo a full
// turn.
float spinnerAngle(TambolaWorld& world) {
  return world.driver.find("Tambola/Loading/LoadingScreen/Spinner")->transform().localEulerAngles().z;
}

TEST(TambolaPopups, TheLoadingScreenWaitsForTheFirstMessageAndTurnsOnceInFiveSeconds) {
  OfflineScene s;
  s.world.popups().ShowLoadingScreen("Loading...");
  EXPECT_FALSE(s.world.shown(path::kLoading));  // nothing has moved the state yet

  // The first message moves the state on, and from then on the same call does show the screen.
  s.send("JOIN_TABLE", {{"remaining_Time", 9}, {"total_Time", 10}});
  s.world.popups().ShowLoadingScreen("Loading...");
  EXPECT_TRUE(s.world.shown(path::kLoading));
  EXPECT_EQ(s.world.text(path::kLoadingText), "Loading...");
  const float start = spinnerAngle(s.world);
  s.world.run(1.25, 0.25);
  // Clockwise turning lowers the angle, hence start minus now. The 720 keeps the dividend
  // positive, because fmod keeps its sign: from 0 to 270 gives 0 - 270 + 720 = 450, and 450 modulo
  // 360 is 90.
  const float quarter = std::fmod(start - spinnerAngle(s.world) + 720.0f, 360.0f);
  EXPECT_NEAR(quarter, 90, 1);  // a quarter turn in 1.25 s, clockwise

  // Hidden, the spinner rests; the no-internet popup goes with it.
  s.world.popups().ShowNoInternetPopup();
  s.world.popups().HideLoadingScreen();
  EXPECT_FALSE(s.world.shown(path::kLoading));
  EXPECT_FALSE(s.world.shown(path::kNoInternet));
  const float rested = spinnerAngle(s.world);
  // A spinner still turning would move by 72 degrees in this second, so an equal angle proves that
  // it stands still.
  s.world.run(1);
  EXPECT_FLOAT_EQ(spinnerAngle(s.world), rested);
  s.world.popups().ShowLoadingScreen("Slow Internet...");
  s.world.run(1.25, 0.25);
  // The turn is measured from the resting angle: showing the screen again carries on from there
  // and does not jump back to a start position.
  EXPECT_NEAR(std::fmod(rested - spinnerAngle(s.world) + 720.0f, 360.0f), 90, 1);
}

TEST(TambolaPopups, ServerPopupsShowTheirTextsAsPlainText) {
  OfflineScene s;
  // This message spells its key with a capital M, unlike the message key of the other popups here.
  s.send("LAST_GAME", {{"Message", "<color=red>Last</color> game"}});
  EXPECT_TRUE(s.world.shown(path::kLastGame));
  EXPECT_EQ(s.world.text(std::string(path::kLastGame) + "/Box/Header"), "ALERT");
  EXPECT_EQ(s.world.text(std::string(path::kLastGame) + "/Box/Content"), "<color=red>Last</color> game");

  s.send("NO_PLAYER", {{"message", "Nobody <b>joined</b>"}});
  EXPECT_TRUE(s.world.shown(path::kNoPlayer));
  EXPECT_EQ(s.world.text(std::string(path::kNoPlayer) + "/Box/Content"), "Nobody <b>joined</b>");
  // Without a body the content becomes empty; the text of the previous popup must not stay.
  s.send("NO_PLAYER");
  EXPECT_EQ(s.world.text(std::string(path::kNoPlayer) + "/Box/Content"), "");

  s.send("WINORLOSS", {{"message", "You lost"}});
  EXPECT_TRUE(s.world.shown(path::kWinOrLoss));
  EXPECT_EQ(s.world.text(std::string(path::kWinOrLoss) + "/Box/Content"), "You lost");
  // The whole list is compared, so the clip must be the only call recorded up to here.
  EXPECT_EQ(s.takeCalls(), std::vector<std::string>{"PlayClip(GameOver)"});

  s.send("ERROR_POPUP", {{"error", true}, {"message", "ignored"}});
  EXPECT_TRUE(s.world.shown(path::kError));
  // The popup shows its own fixed sentence, whatever text the server sent along.
  EXPECT_EQ(s.world.text(std::string(path::kError) + "/Box/Content"), "Something went wrong on the table. Please try again later.");
}

TEST(TambolaPopups, TheSettingsMenuSlidesAndItsBackdropFades) {
  OfflineScene s;
  // The menu's object is looked up once and kept, while the backdrop's state is read again at each
  // check because it changes during the test.
  tolvi::core::Object* menu = s.world.driver.find("Tambola/Popups/MenuClip/Menu");
  auto backdrop = [&] { return s.world.driver.state("Tambola/Popups/MenuBackdrop"); };
  // The menu is closed at y 350 and open at y -37.4.
  EXPECT_FLOAT_EQ(menu->transform().localPosition().y, 350);
  ASSERT_TRUE(s.world.driver.tap("Tambola/GamePlay/Header/MenuButton"));
  EXPECT_TRUE(backdrop()->activeSelf);
  // The slide and the fade have different lengths: at 0.7 s the menu has arrived while the
  // backdrop is still short of full alpha, which it reaches by 1.05 s.
  s.world.run(0.7);
  EXPECT_NEAR(menu->transform().localPosition().y, -37.4f, 0.01f);
  EXPECT_LT(tolvi::ui::CanvasGroup::effectOn(*s.world.driver.find("Tambola/Popups/MenuBackdrop")).alpha, 0.99f);
  s.world.run(0.35);
  EXPECT_NEAR(tolvi::ui::CanvasGroup::effectOn(*s.world.driver.find("Tambola/Popups/MenuBackdrop")).alpha, 1, 0.001f);

  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/MenuClip/Menu/HowToPlay"));
  EXPECT_TRUE(s.world.shown("Tambola/Popups/HowToPlay"));
  s.world.popups().CloseHowToPlay();
  ASSERT_TRUE(s.world.driver.tap("Tambola/Popups/MenuBackdrop/Shade"));
  // On the way out the backdrop stays active until the end: still on at 0.6 s, off at 0.75 s with
  // the menu parked again.
  s.world.run(0.6);
  EXPECT_TRUE(backdrop()->activeSelf);
  s.world.run(0.15);
  EXPECT_NEAR(menu->transform().localPosition().y, 350, 0.01f);
  EXPECT_FALSE(backdrop()->activeSelf);
}

// Each state is set directly on the manager, so no messages are needed to reach it. In the three
// states before play the key must leave the panel closed.
TEST(TambolaPopups, TheBackKeyOpensTheLeavePanelOnlyInPlay) {
  const std::pair<GameState, bool> cases[] = {{GameState::FTUE, false},
                                              {GameState::WAITING, false},
                                              {GameState::COUNTDOWNSTART, false},
                                              {GameState::RUN, true},
                                              {GameState::WINNING, true}};
  for (const auto& [state, opens] : cases) {
    SCOPED_TRACE(static_cast<int>(state));
    // Every case gets a new scene; otherwise a panel opened for one state would still be showing
    // for the next.
    OfflineScene s;
    s.world.manager().gameCurrentState = state;
    s.world.driver.back();
    EXPECT_EQ(s.world.shown(path::kLeave), opens);
  }
}

TEST(TambolaPopups, LeavingTheWinnerScreenExitsAtOnceToTheHost) {
  OfflineScene s;
  // An empty winner list is enough to bring the scene to the winner screen.
  s.send("WINNING", {{"winner", nlohmann::json::array()}});
  s.world.driver.back();
  ASSERT_TRUE(s.world.shown(path::kLeave));
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kLeave) + "/Box/Yes"));
  // No LEAVE_TABLE answer is sent in this test, so the exit cannot be waiting for one. During play
  // the answer decides, as the next test shows.
  EXPECT_EQ(s.world.scope.activity().ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(s.world.scope.activity().result().code, -1);
}

// The answer is fed in without tapping Yes, so this covers only its handling: false keeps the
// panel open and the run going, true closes the panel and finishes the run.
TEST(TambolaPopups, AnAnsweredLeaveExitsAndARefusedOneChangesNothing) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    OfflineScene s;
    s.world.manager().gameCurrentState = GameState::RUN;
    s.world.popups().ShowLeavePanel();
    s.send("LEAVE_TABLE", {{"leave", leave}});
    EXPECT_EQ(s.world.shown(path::kLeave), !leave);
    EXPECT_EQ(s.world.scope.activity().ending(), leave ? tolvi::host::Ending::Finished : tolvi::host::Ending::None);
  }
}

TEST(TambolaPopups, InDeveloperModeTheExitQuitsTheApplication) {
  // The setting is edited before the scene is built. With the SDK mode off, an exit ends as
  // QuitApplication, where the host mode ends as Finished.
  OfflineScene s([](nlohmann::json& settings) { settings["isGameRunOnSDK"] = false; });
  s.send("WINORLOSS", {{"message", "Over"}});
  ASSERT_TRUE(s.world.driver.tap(std::string(path::kWinOrLoss) + "/Box/Exit"));
  EXPECT_EQ(s.world.scope.activity().ending(), tolvi::host::Ending::QuitApplication);
}

}  // namespace
}  // namespace Tambola::testing
