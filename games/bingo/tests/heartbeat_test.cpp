// The heartbeat monitor against the scripted server (answered, silent) and the reachability probe
// against a loopback HTTP server; the latency bands and the indicator as tables.
#include <gtest/gtest.h>

#include "recording_table.h"
#include "scripted_server.h"

namespace Bingo::testing {
namespace {

using json = nlohmann::json;

// The scripted server is declared before the world because the world is built with its port.
// Nothing is loaded in the constructor, so a test can still edit the settings and start the clock
// when it is ready.
class HeartScene {
 public:
  explicit HeartScene(std::vector<std::string> args = {"--set", "startTable=false"},
                      tolvi::testkit::WorldOptions options = {.reachability = tolvi::device::Reachability::LAN})
      : server(std::move(args)), world(server.port(), options) {}
  void load(const std::function<void(json&)>& edit = {}) { world.load(&table, edit); }
  // Waits for the server to have seen the n-th connection and then for the client to know it is
  // connected. With dt at 0 the manual clock stands still meanwhile, so the spans a test runs
  // afterwards can be counted from the connect.
  bool connected(std::size_t n = 1, double dt = 0) {
    return server.waitForCount(world, "connection", {}, n, dt) &&
           world.waitFor([&] { return world.connection().socketManager.connected(); }, dt);
  }
  // Counts what the client sent by its log lines, so it does not depend on when the server process
  // reports a request.
  std::size_t pings() const { return world.log.count("|| SendDataToSocket || HEART_BEAT"); }
  ScriptedServer server;
  BingoWorld world;
  RecordingTable table;
};

TEST(BingoHeartbeat, AnAnsweredHeartbeatPingsEverySecondAfterAFixedTwoSeconds) {
  HeartScene s;
  // The setting of 5 s must not delay the heartbeat: no ping at 1.9 s and one at 2.1 s show that
  // the wait stays at 2 s.
  s.load([](json& settings) { settings["firstRequestDelay"] = 5; });
  ASSERT_TRUE(s.connected());
  s.world.run(1.9);
  EXPECT_EQ(s.pings(), 0u);
  s.world.run(0.2);
  EXPECT_EQ(s.pings(), 1u);
  ASSERT_TRUE(s.server.waitForCount(s.world, "request", "HEART_BEAT", 1, 0));
  // The server answers in real time while the clock is manual. Waiting for the pong with time
  // standing still makes sure it is in before the next second is run; otherwise a slow answer
  // would be counted as a miss.
  ASSERT_TRUE(s.world.waitFor([&] { return Bingo_InternetHandler::isPongReceived; }, 0));
  for (int i = 2; i <= 5; ++i) {
    s.world.run(1);
    ASSERT_TRUE(s.server.waitForCount(s.world, "request", "HEART_BEAT", static_cast<std::size_t>(i), 0));
    ASSERT_TRUE(s.world.waitFor([&] { return Bingo_InternetHandler::isPongReceived; }, 0));
  }
  EXPECT_EQ(s.world.heart()._errorCounter, 0);
  EXPECT_EQ(s.world.heart().shownLook, NetworkLook::Good);
  EXPECT_FALSE(s.world.loader().shown());
  EXPECT_EQ(s.server.count("connection"), 1u);
}

TEST(BingoHeartbeat, ASilentServerCountsMissesShowsTheLoaderAndReconnectsAtSix) {
  HeartScene s({"--set", "startTable=false", "--heartbeat", "silent"});
  s.load();
  ASSERT_TRUE(s.connected());
  // Half a second after each judgement, so a frame's rounding never decides.
  s.world.run(2.5);
  const NetworkLook looks[] = {NetworkLook::Normal1, NetworkLook::Normal2, NetworkLook::Bad, NetworkLook::Bad};
  for (int miss = 1; miss <= 4; ++miss) {
    s.world.run(1);
    EXPECT_EQ(s.world.heart()._errorCounter, miss);
    EXPECT_EQ(s.world.heart().shownLook, looks[miss - 1]) << miss;
    EXPECT_TRUE(s.world.loader().shown());
  }
  // This brings the clock to 8.5 s, past the judgements at 7 and 8 s. Six misses are counted, yet
  // the first connection is still the only one: reaching the limit does not itself reconnect.
  s.world.run(2);
  EXPECT_EQ(s.world.heart()._errorCounter, 6);
  EXPECT_EQ(s.server.count("connection"), 1u);
  // The next judgement finds the limit: loader, close, a new connection and sign-up.
  s.world.run(1);
  EXPECT_TRUE(s.world.log.contains(" Auto Reconnect badDelayCounter || "));
  ASSERT_TRUE(s.connected(2));
  ASSERT_TRUE(s.server.waitForCount(s.world, "request", "SIGNUP", 2, 0));
  // The count must start again from 0 with the new connection, or the next judgement would find
  // the limit still reached and reconnect once more.
  EXPECT_EQ(s.world.heart()._errorCounter, 0);
}

TEST(BingoHeartbeat, BothSwitchesOffRunNothing) {
  HeartScene s;
  s.load([](json& settings) {
    settings["checkInternetWithHeartBeat"] = false;
    settings["checkInternetWithAPI"] = false;
  });
  ASSERT_TRUE(s.connected());
  s.world.run(5);
  EXPECT_EQ(s.pings(), 0u);
  EXPECT_TRUE(s.world.log.contains(" Please Select Any METHOD for Internet Checking"));
  EXPECT_EQ(s.world.heart().shownLook, NetworkLook::None);
}

TEST(BingoHeartbeat, DelaysAreGradedByTheFiveBounds) {
  BingoWorld world;
  RecordingTable table;
  world.load(&table);
  Bingo_InternetHandler& h = world.heart();
  ASSERT_EQ(h.pongTimer, (std::vector<int>{0, 150, 300, 500, 800}));
  struct Case {
    std::int64_t delay;
    int slowBefore;
    NetworkLook look;
    int slowAfter;
  };
  // Each row gives a delay in, the slow count before, and the look and slow count after. A good
  // delay clears the count, 3 to 0; the two normal bands take one off but stop at 0, as 150 ms
  // shows; low and bad add one, 799 ms taking 4 to 5. A delay of exactly 800 or of -1 matches no
  // band and leaves both look and count alone.
  const Case cases[] = {
      {0, 3, NetworkLook::Good, 0},      {149, 2, NetworkLook::Good, 0},   {150, 0, NetworkLook::Normal1, 0},
      {200, 3, NetworkLook::Normal1, 2}, {400, 2, NetworkLook::Normal2, 1}, {500, 0, NetworkLook::Low, 1},
      {799, 4, NetworkLook::Low, 5},     {801, 1, NetworkLook::Bad, 2},     {800, 2, NetworkLook::None, 2},
      {-1, 2, NetworkLook::None, 2},
  };
  for (const Case& c : cases) {
    // The look is cleared before each row, so a row that expects None proves that the call set
    // nothing, and no row passes on the look left by the one before.
    h.shownLook = NetworkLook::None;
    h._badDelayCounter = c.slowBefore;
    h.SetInternetStatus(c.delay);
    EXPECT_EQ(h.shownLook, c.look) << c.delay;
    EXPECT_EQ(h._badDelayCounter, c.slowAfter) << c.delay;
  }
  // The indicator by the missed count.
  const std::pair<int, NetworkLook> misses[] = {{1, NetworkLook::Normal1}, {2, NetworkLook::Normal2}, {3, NetworkLook::Bad},
                                                {4, NetworkLook::Bad},     {5, NetworkLook::None},    {0, NetworkLook::None}};
  for (const auto& [n, look] : misses) {
    h.shownLook = NetworkLook::None;
    h.SetNetWorkIndiCatorOnError(n);
    EXPECT_EQ(h.shownLook, look) << n;
  }
}

// The reachability probe on a loopback HTTP server.
class ProbeScene : public HeartScene {
 public:
  // The target is a path on the test server, or "refused" for a loopback port where no listener is
  // expected. Loading waits for the constructor body because the probe URL needs the port of
  // `http`, which is built after the base class.
  explicit ProbeScene(const std::string& target)
      : HeartScene({"--set", "startTable=false"}, {.reachability = tolvi::device::Reachability::LAN, .realHttp = true}),
        http("http/test_server.js") {
    const std::string url = target == "refused" ? "http://127.0.0.1:1/" : http.url() + target;
    load([url](json& settings) {
      settings["checkInternetWithAPI"] = true;
      settings["pingUrlForInternet"] = url;
    });
  }
  std::size_t probes() const { return http.countLines("REQUEST GET"); }
  tolvi::testkit::NodeServer http;
};

TEST(BingoProbe, ASuccessfulProbeKeepsTheCountAtZero) {
  ProbeScene s("/status/200");
  ASSERT_TRUE(s.connected());
  s.world.run(2.05);
  // A request seen by the server is not yet a result in the client, so the wait also asks for a
  // recorded delay. Time stands still here, which keeps a slow reply from running into the probe's
  // timeout.
  ASSERT_TRUE(s.world.waitFor([&] { return s.probes() >= 1 && !s.world.heart().timeDelayList.empty(); }, 0));
  for (int i = 0; i < 3; ++i) {
    // The count is taken afresh in each round, so each of the three rounds needs a further
    // request; the probe repeats and does not stop after one success.
    const std::size_t before = s.probes();
    ASSERT_TRUE(s.world.waitFor([&] { return s.probes() > before; }));
  }
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.heart().timeDelayList.size() >= 2; }, 0));
  EXPECT_EQ(s.world.heart()._errorCounter, 0);
  // The probe setting is switched on without switching the heartbeat off, and still no ping goes
  // out: the probe takes the heartbeat's place.
  EXPECT_EQ(s.pings(), 0u);
}

TEST(BingoProbe, FailingProbesPastTheLimitReconnectAsTheHeartbeatDoes) {
  // The three ways to fail are an error status, a refused connection and a request that gets no
  // answer. Each target has its own scene, so the log and the connection count start from nothing.
  for (const char* target : {"/status/500", "refused", "/hang"}) {
    ProbeScene s(target);
    ASSERT_TRUE(s.connected()) << target;
    // Seven failures count past "more than 6"; the next step closes and reconnects. The probes
    // need the clocks to move; the reconnection is then awaited with time standing still, so that
    // on a slow machine the connect's own timeout cannot run out in frames of a quarter second.
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains(" Auto Reconnect badDelayCounter || "); }, 0.25,
                                std::chrono::seconds(40)))
        << target;
    ASSERT_TRUE(s.connected(2)) << target;
    // Only the error status is logged as an HTTP error; the refused and the hanging request are
    // both logged as connection errors.
    EXPECT_TRUE(s.world.log.contains(std::string_view(target) == "/status/500" ? ": HTTP Error: " : ": Connection Error Error : "))
        << target;
  }
}

}  // namespace
}  // namespace Bingo::testing
