// The graded heartbeat with several games' settings: when it gives up, the reply rule, the hold
// on grading, the slow limit, the probe in place of the socket, restarts from its own callbacks
// and a heartbeat destroyed mid-wait.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game_liveness.h"
#include "liveness_world.h"

namespace tolvi::gamenet::testing {
namespace {

// A heartbeat whose pings a pretend server answers after `replyAfter` seconds (never when unset).
struct Rig {
  explicit Rig(GradedHeartbeatSettings settings) : heartbeat(world.engine, std::move(settings)) {
    heartbeat.sendPing = [this](int) {
      pings.push_back(world.now());
      if (replyAfter) {
        world.engine.after(core::ClockKind::Real, *replyAfter, server.watch(), [this] { heartbeat.replyReceived(); });
      }
    };
    heartbeat.onMiss = [this](int n) { misses.push_back(n); };
    heartbeat.onGrade = [this](const LatencyBand& band, std::int64_t) { look = band.look; };
    heartbeat.onLimit = [this](int, int) {
      limits.push_back(world.now());
      if (restartAtLimit) heartbeat.start();
    };
  }

  LivenessWorld world;
  GradedHeartbeat heartbeat;
  core::Lifeline server;
  std::optional<double> replyAfter;
  bool restartAtLimit = false;
  std::vector<double> pings;
  std::vector<int> misses;
  std::vector<double> limits;
  std::optional<int> look;
};

TEST(GradedHeartbeat, ASilentServerIsGivenUpAtEachGamesLimit) {
  struct Case {
    const char* game;
    GradedHeartbeatSettings settings;
    std::size_t pings;
    double givenUpAt;  // seconds after the start
  };
  const Case cases[] = {
      {"call break", callBreakHeartbeat(), 8, 10},  // the seventh miss is judged one interval later
      {"blackjack", blackjackHeartbeat(), 4, 6},    // the check after the fourth ping
      {"tambola", tambolaHeartbeat(), 6, 8},        // pings at 2..7, the check at 8
      {"chess", chessHeartbeat(), 7, 9},            // seven seconds after the first heartbeat
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Rig rig(c.settings);
    rig.heartbeat.start();
    rig.world.run(c.givenUpAt + 3);
    ASSERT_EQ(rig.limits.size(), 1u);
    EXPECT_NEAR(rig.limits[0], c.givenUpAt, 0.07);
    EXPECT_EQ(rig.pings.size(), c.pings);
    EXPECT_NEAR(rig.pings.front(), 2.0, 0.07);
    EXPECT_FALSE(rig.heartbeat.running());
    // The miss look follows each count on the way.
    EXPECT_EQ(rig.misses.front(), 1);
    EXPECT_EQ(rig.misses.back(), c.settings.missedToGiveUp);
  }
}

TEST(GradedHeartbeat, AReplyInTimeClearsOrLowersTheMissedCountByTheGamesRule) {
  struct Case {
    const char* game;
    GradedHeartbeatSettings settings;
    int missedBefore;
    int missedAfter;
  };
  const Case cases[] = {
      {"call break", callBreakHeartbeat(), 3, 0}, {"call break", callBreakHeartbeat(), 4, 3},
      {"call break", callBreakHeartbeat(), 5, 4}, {"blackjack", blackjackHeartbeat(), 4, 0},
      {"blackjack", blackjackHeartbeat(), 5, 4},  {"bingo", bingoHeartbeat(), 2, 0},
      {"bingo", bingoHeartbeat(), 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.missedBefore));
    GradedHeartbeatSettings settings = c.settings;
    settings.missedToGiveUp = 100;  // the limit is judged first; keep it out of the way
    Rig rig(settings);
    rig.replyAfter = 0.1;
    rig.heartbeat.start();
    rig.world.run(2.0);  // the first ping
    ASSERT_EQ(rig.pings.size(), 1u);
    rig.heartbeat.missed = c.missedBefore;
    rig.world.run(1.0);  // its reply, then its judgement
    EXPECT_EQ(rig.heartbeat.missed, c.missedAfter);
  }
}

TEST(GradedHeartbeat, RepliesAreNotGradedWhileTheMissedCountIsInTheGamesWindow) {
  struct Case {
    const char* game;
    GradedHeartbeatSettings settings;
    int missed;
    bool graded;
  };
  const Case cases[] = {
      {"call break", callBreakHeartbeat(), 0, true},  {"call break", callBreakHeartbeat(), 1, false},
      {"call break", callBreakHeartbeat(), 4, false}, {"call break", callBreakHeartbeat(), 5, true},
      {"snakes", snakesHeartbeat(), 5, false},        {"snakes", snakesHeartbeat(), 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.missed));
    Rig rig(c.settings);
    rig.heartbeat.missed = c.missed;
    rig.heartbeat.pingTime = rig.world.engine.unixMillis() - 250;  // normal 1 in both tables
    rig.heartbeat.replyReceived();
    EXPECT_TRUE(rig.heartbeat.replied());
    EXPECT_EQ(rig.heartbeat.lastDelay, 250);
    EXPECT_EQ(rig.look.has_value(), c.graded);
  }
  // Only the newest of the kept delays is graded; one oldest is dropped per grading.
  Rig rig(callBreakHeartbeat());
  rig.heartbeat.delays = {950, 150, 450};
  rig.heartbeat.gradeNewest();
  EXPECT_EQ(rig.heartbeat.delays, (std::vector<std::int64_t>{150, 450}));
  EXPECT_EQ(rig.look, Normal2);
}

