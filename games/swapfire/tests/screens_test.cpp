// The popups and screens on a recording table: the countdown's pictures, the turn toast, the
// server popup's one button and its allow-list, the winner screen by user id, Continue and Home,
// the settings toggle and the line log.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "messages.h"
#include "recording_table.h"
#include "swapfire_setting_panal_handler.h"
#include "swapfire_world.h"
#include "swapfre_log_sever.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Swapfire::testing {
namespace {

// Feeds server messages and direct calls into an offline scene and checks what the popups, the
// winner screen, the settings panel and the line log then show. Each test gets a fresh world whose
// table is the recording one, so effects on the table are read back as recorded calls. SetUp loads
// the scene, signs the player up and clears the record, which leaves only the calls of the test's
// own steps. Time moves only when a test steps frames, so the checks can sit at exact moments of a
// popup's timeline.
class ScreensTest : public ::testing::Test {
 protected:
  // The sign-up needs the loaded scene's receiver, so the load comes first. Clearing comes last,
  // or calls recorded during the sign-up would satisfy later has() checks and upset the counts.
  void SetUp() override {
    world.loadOffline(&table);
    world.receive(signUp());
    table.clear();
  }
  // The pictures are stored from one second upwards: 1 is index 0 and 10 is index 9. The argument
  // must be at least 1, since 0 would wrap to a huge index.
  const tolvi::ui::Sprite* timerPicture(int seconds) {
    return world.popups().timerImage[static_cast<std::size_t>(seconds - 1)].get();
  }
  SwapfireWorld world;
  RecordingTable table;
};

// The single frame before the loop puts each check just past a second boundary: picture 5 is read
// one frame in, picture 1 four seconds later. The fifth one-second run then passes the end, and
// the popup must be gone.
TEST_F(ScreensTest, ACountdownShowsItsPicturesOneASecondAndClosesASecondAfterTheLast) {
  world.receive(message("ROUND_TIMER_STARTED", {{"timer", 5}, {"massage", "Game will start in"}}));
  world.frame();
  for (int n = 5; n >= 1; --n) {
    SCOPED_TRACE(n);
    ASSERT_NE(timerPicture(n), nullptr);
    EXPECT_EQ(world.popups().countdownPicture(), timerPicture(n));
    world.run(1.0);
  }
  EXPECT_FALSE(world.shown(path::kCountdown));
}

// A second without a picture must not stop the clock. From 99, a run of 89 s leaves 10, which has
// a picture again.
TEST_F(ScreensTest, ACountdownLongerThanItsPicturesShowsNoneForTheMissingSeconds) {
  world.receive(message("ROUND_TIMER_STARTED", {{"timer", 99}, {"massage", "x"}}));
  world.frame();
  EXPECT_EQ(world.popups().countdownPicture(), nullptr);
  EXPECT_TRUE(world.log.contains("no countdown picture for 99"));
  world.run(89.0);
  EXPECT_EQ(world.popups().countdownPicture(), timerPicture(10)) << "the countdown went on";
}

// A new round 1 or 5 waits 1 s, grows the toast from 500 to 720 high in 0.1 s and then slides its
// mark up to 80 and the turn picture down to -80 in 0.3 s; rounds 2 to 4 do all of it at once; a
// turn that is not a new round stays 500 high with only the turn picture.
TEST_F(ScreensTest, TheTurnToastByRoundExpandsOnItsTimelineAndClosesAfterTwoSeconds) {
  // All cases share one world, so each relies on the previous toast having closed and put its
  // marks back. The last case also needs the height back at 500, because the round 5 toast before
  // it grew to 720.
  auto& p = world.popups();
  struct Case {
    int round;
    bool isNewRound;
    bool roundMark, finalMark, turnNow;
    double expandsAt;  // below 0: never
  };
  // The columns are the round, whether it is new, then which of the round mark, final mark and
  // turn picture are active right after opening, and the second at which the expansion begins.
  // Only round 5 uses the final mark, and rounds 1 and 5 hold the turn picture back until they
  // expand.
  const Case cases[] = {{1, true, true, false, false, 1.0},
                        {3, true, true, false, true, 0.0},
                        {5, true, false, true, false, 1.0},
                        {2, false, false, false, true, -1.0}};
  auto y = [](const tolvi::core::Ref<tolvi::core::Object>& o) { return tolvi::ui::rectOf(o.get())->anchoredPosition().y; };
  auto height = [&] { return tolvi::ui::rectOf(p.bottamToastPopUp.get())->sizeDelta().y; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    // In the case that is not a new round this picks the inactive round mark, which must still be
    // at 0 at the end.
    const tolvi::core::Ref<tolvi::core::Object> mark = c.round == 5 ? p.finalRound : p.roundImage;
    const tolvi::core::Ref<tolvi::core::Object> turn(&p.userTurnImage->object());
    p.OpenBottamToast(true, c.round, c.isNewRound);
    EXPECT_TRUE(world.shown(path::kToast));
    EXPECT_EQ(p.roundImage->activeSelf(), c.roundMark);
    EXPECT_EQ(p.finalRound->activeSelf(), c.finalMark);
    EXPECT_EQ(p.userTurnImage->object().activeSelf(), c.turnNow);
    EXPECT_EQ(p.userTurnImage->sprite(), p.yourturn);
    double at = 0;
    // Times are given from the opening of the toast, and only the difference is run: after 0.9,
    // runTo(1.05) steps 0.15 s. The times must therefore rise within a case.
    auto runTo = [&](double t) {
      world.run(t - at);
      at = t;
    };
    if (c.expandsAt < 0) {
      runTo(1.5);
      EXPECT_FLOAT_EQ(height(), 500);
      EXPECT_FLOAT_EQ(y(turn), 0);
    } else if (c.expandsAt == 0) {
      world.frame();
      // The frame above was stepped outside runTo, so it is added by hand; otherwise the later
      // checks at 1.9 and 2.1 would come one frame late.
      at += 1.0 / 60.0;
      EXPECT_FLOAT_EQ(height(), 720) << "at once";
      EXPECT_FLOAT_EQ(y(mark), 80);
      EXPECT_FLOAT_EQ(y(turn), -80);
    } else {
      runTo(0.9);
      EXPECT_FLOAT_EQ(y(mark), 0) << "still waiting";
      EXPECT_FALSE(p.userTurnImage->object().activeSelf());
      // Growth lasts from 1.0 to 1.1 s and the slide from 1.1 to 1.4 s. So 1.05 falls inside the
      // growth, 1.25 inside the slide and 1.5 after both.
      runTo(1.05);
      EXPECT_GT(height(), 500) << "growing";
      EXPECT_LT(height(), 720) << "growing";
      EXPECT_FLOAT_EQ(y(mark), 0) << "the slide follows the growth";
      runTo(1.25);
      EXPECT_FLOAT_EQ(height(), 720);
      EXPECT_TRUE(p.userTurnImage->object().activeSelf()) << "the turn picture shows once the toast expands";
      EXPECT_GT(y(mark), 0) << "sliding";
      EXPECT_LT(y(mark), 80) << "sliding";
      EXPECT_LT(y(turn), 0) << "sliding";
      EXPECT_GT(y(turn), -80) << "sliding";
      runTo(1.5);
      EXPECT_FLOAT_EQ(y(mark), 80);
      EXPECT_FLOAT_EQ(y(turn), -80);
    }
    // 1.9 and 2.1 bracket the two-second life, which counts from the opening and not from the
    // expansion: a toast that waits 1 s closes at the same time as one that expands at once.
    runTo(1.9);
    EXPECT_TRUE(world.shown(path::kToast));
    EXPECT_TRUE(p.userTurnImage->object().activeSelf());
    runTo(2.1);
    EXPECT_FALSE(world.shown(path::kToast));
    EXPECT_FLOAT_EQ(y(mark), 0) << "back at once when closed";
    EXPECT_FLOAT_EQ(y(turn), 0);
  }
}

// A toast closed mid-expansion stays closed: nothing of its timeline moves the marks afterwards.
TEST_F(ScreensTest, AToastClosedWhileExpandingStopsItsTimeline) {
  auto& p = world.popups();
  p.OpenBottamToast(false, 1, true);
  // 1.05 s is halfway through the growth, with the slide still to come. The further second after
  // closing covers the whole span in which the slide would have run.
  world.run(1.05);
  p.CloseBottamToast();
  world.run(1.0);
  EXPECT_FALSE(world.shown(path::kToast));
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(p.roundImage.get())->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(tolvi::ui::rectOf(&p.userTurnImage->object())->anchoredPosition().y, 0);
  EXPECT_LT(tolvi::ui::rectOf(p.bottamToastPopUp.get())->sizeDelta().y, 720) << "the growth stopped";
  EXPECT_EQ(p.userTurnImage->sprite(), p.oppTurn);
}

TEST_F(ScreensTest, TheServerPopupShowsOneButtonAndCallsOnlyTheAllowList) {
  // Two buttons are asked for, but only the first text and method count. If the second method ran
  // as well, the table would record ExitToSignUp, which is checked after the tap.
  world.receive(message("SHOW_POPUP", {{"title", "<b>Hi</b>"}, {"message", "Table full"}, {"buttonCounts", 2},
                                       {"button_text", {"Exit", "Stay"}}, {"button_methods", {"HideServer_CommonPopup", "ExitBtnClick"}}}));
  ASSERT_TRUE(world.shown(path::kServerPopup));
  EXPECT_EQ(world.text(path::kServerTitle), "<b>Hi</b>") << "plain text";
  EXPECT_TRUE(world.shown(path::kServerButton));
  EXPECT_EQ(world.popups().serverCommonPopupButtinsImage[0]->sprite(), world.popups().redBtnSprite) << "no colour: red";
  EXPECT_TRUE(Swapfire_SocketConnection::isSignupRecived);
  world.run(0.6);
  ASSERT_TRUE(world.driver.tap(path::kServerButton));
  world.frame();
  EXPECT_FALSE(world.shown(path::kServerPopup));
  EXPECT_FALSE(table.has("ExitToSignUp")) << "the first method only";

  world.receive(message("SHOW_POPUP", {{"title", "t"}, {"button_text", {"Go"}}, {"button_color", {"green"}},
                                       {"button_methods", {"OnDestroy"}}}));
  EXPECT_EQ(world.popups().serverCommonPopupButtinsImage[0]->sprite(), world.popups().greenBtnSprite);
  world.run(0.6);
  // Cleared just before the tap, so the method name found below must have been logged by the tap
  // and not while the popup message was received.
  world.log.clear();
  ASSERT_TRUE(world.driver.tap(path::kServerButton));
  world.frame();
  EXPECT_TRUE(world.log.contains("OnDestroy")) << "a foreign method is logged and does nothing";
  EXPECT_FALSE(world.shown(path::kServerPopup));

  // The previous tap closed the popup, so a popup visible here could only come from this message.
  world.receive(message("SHOW_POPUP", {{"title", "t"}, {"message", "m"}}));
  EXPECT_FALSE(world.shown(path::kServerPopup)) << "without texts the popup does not open";

  // The exit method is on the allow-list, so this time the tap reaches the table. It leads back to
  // the sign-up screen while the host activity keeps running.
  world.receive(message("SHOW_POPUP", {{"title", "Bye"}, {"button_text", {"Exit"}}, {"button_methods", {"ExitBtnClick"}}}));
  world.run(0.6);
  ASSERT_TRUE(world.driver.tap(path::kServerButton));
  world.frame();
  EXPECT_TRUE(table.has("ExitToSignUp"));
  EXPECT_TRUE(world.shown(path::kSignUp)) << "back to the sign-up screen";
  EXPECT_FALSE(world.ended());
}

TEST_F(ScreensTest, TheWinnerScreenFillsItsPanelsByUserId) {
  auto& w = *Swapfire_WinnerScreen::inst();
  struct Case {
    json list;
    std::shared_ptr<tolvi::ui::Sprite> status;
    int star;
  };
  auto entry = [](const std::string& id, int score, const std::string& status, int stars) {
    return json{{"userId", id}, {"name", id}, {"pp", ""}, {"score", score}, {"status", status}, {"winningAmount", "9"},
                {"starEarn", stars}};
  };
  // The order matters: the third case sends a status and a star count the screen does not know,
  // and expects the tie picture and star 2 left by the second. The first case lists the bot ahead
  // of the player, so filling the panels by position would swap the names.
  const Case cases[] = {
      {json::array({entry("bot-7", 10, "LOST", 1), entry(kUserId, 30, "WON", 3)}), w.winSprite, 3},
      {json::array({entry(kUserId, 20, "TIE", 2), entry("bot-7", 20, "TIE", 2)}), w.tieSprite, 2},
      {json::array({entry(kUserId, 20, "DRAWN", 99), entry("bot-7", 20, "DRAWN", 0)}), w.tieSprite, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.dump());
    // The count of StopUserTurn below is exact, so calls from the previous case must not add to
    // it.
    table.clear();
    world.receive(message("WINNER_DECLARE", c.list));
    ASSERT_TRUE(world.shown(path::kWinner));
    EXPECT_EQ(w.selfPlayer->name, kUserId);
    EXPECT_EQ(w.opponentPlayer->name, "bot-7");
    EXPECT_EQ(w.winstatus->sprite(), c.status) << "an unknown status keeps the picture";
    EXPECT_EQ(w.star->sprite(), w.starSpritesList[static_cast<std::size_t>(c.star)]) << "starEarn 99 keeps the star";
    EXPECT_EQ(table.count("StopUserTurn"), 2u);
    EXPECT_TRUE(table.has("MakeBoardClickeble(true)"));
  }
}

TEST_F(ScreensTest, HomeEndsInTheHostQuit) {
  // An empty result list must still open the winner screen far enough for Home to be tapped.
  world.receive(message("WINNER_DECLARE", json::array()));
  ASSERT_TRUE(world.driver.tap("Swapfire/Winner/Home"));
  EXPECT_TRUE(world.ended());
}

TEST_F(ScreensTest, TheSettingsControlFlipsThePanel) {
  auto* handler = world.manager().object().getComponent<Swapfire_SettingPanalHandler>();
  ASSERT_NE(handler, nullptr);
  // The test holds for either starting flag. A set flag means the panel starts at scale 0 and goes
  // to 1 and back; a clear flag means it starts at 1 and goes to 0 and back.
  const float closed = handler->isclickOnSettingButton ? 0.0f : 1.0f;
  EXPECT_EQ(handler->settingPanal->transform().localScale().x, closed) << "the panel starts as the flag says";
  handler->ClickOnSettingButton();
  EXPECT_EQ(handler->settingPanal->transform().localScale().x, 1.0f - closed);
  handler->ClickOnSettingButton();
  EXPECT_EQ(handler->settingPanal->transform().localScale().x, closed);
}

TEST_F(ScreensTest, TheLineLogStartsAfreshAtEverySceneStart) {
  auto* saver = world.manager().object().getComponent<Swapfre_LogSever>();
  ASSERT_NE(saver, nullptr);
  ASSERT_FALSE(saver->filename.empty());
  tolvi::core::logInfo("before the second start");
  // Copied before the second load, so the later read does not depend on the first scene's
  // component still existing.
  const std::string file = saver->filename;
  auto read = [&file] {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string before = read();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.front(), '[');
  EXPECT_NE(before.find("before the second start"), std::string::npos);
  // The marker was proved to be in the file before this load, so its absence afterwards shows that
  // the scene start emptied the log instead of appending to it.
  world.loadOffline(&table);
  const std::string after = read();
  EXPECT_EQ(after.find("before the second start"), std::string::npos);
  EXPECT_EQ(after.find(kAccessToken), std::string::npos);
}

}  // namespace
}  // namespace Swapfire::testing
