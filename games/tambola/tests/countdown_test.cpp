// The pre-game countdown on the manual clock: the count shown rounded half to even, the pulse,
// and what its end starts; a zero count and a rejoin's count.
#include <gtest/gtest.h>

#include "offline_scene.h"

namespace Tambola::testing {
namespace {

// Reads the x scale alone, which is enough to follow the pulse.
float timerScale(TambolaWorld& world) {
  return world.driver.state(path::kCountDownTimer)->scale.x;
}

TEST(TambolaCountDown, FiveSecondsCountDownAndThenTheGameBegins) {
  OfflineScene s;
  s.send("JOIN_TABLE", {{"remaining_Time", 3}, {"total_Time", 10}});
  s.send("GAME_START", {{"timer", 5}});
  EXPECT_EQ(s.world.state(), GameState::COUNTDOWNSTART);
  EXPECT_FALSE(s.world.shown(path::kWaiting));
  EXPECT_TRUE(s.world.shown(path::kCountDown));
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "5");
  // takeCalls empties the record, so each later check sees only the calls made since the one
  // before.
  EXPECT_EQ(s.takeCalls(), std::vector<std::string>{"PlayClip(CountDown)"});

  // Quarter-second frames land on the halves: 4.5 and 3.5 both show 4.
  s.world.run(0.5, 0.25);
  // 5 - 0.5 leaves 4.5, which goes to the even 4; rounding halves up would still show 5.
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "4");
  s.world.run(1, 0.25);
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "4");
  s.world.run(0.5, 0.25);
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "3");
  // The pulse: out to 1.1 in half a second and back, endless.
  float largest = 0, smallest = 2;
  // Sixty frames of 1/60 s make one full pulse of 1 s, so both ends are met wherever in the pulse
  // the loop starts.
  for (int i = 0; i < 60; ++i) {
    s.world.frame(1.0 / 60);
    largest = std::max(largest, timerScale(s.world));
    smallest = std::min(smallest, timerScale(s.world));
  }
  // The limits stay a little inside 1.1 and 1 because a frame need not land exactly on either end.
  EXPECT_GT(largest, 1.09f);
  EXPECT_LT(smallest, 1.02f);
  EXPECT_TRUE(s.table.calls.empty());

  // 3 s have run so far, so this step ends at 5.05 s.
  s.world.run(2.05);  // past 5 s
  EXPECT_FALSE(s.world.shown(path::kCountDown));
  EXPECT_TRUE(s.world.shown(path::kInterim));
  EXPECT_TRUE(s.world.shown("Tambola/GamePlay/Center/CountDownAnimation"));
  EXPECT_EQ(s.takeCalls(), (std::vector<std::string>{"StopEffects()", "ShowClaimArrowButton()"}));
  // The interim panel stays for about 2 s: it is still up 1.95 s after the count's end and gone at
  // 2.15 s. The music and the centre ball wait for it.
  s.world.run(1.9);
  EXPECT_TRUE(s.world.shown(path::kInterim));
  EXPECT_TRUE(s.table.calls.empty());
  s.world.run(0.2);
  EXPECT_FALSE(s.world.shown(path::kInterim));
  EXPECT_EQ(s.takeCalls(), (std::vector<std::string>{"PlayMusicIfOn()", "CenterBallAnimation(false)"}));
}

// The state still moves to COUNTDOWNSTART, but even the countdown clip stays silent, so the empty
// call list covers the start as well as the end.
TEST(TambolaCountDown, AZeroCountHidesThePanelAndStartsNothing) {
  OfflineScene s;
  s.send("GAME_START", {{"timer", 0}});
  EXPECT_EQ(s.world.state(), GameState::COUNTDOWNSTART);
  EXPECT_FALSE(s.world.shown(path::kCountDown));
  s.world.run(3);
  EXPECT_FALSE(s.world.shown(path::kInterim));
  EXPECT_TRUE(s.table.calls.empty());
}

TEST(TambolaCountDown, ARejoinCountsItsSecondsLeftWithoutTheInterimWait) {
  OfflineScene s;
  s.send("RE_JOIN", {{"state", "GAME_START_TIMER"}, {"gameStartTimer", 5.4}});
  EXPECT_TRUE(s.world.shown(path::kCountDown));
  // 5.4 shows as 5, yet the count keeps its fraction: the panel is up at 5.3 s and gone at 5.5 s.
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "5");
  s.takeCalls();
  s.world.run(5.3);
  EXPECT_TRUE(s.world.shown(path::kCountDown));
  s.world.run(0.2);
  EXPECT_FALSE(s.world.shown(path::kCountDown));
  // Two frames are enough for what follows the count; after a GAME_START the same calls would need
  // the 2 s wait.
  s.world.frame();
  s.world.frame();
  EXPECT_FALSE(s.world.shown(path::kInterim));
  EXPECT_EQ(s.takeCalls(),
            (std::vector<std::string>{"StopEffects()", "ShowClaimArrowButton()", "PlayMusicIfOn()", "CenterBallAnimation(false)"}));
}

TEST(TambolaCountDown, ANewCountReplacesTheRunningOne) {
  OfflineScene s;
  s.send("GAME_START", {{"timer", 5}});
  s.world.run(2);
  // The first count has 3 s left at this moment, so both would end together. If the old one still
  // ran, each call counted below would appear twice.
  s.send("GAME_START", {{"timer", 3}});
  EXPECT_EQ(s.world.text(path::kCountDownTimer), "3");
  s.takeCalls();
  // Past the end of the new count; the next run passes the interim wait.
  s.world.run(3.1);
  s.world.run(2.1);
  // One end only: the first count was stopped.
  EXPECT_EQ(s.table.count("StopEffects()"), 1u);
  EXPECT_EQ(s.table.count("CenterBallAnimation(false)"), 1u);
}

}  // namespace
}  // namespace Tambola::testing