TEST(GradedHeartbeat, SlowRepliesPastTheSlowLimitGiveUp) {
  Rig rig(callBreakHeartbeat());
  rig.replyAfter = 0.7;  // the low band
  rig.heartbeat.start();
  rig.world.run(8.9);
  EXPECT_EQ(rig.heartbeat.slow, 7);
  EXPECT_EQ(rig.look, Low);
  EXPECT_TRUE(rig.limits.empty());
  EXPECT_TRUE(rig.world.log.contains("  Low  Network "));
  rig.world.run(0.2);  // the judgement after the seventh
  ASSERT_EQ(rig.limits.size(), 1u);
  EXPECT_EQ(rig.heartbeat.missed, 0);
}

TEST(GradedHeartbeat, TheGateAndTheNetworkEndARunAtItsNextStep) {
  for (bool gate : {true, false}) {
    SCOPED_TRACE(gate ? "gate" : "network");
    Rig rig(callBreakHeartbeat());
    int halted = 0, noNetwork = 0;
    rig.heartbeat.onHalted = [&] { ++halted; };
    rig.heartbeat.onNoNetwork = [&] { ++noNetwork; };
    bool online = true;
    rig.heartbeat.networkAvailable = [&] { return online; };
    rig.heartbeat.start();
    rig.world.run(2.5);
    ASSERT_EQ(rig.pings.size(), 1u);
    if (gate) {
      rig.heartbeat.mayGoOn = false;
    } else {
      online = false;
    }
    rig.world.run(3.0);
    EXPECT_EQ(rig.pings.size(), 1u);
    EXPECT_EQ(halted, gate ? 1 : 0);
    EXPECT_EQ(noNetwork, gate ? 0 : 1);
    EXPECT_EQ(rig.misses, std::vector<int>{1});  // the ping's judgement came first
    EXPECT_FALSE(rig.heartbeat.running());
  }
}

TEST(GradedHeartbeat, ARestartFromItsOwnLimitStartsOneFreshRun) {
  Rig rig(blackjackHeartbeat());
  rig.restartAtLimit = true;
  rig.heartbeat.start();
  rig.world.run(12.5);
  ASSERT_EQ(rig.limits.size(), 2u);
  EXPECT_NEAR(rig.limits[0], 6, 0.07);
  EXPECT_NEAR(rig.limits[1], 12, 0.07);
  ASSERT_EQ(rig.pings.size(), 8u);  // 2, 3, 4, 5, then 8, 9, 10, 11: never two runs at once
  EXPECT_NEAR(rig.pings[4], 8, 0.07);
  EXPECT_EQ(rig.heartbeat.pings, 0);  // the third run has not pinged yet
}

