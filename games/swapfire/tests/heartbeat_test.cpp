// The heartbeat monitor against the scripted server: answered by acknowledgement, by message and by
// the bare event; silent past the limit; slow replies past the limit; the bands as a table; and
// the reachability probe against a loopback HTTP server.

#include <gtest/gtest.h>

#include "server_scene.h"
#include "tolvi/testkit/node_server.h"

namespace Swapfire::testing {
namespace {

struct HeartScene : ServerScene {
  explicit HeartScene(std::vector<std::string> args,
                      tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : ServerScene(std::move(args), options) {}
  void loadWithHeartbeat(const std::function<void(json&)>& edit = {}) {
    load([&](json& s) {
      s["checkInternetWithHeartBeat"] = true;
      if (edit) edit(s);
    });
  }
  std::size_t pings() const { return server.count("request", "HEART_BEAT"); }
  bool ping(std::size_t n) { return waitFor("request", "HEART_BEAT", n); }
  Swapfire_InternetHandler& heart() { return world.heart(); }
  // Frames until the client has sent its n-th ping of this run (its own timer, no server in it),
  // then the server's record of it with time standing still.
  bool untilPing(int n) {
    for (int frames = 0; heart().heartbeat.pings < n && frames < 600; ++frames) world.frame();
    return heart().heartbeat.pings >= n && ping(static_cast<std::size_t>(n));
  }
};

const std::vector<std::string> kNoTable = {"--set", "startTable=false"};

TEST(SwapfireHeartbeat, EachWayOfAnsweringIsAReply) {
  for (const char* how : {"ack", "message", "bare"}) {
    SCOPED_TRACE(how);
    HeartScene s({"--set", std::string("startTable=false,heartbeatAnswer=") + how});
    s.loadWithHeartbeat();
    ASSERT_TRUE(s.signedUp());
    s.world.run(1.9);
    EXPECT_EQ(s.pings(), 0u) << "the first ping comes after 2 s";
    for (int n = 1; n <= 4; ++n) {
      ASSERT_TRUE(s.untilPing(n));
      ASSERT_TRUE(s.world.waitStill([&] { return Swapfire_InternetHandler::isPongReceived; }));
    }
    s.world.run(1.0);
    EXPECT_EQ(s.heart().errorCounter, 0);
    EXPECT_EQ(s.heart().timeDelayList.empty(), std::string(how) == "bare") << "the bare event measures no delay";
    EXPECT_EQ(s.server.count("connection"), 1u);
  }
}

TEST(SwapfireHeartbeat, SevenMissesInARowRebuildTheConnectionAtTheNextInterval) {
  HeartScene s({"--set", "startTable=false", "--heartbeat", "silent"});
  s.loadWithHeartbeat();
  ASSERT_TRUE(s.signedUp());
  // Each ping comes with the judgement of the one before.
  for (int miss = 1; miss <= 7; ++miss) {
    ASSERT_TRUE(s.untilPing(miss + 1));
    EXPECT_EQ(s.heart().errorCounter, miss);
  }
  EXPECT_EQ(s.server.count("connection"), 1u);
  s.world.run(1.1);
  EXPECT_TRUE(s.world.log.contains("Auto Reconnect badDelayCounter"));
  ASSERT_TRUE(s.connected(2));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
}

TEST(SwapfireHeartbeat, SlowRepliesPastTheLimitRebuildTheConnection) {
  HeartScene s({"--set", "startTable=false", "--heartbeat", "silent"});
  s.loadWithHeartbeat();
  ASSERT_TRUE(s.signedUp());
  // Each reply 0.8 s after its ping: the slow band (700 to 1000 ms).
  for (int slow = 1; slow <= 7; ++slow) {
    ASSERT_TRUE(s.untilPing(slow));
    s.world.run(0.8);
    s.world.receive(message("HEART_BEAT", json::object()));
    EXPECT_EQ(s.heart().badDelayCounter, slow);
    EXPECT_EQ(s.server.count("connection"), 1u);
  }
  s.world.run(0.3);
  // The seventh slow reply is counted at its arrival; the judgement after it rebuilds.
  ASSERT_TRUE(s.connected(2));
  EXPECT_EQ(s.heart().badDelayCounter, 0);
}

TEST(SwapfireHeartbeat, TheBandsTheirGapsAndTheReplyRule) {
  SwapfireWorld world;
  RecordingTable table;
  world.loadOffline(&table);
  Swapfire_InternetHandler& h = world.heart();
  ASSERT_EQ(h.PongTimer, (std::vector<int>{0, 200, 400, 700, 1000}));
  struct Case {
    std::int64_t delay;
    int slowBefore, slowAfter;
    const char* logged;
  };
  const Case cases[] = {
      {-1, 2, 2, nullptr}, {0, 3, 0, nullptr}, {199, 2, 0, nullptr}, {200, 0, 0, nullptr}, {450, 0, 0, "very Avarage Network"},
      {700, 1, 2, "Low  Network"}, {999, 4, 5, "Low  Network"}, {1000, 2, 2, nullptr}, {1001, 2, 3, "very Low  Network"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    world.log.clear();
    h.badDelayCounter = c.slowBefore;
    h.heartbeat.grade(c.delay);
    EXPECT_EQ(h.badDelayCounter, c.slowAfter);
    if (c.logged != nullptr) {
      EXPECT_TRUE(world.log.contains(c.logged));
    }
  }
  // While 1 to 4 replies are missing nothing is graded.
  h.timeDelayList = {900};
  h.errorCounter = 3;
  h.badDelayCounter = 1;
  h.InternetstatusShow();
  EXPECT_EQ(h.badDelayCounter, 1);
  h.errorCounter = 5;
  h.InternetstatusShow();
  EXPECT_EQ(h.badDelayCounter, 2);
}

TEST(SwapfireHeartbeat, BothSwitchesOffRunNothingAndBothOnRunOnlyTheProbe) {
  HeartScene s(kNoTable);
  s.load();
  ASSERT_TRUE(s.signedUp());
  s.world.run(4);
  EXPECT_EQ(s.pings(), 0u);
  EXPECT_FALSE(s.heart().heartbeat.running());
}

// The probe's HTTP client needs real time to move, so its waits step frames; the interval (also
// the probe's timeout) is long enough that no wait for a loopback answer reaches it.
struct ProbeScene : HeartScene {
  explicit ProbeScene(const std::string& target)
      : HeartScene(kNoTable, {.reachability = tolvi::device::Reachability::LAN, .realHttp = true}), http("http/test_server.js") {
    const std::string url = http.url() + target;
    loadWithHeartbeat([url](json& settings) {
      settings["checkInternetWithAPI"] = true;
      settings["pingUrlForInternet"] = url;
      settings["PING_INTERVAL"] = 5;
    });
  }
  bool until(const std::function<bool()>& done) { return world.waitFor(done, 1.0 / 60.0, std::chrono::seconds(30)); }
  std::size_t probes() const { return http.countLines("REQUEST GET"); }
  tolvi::testkit::NodeServer http;
};

TEST(SwapfireProbe, AReachableProbeKeepsTheCountsAndSendsNoHeartbeat) {
  ProbeScene s("/status/200");
  ASSERT_TRUE(s.signedUp());
  for (std::size_t n = 1; n <= 3; ++n) {
    ASSERT_TRUE(s.until([&] { return s.probes() >= n && s.heart().timeDelayList.size() >= std::min<std::size_t>(n, 2); })) << n;
  }
  EXPECT_EQ(s.heart().errorCounter, 0);
  EXPECT_EQ(s.pings(), 0u) << "with both switches on only the probe runs";
  EXPECT_EQ(s.server.count("connection"), 1u);
}

TEST(SwapfireProbe, FailingProbesPastTheLimitRebuildTheConnection) {
  ProbeScene s("/status/500");
  ASSERT_TRUE(s.signedUp());
  for (int n = 1; n <= 7; ++n) ASSERT_TRUE(s.until([&] { return s.heart().errorCounter == n; })) << n;
  EXPECT_EQ(s.server.count("connection"), 1u);
  ASSERT_TRUE(s.until([&] { return s.server.count("connection") >= 2; }));
  EXPECT_TRUE(s.world.log.contains("Auto Reconnect badDelayCounter"));
  EXPECT_TRUE(s.world.log.contains("HTTP error"));
}

}  // namespace
}  // namespace Swapfire::testing
