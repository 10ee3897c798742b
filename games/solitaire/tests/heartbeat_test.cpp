// The heartbeat monitor against the scripted server: the first ping and its text, held answers
// graded by their delay, the silent server, the miss rule, and the HTTP probe mode against a real
// loopback HTTP server with its four outcomes and its limits.
#include <gtest/gtest.h>

#include "server_scene.h"
#include "tolvi/testkit/temp_folder.h"

namespace Solitaire::testing {
namespace {

// Frames of 10 ms (both clocks) until the monitor sends its next ping; false when none comes.
bool nextPing(SolitaireWorld& w) {
  const std::int64_t before = w.monitor().pingTime;
  for (int i = 0; i < 400; ++i) {
    w.engine.stepFrame(0.01);
    if (w.monitor().pingTime != before) return true;
  }
  return false;
}

TEST(SolitaireHeartbeat, TheFirstPingLeavesAfterTwoSecondsAndAnAnswerIsGraded) {
  ServerScene s({"--set", "logHeartbeats=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The connection opened at real time 0.
  ASSERT_TRUE(nextPing(s.world));
  EXPECT_NEAR(s.world.engine.realTime(), 2.0, 0.02);
  ASSERT_TRUE(s.waitForCount("request", "HEART_BEATS", 1));
  const json ping = s.events("request", "HEART_BEATS")[0];
  EXPECT_EQ(ping["data"], json({{"PlayerAlive", true}}));
  EXPECT_FALSE(ping.contains("problems")) << ping.dump();
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.monitor().timeDelayList.empty(); }));
  EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::Good);
  EXPECT_TRUE(s.world.table.has("SetNoInternetOkInteractable(true)"));
  // Judged one interval later: the answer hides the overlay.
  s.world.table.calls.clear();
  ASSERT_TRUE(nextPing(s.world));
  EXPECT_TRUE(s.world.table.has("SetReconnectionScreen(false)"));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
}

TEST(SolitaireHeartbeat, HeldAnswersAreGradedByTheirDelay) {
  ServerScene s({"--set", "logHeartbeats=true"});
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
    const std::size_t pings = s.count("request", "HEART_BEATS");
    ASSERT_TRUE(nextPing(s.world));
    // Held at the server, not still on its way there when the hold is lifted.
    ASSERT_TRUE(s.waitForCount("request", "HEART_BEATS", pings + 1));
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
  EXPECT_TRUE(s.world.log.contains("  very Low  Network "));
}

TEST(SolitaireHeartbeat, ASilentServerShowsTheOverlayAtOnceAndIsLeftEightSecondsAfterMonitoringBegan) {
  ServerScene s;
  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.world.table.calls.clear();
  std::vector<NetworkLook> looks;
  double overlay = 0, reset = 0;
  while (s.world.engine.realTime() < 8.5) {
    s.world.engine.stepFrame(0.01);
    if (looks.empty() || looks.back() != s.world.monitor().shownLook) looks.push_back(s.world.monitor().shownLook);
    if (overlay == 0 && s.world.table.has("SetReconnectionScreen(true)")) overlay = s.world.engine.realTime();
    if (reset == 0 && s.world.log.contains("ReconnectionOnSlowInternet")) reset = s.world.engine.realTime();
  }
  EXPECT_NEAR(overlay, 3.0, 0.05);  // the first missed answer
  EXPECT_NEAR(reset, 8.0, 0.1);  // each judgement falls in the 10-ms frame after it is due
  EXPECT_EQ(looks, (std::vector<NetworkLook>{NetworkLook::None, NetworkLook::Normal1, NetworkLook::Normal2, NetworkLook::Bad}));
  EXPECT_TRUE(s.world.log.contains(" Auto Reconnect badDelayCounter || 0|| errorCounter  5"));
  EXPECT_TRUE(s.world.log.contains("<Color=red>Ping server call missing:: </Color>1SocketState:: Running IsInternet Available: True"));
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);  // the new connection starts the counts afresh
}

TEST(SolitaireHeartbeat, AnAnswerInTimeClearsFewMissesAndLowersMany) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  for (const auto& [before, after] : {std::pair{3, 0}, std::pair{4, 3}}) {
    SCOPED_TRACE(before);
    ASSERT_TRUE(nextPing(s.world));
    s.world.monitor().errorCounter = before;
    const std::size_t answers = s.world.monitor().timeDelayList.size();
    const NetworkLook look = s.world.monitor().shownLook;
    ASSERT_TRUE(s.world.waitFor([&] { return Solitaire_InternetHandler::isPongReceived; }));
    // While 1 to 4 answers are missing the indicator keeps the miss look, the delay is kept all the same.
    EXPECT_EQ(s.world.monitor().shownLook, look);
    // (A late answer to the ping before may be kept as well.)
    EXPECT_GT(s.world.monitor().timeDelayList.size(), answers);
    ASSERT_TRUE(nextPing(s.world));
    EXPECT_EQ(s.world.monitor().errorCounter, after);
  }
}

