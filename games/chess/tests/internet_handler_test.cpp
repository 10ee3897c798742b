// The heartbeat monitor against the scripted server: the fixed first wait, the three kinds of
// reply, the grading of held replies by their delay, the silent server, the miss rule, and the
// HTTP probe mode with its outcomes and its limits.
#include <gtest/gtest.h>

#include "server_scene.h"
#include "tolvi/http/stub_transport.h"

namespace Quick_Classic::testing {
namespace {

// Frames of 10 ms (both clocks) until the monitor sends its next ping; the real time it took.
std::optional<double> nextPing(ChessWorld& w) {
  const std::int64_t before = w.monitor().pingTime;
  const double start = w.engine.realTime();
  for (int i = 0; i < 400; ++i) {
    w.engine.stepFrame(0.01);
    if (w.monitor().pingTime != before) return w.engine.realTime() - start;
  }
  return std::nullopt;
}

TEST(ChessHeartbeat, TheFirstPingLeavesAfterTwoSecondsWhateverTheHttpDelayAndAReplyIsGraded) {
  ServerScene s;
  s.world.load(true, [](json& settings) { settings["firstRequestDelay"] = 5; });
  ASSERT_TRUE(s.signedUp());
  // The connection opened at real time 0.
  ASSERT_TRUE(nextPing(s.world));
  EXPECT_NEAR(s.world.engine.realTime(), 2.0, 0.02);
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.monitor().timeDelayList.empty(); }));
  EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::Good);
  EXPECT_TRUE(s.world.table.has("SetNoInternetOkInteractable(true)"));
  // Judged after the interval: the reply hides the loading panel.
  s.world.table.calls.clear();
  ASSERT_TRUE(nextPing(s.world));
  EXPECT_TRUE(s.world.table.has("SetPreloaderPanel(false)"));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
}

TEST(ChessHeartbeat, AnAcknowledgementOrTheServerEventCountsAsAReplyWithoutGrading) {
  for (const char* mode : {"ack", "event"}) {
    SCOPED_TRACE(mode);
    ServerScene s;
    s.command({{"cmd", "set"}, {"hbReply", mode}});
    s.world.load();
    ASSERT_TRUE(s.signedUp());
    for (int ping = 0; ping < 3; ++ping) {
      ASSERT_TRUE(nextPing(s.world));
      ASSERT_TRUE(s.world.waitFor([] { return Chess_InternetHandler::IsPongReceived; }));
    }
    ASSERT_TRUE(nextPing(s.world));
    EXPECT_EQ(s.world.monitor().errorCounter, 0);
    EXPECT_TRUE(s.world.monitor().timeDelayList.empty());
    EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::None);
    EXPECT_EQ(s.world.connection().socketState, std::string(mode) == "event" ? SocketState::Running : SocketState::Open);
  }
}

TEST(ChessHeartbeat, HeldRepliesAreGradedByTheirDelay) {
  ServerScene s;
  s.command({{"cmd", "hbHold"}, {"hold", true}});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  struct Case {
    double delay;
    NetworkLook look;
    int slowAfter;
  };
  // From a slow count of 2: the middle bands lower it, the slow bands raise it, the fastest clears it.
  s.world.monitor().badDelayCounter = 2;
  const Case cases[] = {{0.30, NetworkLook::Normal1, 1}, {0.45, NetworkLook::Normal2, 0}, {0.65, NetworkLook::Low, 1},
                        {0.95, NetworkLook::Bad, 2},     {0.10, NetworkLook::Good, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    ASSERT_TRUE(nextPing(s.world));
    s.world.engine.stepFrame(c.delay);
    const std::int64_t before = s.world.monitor().pongTime;
    s.command({{"cmd", "hbHold"}, {"hold", false}});
    s.command({{"cmd", "hbHold"}, {"hold", true}});
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.monitor().pongTime != before; }));
    EXPECT_EQ(s.world.monitor().timeDelay, static_cast<std::int64_t>(c.delay * 1000 + 0.5));
    EXPECT_EQ(s.world.monitor().shownLook, c.look);
    EXPECT_EQ(s.world.monitor().badDelayCounter, c.slowAfter);
    EXPECT_LE(s.world.monitor().timeDelayList.size(), 2u);
  }
}

TEST(ChessHeartbeat, ASilentServerIsLeftSevenSecondsAfterTheFirstMissedPing) {
  ServerScene s;
  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  ASSERT_TRUE(nextPing(s.world));
  const double firstPing = s.world.engine.realTime();
  s.world.table.calls.clear();
  std::vector<NetworkLook> looks;
  double reset = 0;
  while (s.world.engine.realTime() - firstPing < 8) {
    s.world.engine.stepFrame(0.01);
    if (looks.empty() || looks.back() != s.world.monitor().shownLook) looks.push_back(s.world.monitor().shownLook);
    if (reset == 0 && s.world.table.has("ResetGame()")) reset = s.world.engine.realTime() - firstPing;
  }
  EXPECT_NEAR(reset, 7.0, 0.1);
  EXPECT_EQ(looks, (std::vector<NetworkLook>{NetworkLook::None, NetworkLook::Normal1, NetworkLook::Normal2, NetworkLook::Bad}));
  EXPECT_TRUE(s.world.table.has("SetPreloaderPanel(true)"));
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);  // the new connection starts the counts afresh
}

