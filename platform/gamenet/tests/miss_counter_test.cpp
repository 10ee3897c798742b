// The miss counter with Chowka Bara's and Slicewave's settings: three missed checks in a row end
// the connection, a reply in time clears the count, a late reply counts for nothing, and the
// count survives a reconnect where the game says so.
#include <gtest/gtest.h>

#include <vector>

#include "game_liveness.h"
#include "liveness_world.h"

namespace tolvi::gamenet::testing {
namespace {

struct CounterRig {
  explicit CounterRig(MissCounterSettings settings) : counter(world.engine, std::move(settings)) {
    counter.sendPing = [this] { pings.push_back(world.now()); };
    counter.onChecked = [this](int n) { checked.push_back(n); };
    counter.onLost = [this](int) { lost.push_back(world.now()); };
  }
  LivenessWorld world;
  MissCounter counter;
  std::vector<double> pings;
  std::vector<int> checked;
  std::vector<double> lost;
};

TEST(MissCounter, ThreeMissedChecksInARowEndTheConnection) {
  struct Case {
    const char* game;
    MissCounterSettings settings;
    double lostAt;
  };
  const Case cases[] = {{"chowka bara", chowkaBaraMisses(), 7}, {"slicewave", slicewaveMisses(), 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    CounterRig rig(c.settings);
    rig.counter.start();
    EXPECT_TRUE(rig.pings.empty());  // at once means the next timer phase
    rig.world.run(c.lostAt + 5);
    ASSERT_EQ(rig.lost.size(), 1u);
    EXPECT_NEAR(rig.lost[0], c.lostAt, 0.07);
    EXPECT_EQ(rig.pings.size(), 3u);
    EXPECT_EQ(rig.checked, (std::vector<int>{1, 2, 3}));  // the indicator follows every check
    EXPECT_EQ(rig.counter.misses, 3);                    // kept when the run ends
  }
}

TEST(MissCounter, OnlyAReplyBeforeItsCheckClearsTheCount) {
  CounterRig rig(slicewaveMisses());
  rig.counter.start();
  rig.world.run(3.1);  // pings at 0 and 2, checks at 1 and 3: two misses
  EXPECT_EQ(rig.counter.misses, 2);
  rig.counter.replyReceived();  // late for the ping at 2; the ping at 4 clears the flag
  rig.world.run(1.0);
  EXPECT_TRUE(rig.lost.empty());
  rig.world.run(1.0);  // its check at 5: the third miss
  ASSERT_EQ(rig.lost.size(), 1u);

  CounterRig answered(slicewaveMisses());
  answered.counter.start();
  answered.world.run(3.1);
  answered.world.run(1.2);  // the ping at 4 is out
  answered.counter.replyReceived();
  answered.world.run(1.0);
  EXPECT_EQ(answered.counter.misses, 0);
}

TEST(MissCounter, TheCountSurvivesAReconnectOnlyWhereTheGameSaysSo) {
  for (bool keeps : {true, false}) {
    SCOPED_TRACE(keeps ? "kept" : "reset");
    MissCounterSettings settings = chowkaBaraMisses();
    settings.keepMissesOnRestart = keeps;
    CounterRig rig(settings);
    rig.counter.start();
    rig.world.run(8);
    ASSERT_EQ(rig.lost.size(), 1u);
    rig.counter.start();  // the watchdog's new connection
    rig.world.run(1.5);   // its first check
    // Kept: the first missed check of the new connection ends it again at once.
    EXPECT_EQ(rig.lost.size(), keeps ? 2u : 1u);
    EXPECT_EQ(rig.counter.misses, keeps ? 4 : 1);
  }
}

TEST(MissCounter, GameTimeStandsWhileOnlyRealTimeMoves) {
  CounterRig rig(chowkaBaraMisses());
  rig.world.engine.setTimeScale(0);
  rig.counter.start();
  rig.world.run(10);
  EXPECT_EQ(rig.pings.size(), 1u);  // the first one, due at once
  EXPECT_TRUE(rig.checked.empty());
}

}  // namespace
}  // namespace tolvi::gamenet::testing