TEST(SolitaireHeartbeat, NeitherModeMonitorsNothingAndBothPickTheProbe) {
  SolitaireWorld w;
  w.load(false, [](json& settings) { settings["checkInternetWithHeartBeat"] = false; });
  w.monitor().CheckInternetWithPINGPONG();
  EXPECT_TRUE(w.log.contains(" Please Select Any METHOD for Internet Checking"));
  EXPECT_FALSE(w.monitor().heartbeat.running());
  w.monitor().checkInternetWithAPI = true;
  w.monitor().checkInternetWithHeartBeat = true;
  w.monitor().CheckInternetWithPINGPONG();
  EXPECT_TRUE(w.monitor().heartbeat.settings.probe.has_value());
  // The probe's default target is the game server's own host.
  EXPECT_EQ(w.monitor().heartbeat.settings.probe->url, "https://127.0.0.1/");
}

// The outcome lines of the probes so far.
std::size_t outcomes(const SolitaireWorld& w) {
  return w.log.count(": Success ") + w.log.count(": HTTP Error: ") + w.log.count(": Connection Error Error : ");
}

// Real time on until the next probe starts, then its outcome: waited for without moving the
// clocks, or (a probe that hangs) stepped to its timeout.
bool nextProbe(SolitaireWorld& w, bool hangs) {
  const std::int64_t before = w.monitor().requestTime;
  const std::size_t done = outcomes(w);
  for (int i = 0; i < 400 && w.monitor().requestTime == before; ++i) w.engine.stepFrame(0.01);
  if (w.monitor().requestTime == before) return false;
  if (hangs) {
    for (int i = 0; i < 150 && outcomes(w) == done; ++i) w.engine.stepFrame(0.01);
  }
  return w.waitFor([&] { return outcomes(w) > done; });
}

TEST(SolitaireHeartbeat, TheProbeModeCountsItsOutcomesOverRealHttpAndPastItsLimitsOnlyStops) {
  tolvi::testkit::TempFolder files{"solitaire-probe"};
  tolvi::testkit::NodeServer http{"http/test_server.js", {"--root", files.path().string()}};
  ASSERT_TRUE(http.started());
  ServerScene s({}, true);
  s.world.load(true, [&](json& settings) {
    settings["checkInternetWithAPI"] = true;
    settings["pingUrlForInternet"] = http.url() + "/status/200";
  });
  ASSERT_TRUE(s.signedUp());
  struct Case {
    std::string url;
    bool hangs;
    const char* line;
    int missed;
    NetworkLook look;
  };
  const Case cases[] = {
      {http.url() + "/status/200", false, ": Success ", 0, NetworkLook::Good},
      {http.url() + "/status/500", false, ": HTTP Error: ", 1, NetworkLook::Good},
      {"http://127.0.0.1:1/", false, ": Connection Error Error : ", 2, NetworkLook::Normal2},
      {http.url() + "/hang", true, ": Connection Error Error : ", 3, NetworkLook::Bad},
      {http.url() + "/status/204", false, ": Success ", 0, NetworkLook::Good},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    s.world.monitor().heartbeat.settings.probe->url = c.url;
    const std::size_t lines = s.world.log.count(c.line);
    ASSERT_TRUE(nextProbe(s.world, c.hangs));
    EXPECT_EQ(s.world.log.count(c.line), lines + 1);
    EXPECT_EQ(s.world.monitor().errorCounter, c.missed);
    EXPECT_EQ(s.world.monitor().shownLook, c.look);
  }
  EXPECT_TRUE(s.world.log.contains(" <color=RED> NO Internet Connection 1  </color> Time Delay  XXXX  "));
  EXPECT_TRUE(s.world.table.has("SetReconnectionScreen(true)"));
  // Past a limit the probe stops and nothing reconnects.
  s.world.monitor().errorCounter = 5;
  for (int i = 0; i < 300 && s.world.monitor().heartbeat.running(); ++i) s.world.engine.stepFrame(0.01);
  EXPECT_FALSE(s.world.monitor().heartbeat.running());
  EXPECT_TRUE(s.world.log.contains(" Auto Reconnect badDelayCounter || 0|| errorCounter  5"));
  s.world.advanceGame(3.0);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.table.has("ResetGame()") && s.world.log.contains("ReconnectionOnSlowInternet"));
}

}  // namespace
}  // namespace Solitaire::testing
