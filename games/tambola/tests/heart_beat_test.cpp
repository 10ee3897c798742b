// The heartbeat monitor: its rhythm against the scripted server, the bands and limits on the
// manual clock, the give-up against a silent server and the watchdog's way back.
#include <gtest/gtest.h>

#include "offline_scene.h"
#include "scripted_server.h"

namespace Tambola::testing {
namespace {

using json = nlohmann::json;

// Frames of 1/64 s land exactly on whole seconds.
constexpr double kFrame = 1.0 / 64;

// Steps frames until the monitor sends its next ping (at most `limit` seconds).
bool nextPing(TambolaWorld& world, double limit = 3) {
  // A changed pingTime is the sign of a new ping; the ping is not logged, so the log could not
  // show it.
  const std::int64_t before = world.heart().pingTime;
  // 1/64 is a power of two, so the sum has no rounding error and the limit falls on an exact
  // frame.
  for (double t = 0; t < limit; t += kFrame) {
    world.frame(kFrame);
    if (world.heart().pingTime != before) return true;
  }
  return false;
}

// The first ping comes 2 s after the connection and the others 1 s apart, as long as each one is
// answered.
TEST(TambolaHeartBeat, AnAnsweredHeartbeatPingsEverySecondAfterTwo) {
  ScriptedServer server({"--timer", "ball=60000"});
  TambolaWorld world(server.port());
  RecordingTable table;
  world.load(&table);
  ASSERT_TRUE(world.waitFor([&] { return world.connection().socketState == SocketConnectionState::CONNECTED; }, 0));
  // The ping times below are measured from here, so the clock must not be moved between the
  // connection and this line.
  const std::int64_t connected = world.engine.unixMillis();
  std::vector<std::int64_t> pings;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(nextPing(world));
    pings.push_back(world.heart().pingTime - connected);
    // The reply comes over the wire; the manual clock waits for it.
    ASSERT_TRUE(world.waitFor([] { return HeartBeat::isPongReceived; }, 0));
  }
  EXPECT_EQ(pings, (std::vector<std::int64_t>{2000, 3000, 4000, 5000, 6000, 7000}));
  // One more second lets the monitor judge the last reply; only then do the zero counters cover
  // all six.
  world.run(1, kFrame);
  EXPECT_EQ(world.heart().errorCounter, 0);
  EXPECT_EQ(world.heart().badDelayCounter, 0);
  const auto requests = server.events("request", "HB");
  // At least six, because the extra second can bring a seventh ping.
  ASSERT_GE(requests.size(), 6u);
  EXPECT_FALSE(requests[0].contains("problems")) << requests[0].dump();
  EXPECT_FALSE(world.log.contains("SendDataToSocket || HB"));
}

// Drives the grading by hand, with no frames, so the monitor's own loop cannot ping or check in
// between.
TEST(TambolaHeartBeat, EachReplyIsGradedByItsBand) {
  struct Case {
    std::int64_t delay;
    // Both are written straight into the monitor's counters before the reply: the slow replies so
    // far and the pings missed so far.
    int slowBefore, missed;
    int slowAfter;
    // The log text expected for the band; null means that no line is checked.
    const char* line;
  };
  // With 2 slow replies before, 300 ms gives 1, 950 ms gives 3 and exactly 900 ms leaves 2. The
  // count never drops below 0, as the second 300 ms case shows. With 3 missed pings a reply of 950
  // ms changes nothing, but with 5 it is graded again.
  const Case cases[] = {
      {100, 3, 0, 0, nullptr},                     // p0 <= d < p1 clears it
      {300, 2, 0, 1, nullptr},                     // the middle bands lower it
      {300, 0, 0, 0, nullptr},
      {500, 2, 0, 1, " very Avarage Network "},
      {700, 2, 0, 3, "  Low  Network "},           // the two slowest add one
      {950, 2, 0, 3, "  very Low  Network "},
      {900, 2, 0, 2, nullptr},                     // exactly p4: no band
      {950, 2, 3, 2, nullptr},                     // 1 to 4 missed: not graded
      {950, 2, 5, 3, "  very Low  Network "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    OfflineScene s;
    HeartBeat& heart = s.world.heart();
    heart.badDelayCounter = c.slowBefore;
    heart.errorCounter = c.missed;
    s.world.log.clear();
    // The ping stamps its time, the clock then moves by the case's delay, and the reply measures
    // the difference.
    heart.heartbeat.ping();
    s.world.engine.advanceReal(static_cast<double>(c.delay) / 1000);
    heart.OnReceiveHB();
    EXPECT_EQ(heart.timeDelay, c.delay);
    EXPECT_EQ(heart.badDelayCounter, c.slowAfter);
    if (c.line != nullptr) {
      EXPECT_TRUE(s.world.log.contains(c.line));
    }
  }
}

// Slow replies alone can end the connection, even though each ping is answered.
TEST(TambolaHeartBeat, FiveSlowRepliesGiveUpAtTheNextCheck) {
  OfflineScene s;
  s.send("JOIN_TABLE", {{"remaining_Time", 60}, {"total_Time", 60}});
  HeartBeat& heart = s.world.heart();
  // Started by hand, since this scene has no connection to start it.
  heart.CheckInternetWithPINGPONG();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(nextPing(s.world));
    // 750 ms falls in a band that adds one, so five rounds bring the counter from 0 to 5.
    s.world.run(0.75, kFrame);
    heart.OnReceiveHB();
  }
  EXPECT_EQ(heart.badDelayCounter, 5);
  // The fifth slow reply only raises the counter; the monitor stops at its next check.
  EXPECT_TRUE(heart.heartbeat.running());
  // Completes the second begun by the last ping (0.75 + 0.25), which is when that check comes.
  s.world.run(0.25, kFrame);
  EXPECT_FALSE(heart.heartbeat.running());
  EXPECT_FALSE(heart.needToCheckInternet);
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  // The text is set although its panel stays hidden; the no-internet popup is the one on screen.
  EXPECT_FALSE(s.world.shown(path::kLoading));
  EXPECT_EQ(s.world.text(path::kLoadingText), "Slow Internet...");
  EXPECT_EQ(s.world.connection().socketState, SocketConnectionState::DISCONNECT);
}

TEST(TambolaHeartBeat, ASilentServerIsGivenUpAtEightSecondsAndTheWatchdogReconnects) {
  ScriptedServer server({"--timer", "ball=60000", "--heartbeat", "silent"});
  TambolaWorld world(server.port());
  RecordingTable table;
  world.load(&table);
  ASSERT_TRUE(world.waitFor([&] { return world.state() == GameState::WAITING; }, 0));
  ASSERT_EQ(world.connection().connectCount, 1);
  const std::int64_t connected = world.engine.unixMillis();
  std::vector<std::int64_t> pings;
  while (pings.size() < 6) {
    ASSERT_TRUE(nextPing(world));
    pings.push_back(world.heart().pingTime - connected);
  }
  // Missing replies do not change the rhythm: the pings come at the same times as with a server
  // that answers.
  EXPECT_EQ(pings, (std::vector<std::int64_t>{2000, 3000, 4000, 5000, 6000, 7000}));
  // Stops one frame short of 8 s, to show that the monitor does not give up early.
  world.run(1 - kFrame, kFrame);
  EXPECT_TRUE(world.heart().heartbeat.running());
  EXPECT_FALSE(world.shown(path::kNoInternet));
  world.frame(kFrame);  // 8 s: the fifth miss passes the limit
  EXPECT_FALSE(world.heart().heartbeat.running());
  EXPECT_TRUE(world.shown(path::kNoInternet));
  EXPECT_EQ(world.text(path::kLoadingText), "Slow Internet...");
  ASSERT_TRUE(server.waitForCount(world, "disconnect", {}, 1, 0));

  // The watchdog's next tick, within 2 s: the popup goes, "Loading...", a new connection.
  double waited = 0;
  // The bound lies just above the expected 2 s, so a watchdog that never ticks ends the loop and
  // fails the check below instead of hanging.
  while (world.connection().socketState != SocketConnectionState::CONNECTING && waited < 2.1) {
    world.frame(kFrame);
    waited += kFrame;
  }
  EXPECT_LE(waited, 2.0);
  EXPECT_FALSE(world.shown(path::kNoInternet));
  EXPECT_TRUE(world.shown(path::kLoading));
  EXPECT_EQ(world.text(path::kLoadingText), "Loading...");
  // The second SIGN_UP shows that the new connection goes through the whole sign-up again, not
  // just that the socket opened.
  ASSERT_TRUE(server.waitForCount(world, "request", "SIGN_UP", 2, 0));
  EXPECT_EQ(server.count("connection"), 2u);
}

TEST(TambolaHeartBeat, SwitchedOffItNeverPings) {
  ScriptedServer server({"--timer", "ball=60000"});
  TambolaWorld world(server.port());
  RecordingTable table;
  // The setting is changed through the load callback, so it is in place before the scene connects.
  world.load(&table, [](json& settings) { settings["checkInternetWithHeartBeat"] = false; });
  ASSERT_TRUE(world.waitFor([&] { return world.state() == GameState::WAITING; }, 0));
  // Well past the 2 s after which a first ping would be sent.
  world.run(6, 0.05);
  EXPECT_EQ(server.count("request", "HB"), 0u);
  // Without pings there is nothing to miss, so the monitor must not give up and cause a reconnect
  // either.
  EXPECT_EQ(world.connection().connectCount, 1);
}

}  // namespace
}  // namespace Tambola::testing
