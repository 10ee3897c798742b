// The heartbeat monitor: latency bands, the missed and slow counts with their limits, the
// no-internet state and the reachability probe, all in real time.
#include <gtest/gtest.h>

#include "call_break_world.h"

namespace MarloGamesCallBreak::testing {
namespace {

using Indicator = NetworkIndicator;

// Drives the connection monitor by setting its counts by hand and stepping the engine. A reply's
// delay is graded against PongTimer, which picks the indicator and moves badDelayCounter, while
// missing replies move errorCounter; either count can lead to a new connection. The heartbeat
// sends its first ping after 2 s, and a step 1 s later judges the reply and pings again. The probe
// tests use a web request in place of the ping, and its failures go into the same errorCounter.
TEST(CallBreakHeartbeat, DelaysAreGradedIntoFiveBands) {
  struct Case {
    std::int64_t delay;
    int slowBefore;
    Indicator shown;
    // Good sets the slow count to 0, the two Normal bands take one off but never go below 0, and
    // Low and Bad add one. From 3, a delay of 400 ms gives 2 and one of 600 ms gives 4. A band's
    // lower bound belongs to it: 199 is still Good, 200 is Normal1.
    int slowAfter;
    const char* log;
  };
  // Thresholds P0..P4 = 100, 200, 400, 600, 900 ms.
  const Case cases[] = {
      {50, 3, Indicator::None, 3, nullptr},  // below P0: nothing changes
      {100, 3, Indicator::Good, 0, nullptr},
      {199, 2, Indicator::Good, 0, nullptr},
      {200, 3, Indicator::Normal1, 2, nullptr},
      {399, 0, Indicator::Normal1, 0, nullptr},
      {400, 3, Indicator::Normal2, 2, " very Avarage Network "},
      {599, 0, Indicator::Normal2, 0, " very Avarage Network "},
      {600, 3, Indicator::Low, 4, "  Low  Network "},
      {899, 0, Indicator::Low, 1, "  Low  Network "},
      {900, 3, Indicator::None, 3, nullptr},  // exactly P4: nothing changes
      {901, 3, Indicator::Bad, 4, "  very Low  Network "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // A new world for each case starts from Indicator::None, so None afterwards means that the
    // delay did not touch the picture.
    CallBreakWorld world;
    world.load(false);
    CallBreak_InternetHandler& monitor = world.monitor();
    monitor.PongTimer = {100, 200, 400, 600, 900};
    monitor.badDelayCounter = c.slowBefore;
    // Cleared so that the counts below cover the grading alone; a band without a message has to
    // leave the log empty.
    world.log.clear();
    monitor.SetInternetStatus(c.delay);
    EXPECT_EQ(monitor.shownIndicator, c.shown);
    EXPECT_EQ(monitor.badDelayCounter, c.slowAfter);
    if (c.log) {
      EXPECT_EQ(world.log.count(c.log), 1u);
    } else {
      EXPECT_EQ(world.log.texts().size(), 0u);
    }
  }
}

TEST(CallBreakHeartbeat, IndicatorOnMissesAndWhichDelayIsGraded) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_InternetHandler& monitor = world.monitor();
  // The order matters: 5 and 0 come after 4, so the Bad expected for them is the picture that 4
  // left behind and not one of their own.
  const std::pair<int, Indicator> misses[] = {{1, Indicator::Normal1}, {2, Indicator::Normal2}, {3, Indicator::Bad},
                                              {4, Indicator::Bad},     {5, Indicator::Bad},     {0, Indicator::Bad}};
  for (auto [n, shown] : misses) {
    SCOPED_TRACE(n);
    monitor.SetNetWorkIndiCatorOnError(n);
    EXPECT_EQ(monitor.shownIndicator, shown);  // 5 and 0 keep the picture and are only logged
  }
  EXPECT_EQ(world.log.count(" Internet Error Counter 5"), 1u);
  EXPECT_EQ(world.log.count(" Internet Error Counter 0"), 1u);

  // While one to four replies are missing the miss picture holds; otherwise the newest of the
  // last two delays is graded.
  monitor.shownIndicator = Indicator::None;
  monitor.timeDelayList = {950, 150, 450};
  monitor.errorCounter = 2;
  monitor.InternetstatusShow();
  EXPECT_EQ(monitor.shownIndicator, Indicator::None);
  EXPECT_EQ(monitor.timeDelayList.size(), 3u);
  // With no reply missing, the list is cut to its last two delays, 150 and 450, and the newest,
  // 450, gives Normal2. With two missing, as above, the list is not even shortened.
  monitor.errorCounter = 0;
  monitor.InternetstatusShow();
  EXPECT_EQ(monitor.timeDelayList, (std::vector<std::int64_t>{150, 450}));
  EXPECT_EQ(monitor.shownIndicator, Indicator::Normal2);
  // Thresholds the scene left out: nothing is graded, and the log says so.
  monitor.PongTimer = {100, 200};
  // 150 lies between the two thresholds that are there, yet a list of fewer than five grades
  // nothing.
  monitor.SetInternetStatus(150);
  EXPECT_TRUE(world.log.contains("PongTimer needs five thresholds; delay 150 ms not graded"));
}

TEST(CallBreakHeartbeat, JudgeStepCountsMissesAndRepliesInRealTime) {
  struct Case {
    int missedBefore;
    bool replied;
    int missedAfter;
  };
  // A reply clears a count of 3 but takes only one off a count of 5, and a miss adds one. Going
  // from 6 to 7 still sends the next ping, so reaching 7 does not ask for a new connection within
  // the same step.
  const Case cases[] = {{3, true, 0}, {5, true, 4}, {0, false, 1}, {6, false, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missedBefore);
    CallBreakWorld world;
    world.load(false);
    world.engine.setTimeScale(0);  // game time stands; the heartbeat goes on
    CallBreak_InternetHandler& monitor = world.monitor();
    monitor.CheckInternetWithPINGPONG();
    // 1.99 s and then 0.01 s bracket the first wait of 2 s; a pingTime of 0 means that no ping has
    // gone out.
    world.engine.stepFrame(1.99);
    EXPECT_EQ(monitor.pingTime, 0);
    world.engine.stepFrame(0.01);
    EXPECT_EQ(monitor.pingTime, world.engine.unixMillis());
    EXPECT_FALSE(CallBreak_InternetHandler::isPongReceived);
    monitor.errorCounter = c.missedBefore;
    // Set after the ping, which leaves isPongReceived false, and before the step that judges it 1
    // s later. Set any earlier, the reply would be lost.
    CallBreak_InternetHandler::isPongReceived = c.replied;
    world.engine.stepFrame(1.0);
    EXPECT_EQ(monitor.errorCounter, c.missedAfter);
    EXPECT_EQ(monitor.pingTime, world.engine.unixMillis());  // the next ping went out at once
  }
}

TEST(CallBreakHeartbeat, PastItsLimitsTheMonitorAsksForANewConnection) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_InternetHandler& monitor = world.monitor();
  monitor.CheckInternetWithPINGPONG();
  world.engine.stepFrame(2.0);
  // Set once the first ping is out, so the step at 3 s is the one that finds the count at its
  // limit.
  monitor.badDelayCounter = 7;
  world.engine.stepFrame(1.0);
  EXPECT_TRUE(world.log.contains(" Auto Reconnect badDelayCounter || 7|| errorCounter  "));
  EXPECT_TRUE(world.log.contains(" CallBreak_SocketConnection || Reconnection Due to Slow Internet  "));
  // The new connection restarts the monitor with zero counts.
  EXPECT_EQ(monitor.badDelayCounter, 0);
  EXPECT_TRUE(monitor.needToCheckInternet);
}

TEST(CallBreakHeartbeat, NoChosenCheckRunsNothing) {
  CallBreakWorld world;
  // With the heartbeat switched off, no way of checking is chosen, so the call only logs a
  // message.
  world.load(false, [](nlohmann::json& s) { s["checkInternetWithHeartBeat"] = false; });
  world.monitor().CheckInternetWithPINGPONG();
  EXPECT_TRUE(world.log.contains(" Please Select Any METHOD for Internet Checking"));
  // Well past the 2 s after which a running heartbeat would have sent its first ping.
  world.engine.stepFrame(5.0);
  EXPECT_EQ(world.monitor().pingTime, 0);
}

TEST(CallBreakHeartbeat, NoNetworkShowsTheNoInternetStateOnce) {
  CallBreakWorld world;
  world.load(false);
  CallBreak_InternetHandler& monitor = world.monitor();
  monitor.CheckInternetWithPINGPONG();
  // Taken away after the check has started, so it is the step at 2 s that finds no network, not
  // the start itself.
  world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  // Leaves only the calls that the lost network causes, which the exact counts below rely on.
  world.table.calls.clear();
  world.engine.stepFrame(2.0);
  EXPECT_FALSE(monitor.needToCheckInternet);
  EXPECT_TRUE(CallBreak_InternetHandler::isInternetPopupOpened);
  EXPECT_TRUE(monitor.isInternetDisconnected);
  EXPECT_EQ(monitor.shownIndicator, Indicator::NoInternet);
  EXPECT_EQ(world.table.count("OpenOfflineCommonPopup(NoInternet, none)"), 1u);
  EXPECT_EQ(world.table.count("Close_Score_Board(0)"), 2u);  // the monitor's, then the table reset's
  EXPECT_TRUE(world.table.has("ResetAllUserDetailsWhenAppBackground()"));
  EXPECT_EQ(world.connection().socketState, CallBreak_Socketmanager::SocketState::Disconnect);
  // The popup is already open, so a second call must not open another: the count stays at 1.
  monitor.Show_Nointernetpopup();
  EXPECT_EQ(world.table.count("OpenOfflineCommonPopup(NoInternet, none)"), 1u);
  // Closing undoes the whole state: the popup flag and the disconnected flag are cleared, and
  // needToCheckInternet is set again so that checks may run.
  monitor.Close_Nointernetpopup();
  EXPECT_TRUE(monitor.needToCheckInternet);
  EXPECT_FALSE(CallBreak_InternetHandler::isInternetPopupOpened);
  EXPECT_FALSE(monitor.isInternetDisconnected);
  EXPECT_TRUE(world.table.has("CloseOfflineCommomPopup()"));
}

TEST(CallBreakHeartbeat, ADisconnectStopsTheChecks) {
  CallBreakWorld world;
  world.load(false);
  world.monitor().CheckInternetWithPINGPONG();
  // Clearing the flag does not cancel the wait already running. The step at 2 s reads it, logs
  // that no check is needed and sends no ping.
  world.monitor().needToCheckInternet = false;
  world.engine.stepFrame(2.0);
  EXPECT_TRUE(world.log.contains(" NO Need to Check Connection || needToCheckInternet => False"));
  EXPECT_EQ(world.monitor().pingTime, 0);
}

TEST(CallBreakReachabilityProbe, ProbesTheSettingsTargetAndCountsFailures) {
  struct Case {
    const char* name;
    tolvi::http::Route route;
    int missed;
    Indicator shown;
    const char* log;
  };
  // An answer is graded by the time it took, so 0.1 s shows Good and 0.5 s shows Normal2. A
  // refused connection and a 503 each count as one miss, but only the refused one changes the
  // picture, to the Normal1 of a first miss.
  const Case cases[] = {
      {"quick answer", tolvi::http::Route::text(200, "pong", 0.1), 0, Indicator::Good, nullptr},
      {"slow answer", tolvi::http::Route::text(200, "pong", 0.5), 0, Indicator::Normal2, " very Avarage Network "},
      {"refused", tolvi::http::Route::failing("refused"), 1, Indicator::Normal1, ": Connection Error Error : "},
      {"server error", tolvi::http::Route::text(503, "busy"), 1, Indicator::None, ": HTTP Error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallBreakWorld world;
    world.load(false, [](nlohmann::json& s) {
      s["checkInternetWithAPI"] = true;
      s["pingUrlForInternet"] = "https://ping.test/";
    });
    world.stub->route("https://ping.test/", c.route);
    CallBreak_InternetHandler& monitor = world.monitor();
    monitor.CheckInternetWithPINGPONG();
    // The probe leaves at 2 s, so 2.7 s leaves room for the 0.5 s answer and ends before a second
    // probe would go out.
    tolvi::testkit::runFor(world.engine, 2.7, 0.05);
    EXPECT_EQ(world.stub->count("https://ping.test/"), 1u);
    EXPECT_EQ(monitor.errorCounter, c.missed);
    EXPECT_EQ(monitor.shownIndicator, c.shown);
    if (c.log) {
      EXPECT_TRUE(world.log.contains(c.log));
    }
  }
}

TEST(CallBreakReachabilityProbe, FailingProbesEndInANewConnection) {
  CallBreakWorld world;
  world.load(false, [](nlohmann::json& s) { s["checkInternetWithAPI"] = true; });
  // No ping URL in the settings: the game server's own host.
  EXPECT_EQ(world.monitor().pingUrlForInternet, "https://127.0.0.1/");
  // The route must be in place before the check starts, as each probe of this host has to fail for
  // the count to climb.
  world.stub->route("https://127.0.0.1/", tolvi::http::Route::failing("refused"));
  world.monitor().CheckInternetWithPINGPONG();
  // A failed probe about every second from 2 s on; the limit is seen before the eighth.
  while (world.monitor().errorCounter < 7 && world.engine.realTime() < 20) world.engine.stepFrame(0.05);
  // The loop above also ends at 20 s of real time, so a count that stops rising fails here and
  // does not hang the test.
  EXPECT_EQ(world.monitor().errorCounter, 7);
  // A count of 7 alone has not caused a new connection yet. The next round, which falls within the
  // 1.2 s below, finds the 7 and reconnects in place of an eighth probe, so the stub's count stays
  // at 7.
  EXPECT_FALSE(world.log.contains(" Auto Reconnect badDelayCounter"));
  tolvi::testkit::runFor(world.engine, 1.2, 0.05);
  EXPECT_TRUE(world.log.contains(" Auto Reconnect badDelayCounter || 0|| errorCounter  7"));
  EXPECT_EQ(world.stub->count("https://127.0.0.1/"), 7u);
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