TEST(ChessHeartbeat, AReplyInTimeClearsFewMissesAndLowersMany) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  for (const auto& [missed, left] : {std::pair{3, 0}, std::pair{5, 4}}) {
    const int before = missed, after = left;  // a lambda below captures them: plain variables, not bindings
    SCOPED_TRACE(before);
    ASSERT_TRUE(nextPing(s.world));
    s.world.monitor().errorCounter = before;
    const std::size_t replies = s.world.monitor().timeDelayList.size();
    const NetworkLook look = s.world.monitor().shownLook;
    // The acknowledgement and the reply message arrive apart: wait for both.
    ASSERT_TRUE(s.world.waitFor([&] {
      return Chess_InternetHandler::IsPongReceived && (before > 4 || s.world.monitor().timeDelayList.size() > replies);
    }));
    if (before <= 4) {
      // While 1 to 4 replies are missing the indicator keeps the miss look.
      EXPECT_EQ(s.world.monitor().shownLook, look);
      EXPECT_EQ(s.world.monitor().timeDelayList.size(), replies + 1);
    }
    ASSERT_TRUE(nextPing(s.world));
    EXPECT_EQ(s.world.monitor().errorCounter, after);
  }
}

TEST(ChessHeartbeat, TheProbeModeCountsItsOutcomesAndPastItsLimitsReconnects) {
  ServerScene s;
  const std::string ping = "https://ping.chess.test/";
  s.world.scope.stub->route(ping, tolvi::http::Route::text(204, ""));
  s.world.load(true, [&](json& settings) {
    settings["checkInternetWithAPI"] = true;
    settings["pingUrlForInternet"] = ping;
    settings["firstRequestDelay"] = 3;
  });
  ASSERT_TRUE(s.signedUp());
  Chess_InternetHandler& m = s.world.monitor();
  const auto probes = [&] { return s.world.scope.stub->count(ping); };
  const auto stepUntilProbe = [&](std::size_t n) {
    for (int i = 0; i < 100 && probes() < n; ++i) s.world.engine.stepFrame(0.05);
    return probes() >= n;
  };
  ASSERT_TRUE(stepUntilProbe(1));
  EXPECT_NEAR(s.world.engine.realTime(), 3.0, 0.3);
  s.world.engine.stepFrame(0.05);
  EXPECT_EQ(m.errorCounter, 0);
  EXPECT_EQ(m.shownLook, NetworkLook::Good);
  // A connection error is a miss with its look; an HTTP error a miss without one.
  s.world.scope.stub->route(ping, tolvi::http::Route::failing("refused"));
  ASSERT_TRUE(stepUntilProbe(2));
  s.world.engine.stepFrame(0.05);
  EXPECT_EQ(m.errorCounter, 1);
  EXPECT_EQ(m.shownLook, NetworkLook::Normal1);
  s.world.scope.stub->route(ping, tolvi::http::Route::text(500, ""));
  ASSERT_TRUE(stepUntilProbe(3));
  s.world.engine.stepFrame(0.05);
  EXPECT_EQ(m.errorCounter, 2);
  EXPECT_EQ(m.shownLook, NetworkLook::Normal1);
  // Past seven misses the connection is closed and opened again, as in the heartbeat mode.
  s.world.scope.stub->route(ping, tolvi::http::Route::failing("refused"));
  s.world.table.calls.clear();
  for (int i = 0; i < 400 && !s.world.table.has("ResetGame()"); ++i) s.world.engine.stepFrame(0.05);
  EXPECT_TRUE(s.world.table.has("ResetGame()"));
  EXPECT_EQ(probes(), 8u);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
}

// The bands on their own, p0..p4 = 100, 200, 400, 600, 900.
TEST(ChessHeartbeat, TheBandsAndTheirGaps) {
  ChessWorld w;
  w.load(false);
  Chess_InternetHandler& m = w.monitor();
  m.pongTimer = {100, 200, 400, 600, 900};
  struct Case {
    std::int64_t delay;
    int slowBefore;
    NetworkLook look;
    int slowAfter;
  };
  const Case cases[] = {
      {150, 3, NetworkLook::Good, 0},    {200, 2, NetworkLook::Normal1, 1}, {399, 0, NetworkLook::Normal1, 0},
      {400, 1, NetworkLook::Normal2, 0}, {600, 0, NetworkLook::Low, 1},     {899, 1, NetworkLook::Low, 2},
      {901, 1, NetworkLook::Bad, 2},     {900, 4, NetworkLook::None, 4},    {99, 4, NetworkLook::None, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    m.shownLook = NetworkLook::None;
    m.badDelayCounter = c.slowBefore;
    m.SetInternetStatus(c.delay);
    EXPECT_EQ(m.shownLook, c.look);
    EXPECT_EQ(m.badDelayCounter, c.slowAfter);
  }
}

}  // namespace
}  // namespace Quick_Classic::testing
