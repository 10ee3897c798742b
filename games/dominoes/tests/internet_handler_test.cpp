// The heartbeat monitor: pings in real time after each connect, replies and misses, the grading
// by the five bands, the limits and the lost network.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace Dominoes::testing {
namespace {

// Counts the pings by what the scripted server reports having received, so a ping that never left
// the client cannot pass as sent.
std::size_t pings(const ServerScene& s) { return s.count("request", "HEART_BEAT"); }

TEST(DominoesHeartbeat, TheFirstPingLeavesTwoSecondsAfterTheConnectAndARepliedOneGradesGood) {
  ServerScene s({"--set", "logHeartbeats=true"});
  s.world.load();
  ASSERT_TRUE(s.firstSignUp());
  // 1.9 s stops just short of the two-second wait, so a count of 0 here and 1 after the next 0.1 s
  // pins the delay from both sides.
  s.world.advanceReal(1.9);
  EXPECT_EQ(pings(s), 0u);
  s.world.advanceReal(0.1);
  ASSERT_TRUE(s.waitForCount("request", "HEART_BEAT", 1));
  const json ping = s.events("request", "HEART_BEAT")[0];
  EXPECT_EQ(ping["data"], json({{"tovik", "123"}}));
  EXPECT_FALSE(ping["ack"].get<bool>());
  // The reply must be in before the clock moves on, or the next second would judge this ping as a
  // miss and errorCounter would be 1.
  ASSERT_TRUE(s.world.waitFor([] { return DominoesInternetHandler::isPongReceived; }));
  EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::Good);
  s.world.advanceReal(1.0);
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
  ASSERT_TRUE(s.waitForCount("request", "HEART_BEAT", 2));
}

TEST(DominoesHeartbeat, SevenMissesInARowCloseTheConnectionAndStartItAgain) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.firstSignUp());
  // Switched before the two seconds are up, so that even the first ping goes unanswered.
  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  DominoesInternetHandler& monitor = s.world.monitor();
  // This sends the first ping; there is nothing to judge yet. Each later second judges the ping
  // before it, so miss 1 is counted at three seconds.
  s.world.advanceReal(2.0);
  const NetworkLook looks[] = {NetworkLook::Normal1, NetworkLook::Normal2, NetworkLook::Bad, NetworkLook::Bad};
  for (int miss = 1; miss <= 7; ++miss) {
    SCOPED_TRACE(miss);
    s.world.advanceReal(1.0);
    EXPECT_EQ(monitor.errorCounter, miss);
    // looks has four entries, for misses 1 to 4; later misses are checked by their count alone,
    // since miss 5 would read past the end.
    if (miss <= 4) {
      EXPECT_EQ(monitor.shownLook, looks[miss - 1]);
    }
  }
  // The seventh miss is counted but the connection still stands: the restart comes with the
  // following second.
  EXPECT_EQ(s.count("connection"), 1u);
  s.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  s.world.advanceReal(1.0);
  ASSERT_TRUE(s.signUps(2));
  EXPECT_EQ(s.fromBacks(), (std::vector<bool>{false, true}));
  // The logged counters tell the cause: no slow replies and seven misses.
  EXPECT_TRUE(s.world.log.contains("badDelayCounter 0 || errorCounter 7"));
  // The new connection starts the monitor afresh.
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
}

TEST(DominoesHeartbeat, AReplyAfterMissesClearsOrLowersTheCount) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.firstSignUp());
  DominoesInternetHandler& monitor = s.world.monitor();
  // Held replies are delivered on release, unlike in the silent mode, which is what lets a reply
  // arrive after misses.
  s.command({{"cmd", "hbHold"}, {"hold", true}});
  s.world.advanceReal(2.0);
  for (int i = 0; i < 2; ++i) s.world.advanceReal(1.0);
  EXPECT_EQ(monitor.errorCounter, 2);
  // The held replies arrive: the next judgement sees one, and 2 becomes 0.
  s.command({{"cmd", "hbHold"}, {"hold", false}});
  ASSERT_TRUE(s.world.waitFor([] { return DominoesInternetHandler::isPongReceived; }));
  EXPECT_EQ(monitor.shownLook, NetworkLook::Normal2);  // not graded while misses are 1 to 4
  // Held again before the next ping, so the reply already in clears the count and the five seconds
  // after it all miss.
  s.command({{"cmd", "hbHold"}, {"hold", true}});
  s.world.advanceReal(1.0);
  EXPECT_EQ(monitor.errorCounter, 0);
  for (int i = 0; i < 5; ++i) s.world.advanceReal(1.0);
  EXPECT_EQ(monitor.errorCounter, 5);
  s.command({{"cmd", "hbHold"}, {"hold", false}});
  ASSERT_TRUE(s.world.waitFor([] { return DominoesInternetHandler::isPongReceived; }));
  s.world.advanceReal(1.0);
  // One reply takes 5 only to 4, where above it took 2 straight to 0.
  EXPECT_EQ(monitor.errorCounter, 4);
}

TEST(DominoesHeartbeat, NoNetworkAtAPingClosesAndWaitsForTheNetwork) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.firstSignUp());
  // The network goes after the sign-up but before the first ping, so it is the ping's own check
  // that finds it missing.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  s.world.advanceReal(2.0);
  DominoesInternetHandler& monitor = s.world.monitor();
  EXPECT_EQ(monitor.shownLook, NetworkLook::NoInternet);
  EXPECT_FALSE(monitor.needToCheckInternet);
  EXPECT_TRUE(s.world.connection().isApplicationPaused);
  s.world.advanceReal(0.1);
  EXPECT_TRUE(s.world.gm().noInternetPopupShown());
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.advanceReal(0.1);
  ASSERT_TRUE(s.signUps(2));
  EXPECT_EQ(s.fromBacks(), (std::vector<bool>{false, true}));
}

TEST(DominoesHeartbeat, TheBandsGradeTheNewestDelay) {
  DominoesWorld world;
  world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  world.load();
  DominoesInternetHandler& monitor = world.monitor();
  // slowAfter is badDelayCounter after one grading from 2: Good clears it, both Normal looks take
  // one off, Low and Bad add one. 900 and -5 leave both look and counter as they were.
  struct Case {
    std::int64_t delay;
    NetworkLook look;
    int slowAfter;
  };
  // Thresholds 0, 200, 400, 600, 900; starting from a slow count of 2 each time.
  const Case cases[] = {{0, NetworkLook::Good, 0},      {199, NetworkLook::Good, 0},  {200, NetworkLook::Normal1, 1},
                        {400, NetworkLook::Normal2, 1}, {600, NetworkLook::Low, 3},   {899, NetworkLook::Low, 3},
                        {900, NetworkLook::None, 2},    {901, NetworkLook::Bad, 3},   {-5, NetworkLook::None, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // Both are set back for each case, so a delay that changes nothing shows as None and 2, not as
    // the previous case's result.
    monitor.shownLook = NetworkLook::None;
    monitor.badDelayCounter = 2;
    monitor.SetInternetStatus(c.delay);
    EXPECT_EQ(monitor.shownLook, c.look);
    EXPECT_EQ(monitor.badDelayCounter, c.slowAfter);
  }
  // The two spaces before Low keep the checks apart: the "very Low" text has one space there and
  // cannot satisfy this one.
  EXPECT_TRUE(world.log.contains("  Low  Network "));
  EXPECT_TRUE(world.log.contains("  very Low  Network "));
}

}  // namespace
}  // namespace Dominoes::testing