TEST(GradedHeartbeat, AnOutsideReplyFlagIsTheOneJudged) {
  static bool sharedFlag = false;
  Rig rig(callBreakHeartbeat());
  rig.heartbeat.useReplyFlag(sharedFlag);
  rig.heartbeat.start();
  rig.world.run(2.0);
  EXPECT_FALSE(sharedFlag);  // the ping cleared it
  sharedFlag = true;         // the connection saw the server's own heartbeat event
  rig.world.run(1.0);
  EXPECT_TRUE(rig.misses.empty());
  EXPECT_EQ(rig.heartbeat.missed, 0);
}

TEST(GradedHeartbeat, ADestroyedHeartbeatTakesItsTimersAndItsProbeWithIt) {
  for (bool probe : {false, true}) {
    SCOPED_TRACE(probe ? "probe" : "socket");
    LivenessWorld world;
    world.stub->route(kPingUrl, http::Route::hanging());
    int calls = 0;
    GradedHeartbeatSettings settings = callBreakHeartbeat();
    if (probe) settings.probe = ProbeTarget{kPingUrl, 1};
    auto heartbeat = std::make_unique<GradedHeartbeat>(world.engine, settings);
    heartbeat->sendPing = [&](int) { ++calls; };
    heartbeat->onMiss = [&](int) { ++calls; };
    heartbeat->onProbe = [&](ProbeVerdict, const http::Request&) { ++calls; };
    heartbeat->start();
    world.run(2.2);  // a ping or a probe is out
    const int before = calls;
    heartbeat.reset();
    world.run(5.0);
    EXPECT_EQ(calls, before);
  }
}

TEST(GradedHeartbeat, TheProbeCountsByItsVerdict) {
  struct Case {
    const char* name;
    http::Route route;
    int lastOkStatus;
    int missed;
    bool onMiss;
    std::optional<int> look;
  };
  const Case cases[] = {
      {"quick answer", http::Route::text(200, "pong", 0.1), 299, 0, false, Good},
      {"slow answer", http::Route::text(200, "pong", 0.5), 299, 0, false, Normal2},
      {"refused", http::Route::failing("refused"), 299, 1, true, std::nullopt},
      {"server error", http::Route::text(503, "busy"), 299, 1, false, std::nullopt},
      {"past the game's range", http::Route::text(299, "pong"), 298, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GradedHeartbeatSettings settings = callBreakHeartbeat();
    settings.probe = ProbeTarget{kPingUrl, 1, c.lastOkStatus};
    Rig rig(settings);
    rig.world.stub->route(kPingUrl, c.route);
    std::vector<ProbeVerdict> verdicts;
    rig.heartbeat.onProbe = [&](ProbeVerdict v, const http::Request&) { verdicts.push_back(v); };
    rig.heartbeat.start();
    rig.world.run(2.7);
    EXPECT_EQ(rig.world.stub->count(kPingUrl), 1u);
    EXPECT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(rig.heartbeat.missed, c.missed);
    EXPECT_EQ(!rig.misses.empty(), c.onMiss);
    EXPECT_EQ(rig.look, c.look);
    EXPECT_TRUE(rig.pings.empty());  // the socket is not pinged
  }
}

TEST(GradedHeartbeat, TheProbeChecksTheLimitsBeforeItsNextRequest) {
  GradedHeartbeatSettings settings = callBreakHeartbeat();
  settings.probe = ProbeTarget{kPingUrl, 1};
  Rig rig(settings);
  rig.world.stub->route(kPingUrl, http::Route::failing("refused"));
  rig.heartbeat.start();
  rig.world.run(12);
  ASSERT_EQ(rig.limits.size(), 1u);
  EXPECT_EQ(rig.heartbeat.missed, 7);
  EXPECT_EQ(rig.world.stub->count(kPingUrl), 7u);
}

}  // namespace
}  // namespace tolvi::gamenet::testing
