// The heartbeat monitor against the scripted server, on the manual real clock: pings, replies and
// grades, a silent server past the limit, the miss looks, and no network.
#include <gtest/gtest.h>

#include "server_scene.h"

namespace PoolRummy::testing {
namespace {

// Real time forward in small frames (game time stands) until `done`.
bool realUntil(RummyWorld& w, const std::function<bool()>& done, double limitSeconds) {
  w.engine.setTimeScale(0);
  bool ok = false;
  for (double t = 0; t < limitSeconds && !(ok = done()); t += 0.05) {
    w.engine.stepFrame(0.05);
    tolvi::testkit::runUntil(w.engine, [] { return false; }, std::chrono::milliseconds(3), 0);
  }
  w.engine.setTimeScale(1);
  return ok || done();
}

TEST(PoolRummyHeartbeat, PingsStartTwoSecondsAfterTheAttemptAndRepliesAreGraded) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  ASSERT_TRUE(realUntil(s.world, [&] { return s.world.monitor().PingCount == 1; }, 3));
  EXPECT_NEAR(s.world.engine.realTime(), 2.0, 0.1);
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.monitor().timeDelayList.empty(); }));
  EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::Good);
  EXPECT_TRUE(s.world.table.has("SetNetworkLook(0)"));
  ASSERT_TRUE(realUntil(s.world, [&] { return s.world.monitor().PingCount == 3; }, 3));
  EXPECT_EQ(s.world.monitor().errorCounter, 0);
  // The heartbeat request is never logged, on either side.
  EXPECT_EQ(s.world.log.count("HEART_BEAT"), 0u);
}

TEST(PoolRummyHeartbeat, ASilentServerIsDroppedAfterItsSeventhMissAndRebuilt) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  std::vector<std::optional<NetworkLook>> looks;
  int seen = 0;
  ASSERT_TRUE(realUntil(s.world, [&] {
    if (s.world.monitor().errorCounter != seen) {
      seen = s.world.monitor().errorCounter;
      looks.push_back(s.world.monitor().shownLook);
    }
    return s.world.connection().socketState == SocketState::Disconnect;
  }, 14));
  EXPECT_EQ(seen, 7);
  ASSERT_GE(looks.size(), 4u);
  EXPECT_EQ(looks[0], NetworkLook::Normal1);
  EXPECT_EQ(looks[1], NetworkLook::Normal2);
  EXPECT_EQ(looks[2], NetworkLook::Bad);
  EXPECT_EQ(looks[3], NetworkLook::Bad);
  EXPECT_TRUE(s.world.log.contains(" Internet Error Counter 5"));
  EXPECT_TRUE(s.world.log.contains(" Auto Reconnect badDelayCounter || 0|| errorCounter  7"));
  EXPECT_TRUE(s.world.table.has("SetLoaderExtra(true)"));
  EXPECT_FALSE(s.world.monitor().needToCheckInternet);
  // The reconnect watchdog's next tick rebuilds the connection.
  s.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  s.world.advanceGame(4);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
}

TEST(PoolRummyHeartbeat, WithoutANetworkTheConnectionClosesAndThePanelShowsOnce) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  ASSERT_TRUE(realUntil(s.world, [&] { return PoolRummy_InterNetHandler::isInternetPopupOpened; }, 4));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  EXPECT_EQ(s.world.table.count("SetInternetGonePanel(true)"), 1u);
  EXPECT_EQ(s.world.monitor().shownLook, NetworkLook::NoInternet);
  // The watchdog's tick without a network keeps the panel and opens nothing.
  s.world.advanceGame(4);
  EXPECT_EQ(s.count("connection"), 1u);
  s.world.device.setReachabilityOverride(std::nullopt);
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.advanceGame(4);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
}

}  // namespace
}  // namespace PoolRummy::testing
