// The signal monitor with the online Teen Patti table's, Poker's and Ludo's settings: when a
// silent link is lost, replies that reset the count, skipped pings, the loss without network,
// a count that survives a restart, replies to older pings, and the probe as the ping.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game_liveness.h"
#include "liveness_world.h"

namespace tolvi::gamenet::testing {
namespace {

struct MonitorRig {
  explicit MonitorRig(SignalMonitorSettings settings) : monitor(world.engine, std::move(settings)) {
    monitor.sendPing = [this](int number) {
      pings.push_back(world.now());
      numbers.push_back(number);
      if (answer && answer(number)) {
        world.engine.after(core::ClockKind::Real, 0.05, server.watch(), [this, number] { monitor.replyReceived(number); });
      }
    };
    monitor.onMiss = [this](int n) { misses.push_back(n); };
    monitor.onLost = [this] { lost.push_back(world.now()); };
    monitor.onGrade = [this](const LatencyBand& band, std::int64_t) { look = band.look; };
  }

  LivenessWorld world;
  SignalMonitor monitor;
  core::Lifeline server;
  std::function<bool(int number)> answer;  // which pings the server answers
  std::vector<double> pings;
  std::vector<int> numbers;
  std::vector<int> misses;
  std::vector<double> lost;
  std::optional<int> look;
};

TEST(SignalMonitor, ASilentLinkIsLostAtEachGamesCount) {
  struct Case {
    const char* game;
    SignalMonitorSettings settings;
    std::size_t pings;
    double lostAt;
  };
  const Case cases[] = {
      {"teen patti", teenPattiSignal(), 6, 6},  // three pings a miss, two misses: the sixth ping
      {"poker", pokerSignal(), 5, 10},          // pings from 5 s, five misses in a row
      {"ludo", ludoSignal(), 3, 7},             // the third check without a reply
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    MonitorRig rig(c.settings);
    rig.monitor.start();
    rig.world.run(c.lostAt + 4);
    ASSERT_EQ(rig.lost.size(), 1u);
    EXPECT_NEAR(rig.lost[0], c.lostAt, 0.07);
    EXPECT_EQ(rig.pings.size(), c.pings);
    EXPECT_EQ(rig.monitor.misses, 0);  // losing clears the count
    EXPECT_FALSE(rig.monitor.running());
  }
}

TEST(SignalMonitor, AReplyStartsTheCountAgain) {
  {
    SCOPED_TRACE("poker: four misses, a reply, four misses, then the fifth in a row");
    MonitorRig rig(pokerSignal());
    rig.answer = [](int number) { return number == 5; };
    rig.monitor.start();
    rig.world.run(14.9);
    EXPECT_TRUE(rig.lost.empty());
    EXPECT_EQ(rig.monitor.misses, 4);
    rig.world.run(0.2);
    ASSERT_EQ(rig.lost.size(), 1u);
    EXPECT_NEAR(rig.lost[0], 15, 0.07);
  }
  {
    SCOPED_TRACE("teen patti: a reply after two unanswered heartbeats");
    MonitorRig rig(teenPattiSignal());
    rig.monitor.start();
    rig.world.run(2.0);
    EXPECT_EQ(rig.monitor.unanswered, 2);
    rig.monitor.replyReceived();
    EXPECT_EQ(rig.monitor.unanswered, 0);
    EXPECT_EQ(rig.monitor.misses, 0);
    EXPECT_EQ(rig.look, 0);  // the latency of 0 ms is the first colour
  }
}

TEST(SignalMonitor, ARefusedPingIsNeitherSentNorCounted) {
  MonitorRig rig(pokerSignal());
  bool connected = false;  // Poker pings only while Open or Running
  rig.monitor.mayPing = [&] { return connected; };
  rig.monitor.start();
  rig.world.run(10);
  EXPECT_TRUE(rig.pings.empty());
  EXPECT_TRUE(rig.misses.empty());
  connected = true;
  rig.world.run(1);
  EXPECT_EQ(rig.pings.size(), 1u);
}

TEST(SignalMonitor, AMissWithoutNetworkLosesTheLinkAtOnceWhereTheGameSaysSo) {
  for (bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "poker" : "ludo");
    MonitorRig rig(atOnce ? pokerSignal() : ludoSignal());
    int noNetworkLooks = 0;
    rig.monitor.networkAvailable = [] { return false; };
    rig.monitor.onCheckWithoutNetwork = [&] { ++noNetworkLooks; };
    rig.monitor.start();
    rig.world.run(atOnce ? 6.0 : 3.0);  // the first check
    EXPECT_EQ(noNetworkLooks, 1);
    EXPECT_EQ(rig.lost.size(), atOnce ? 1u : 0u);
  }
}

TEST(SignalMonitor, TheCountSurvivesARestartOnlyWhereTheGameSaysSo) {
  for (bool keeps : {true, false}) {
    SCOPED_TRACE(keeps ? "poker" : "ludo");
    MonitorRig rig(keeps ? pokerSignal() : ludoSignal());
    rig.monitor.start();
    rig.world.run(keeps ? 8.0 : 5.0);  // three misses, two misses
    const int before = rig.monitor.misses;
    ASSERT_GT(before, 0);
    rig.monitor.start();  // a new connection
    EXPECT_EQ(rig.monitor.misses, keeps ? before : 0);
  }
}

TEST(SignalMonitor, ReplyNumbersGoOnAcrossRunsAndAnOlderReplyGradesAsStale) {
  MonitorRig rig(ludoSignal());
  rig.monitor.start();
  rig.world.run(3.0);  // pings 1 and 2
  EXPECT_EQ(rig.numbers, (std::vector<int>{1, 2}));
  rig.monitor.replyReceived(1);  // the reply of the older ping
  EXPECT_EQ(rig.look, NoNetwork);  // graded as 5000 ms
  EXPECT_EQ(rig.monitor.misses, 0);  // yet it is a reply
  rig.monitor.replyReceived(2);
  EXPECT_EQ(rig.look, 0);
  rig.monitor.start();
  rig.world.run(1.0);
  EXPECT_EQ(rig.numbers.back(), 3);
}

TEST(SignalMonitor, ASkippedPingLeavesThePendingCheckPending) {
  MonitorRig rig(ludoSignal());
  bool up = true;  // Ludo skips pings in None, Error and Disconnect
  rig.monitor.mayPing = [&] { return up; };
  rig.monitor.start();
  rig.world.run(2.0);  // ping 1 at 1 s
  up = false;
  rig.world.run(6.0);  // its check at 3 s counts; no ping, so no check after it
  EXPECT_EQ(rig.pings.size(), 1u);
  EXPECT_EQ(rig.misses, std::vector<int>{1});
}

TEST(SignalMonitor, TheProbeCanBeThePing) {
  for (bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "reachable" : "refused");
    SignalMonitorSettings settings = pokerSignal();
    settings.probe = ProbeTarget{kPingUrl, 0.5};
    MonitorRig rig(settings);
    rig.world.stub->route(kPingUrl, reachable ? http::Route::text(200, "pong", 0.15) : http::Route::failing("refused"));
    rig.monitor.start();
    rig.world.run(9.5);
    EXPECT_EQ(rig.world.stub->count(kPingUrl), 5u);
    EXPECT_TRUE(rig.pings.empty());
    EXPECT_EQ(rig.monitor.misses, reachable ? 0 : 4);
    if (reachable) {
      ASSERT_TRUE(rig.look.has_value());
      EXPECT_NE(*rig.look, NoNetwork);
    }
  }
}

}  // namespace
}  // namespace tolvi::gamenet::testing
