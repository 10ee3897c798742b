// The heartbeat against the scripted server: its pings, a silent server (missed replies up to the
// limit, then the socket closes), the grading bands (exactly P4 changes nothing), and no network.
#include <gtest/gtest.h>

#include "offline_world.h"
#include "scripted_server.h"

namespace OfflineTeenPatti::testing {
namespace {

TEST(OfflineHeartbeat, PingsAreAnsweredAndASilentServerIsLeftAfterSevenMisses) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  // The first ping after 2 s, then one a second, each answered before its judgement.
  w.run(1.9, 0.1);
  EXPECT_EQ(server.count("request", "HEART_BEAT"), 0u);
  for (std::size_t n = 1; n <= 3; ++n) {
    w.run(0.2, 0.1);
    ASSERT_TRUE(w.waitFor([&] { return InterNetHandler::isPongReceived; })) << n;
    EXPECT_EQ(w.monitor().PingCount, static_cast<int>(n));
    w.run(0.8, 0.1);
  }
  const auto pings = server.events("request", "HEART_BEAT");
  ASSERT_GE(pings.size(), 3u);
  for (const auto& p : pings) EXPECT_FALSE(p.contains("problems")) << p.dump();
  EXPECT_EQ(w.monitor().errorCounter, 0);
  EXPECT_EQ(w.monitor().heartBeatSender.data.heartBeat, "<<===== HEART_BEAT Count 3");
  EXPECT_EQ(w.monitor().timeDelayList.size(), 2u);

  // Silent from the fourth ping: seven misses are counted, the next judgement closes the socket.
  server.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  w.run(7, 0.1);
  EXPECT_EQ(w.monitor().errorCounter, 6);
  w.run(1, 0.1);
  EXPECT_EQ(w.monitor().errorCounter, 7);
  EXPECT_TRUE(w.connection().Manager.connected());
  EXPECT_TRUE(w.log.contains("<Color=red>Ping server call missing:: </Color>7 IsInternet Available: True"));
  w.run(1, 0.1);
  EXPECT_FALSE(w.connection().Manager.connected());
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
  w.run(10, 0.1);
  EXPECT_EQ(server.count("connection"), 1u);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(OfflineHeartbeat, RepliesAfterMissesAndTheBands) {
  OfflineWorld w;
  w.load();
  tolvi::gamenet::GradedHeartbeat& h = w.monitor().heartbeat;
  ASSERT_EQ(w.monitor().PongTimer, (std::vector<int>{0, 300, 600, 1000, 1500}));
  EXPECT_EQ(h.settings.clearMissedBelow, 4);
  EXPECT_EQ(h.settings.missedToGiveUp, 7);
  EXPECT_EQ(h.settings.slowToGiveUp, 7);
  struct Case {
    std::int64_t delay;
    int slowBefore, slowAfter;
  };
  const Case cases[] = {{100, 3, 0}, {400, 0, 0}, {400, 2, 2}, {700, 2, 2}, {1200, 1, 2}, {1500, 1, 1}, {1501, 1, 2}};
  for (const Case& c : cases) {
    h.slow = c.slowBefore;
    h.grade(c.delay);
    EXPECT_EQ(h.slow, c.slowAfter) << c.delay;
  }
  // With two misses a reply is kept but not graded.
  h.missed = 2;
  h.slow = 1;
  h.pingTime = w.engine.unixMillis() - 1200;
  h.replyReceived();
  EXPECT_EQ(h.slow, 1);
}

TEST(OfflineHeartbeat, NoNetworkForceClosesAndANewSceneStartsWithTheFlagsCleared) {
  ScriptedServer server;
  ASSERT_TRUE(server.started());
  OfflineWorld w(server.portText());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  // The network goes between a connection check (1 s) and a heartbeat step (3 s).
  w.run(2.5, 0.1);
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.run(0.6, 0.1);
  EXPECT_TRUE(InterNetHandler::isInternetPopupOpened);
  EXPECT_TRUE(w.monitor().isInternetDisconnected);
  EXPECT_TRUE(w.log.contains(" NO INTERNET "));
  EXPECT_EQ(w.connection().socketState, SocketState::Disconnect);
  EXPECT_FALSE(w.connection().Manager.connected());
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  // The next hand's scene pings again from a clean start.
  w.engine.scenes().load(std::string(kOfflineTeenPattiScene));
  w.frame();
  w.frame();
  EXPECT_FALSE(InterNetHandler::isInternetPopupOpened);
  EXPECT_FALSE(InterNetHandler::isPongReceived);
  ASSERT_TRUE(w.waitFor([&] { return signedUp(w); }));
  EXPECT_EQ(server.count("request", "SIGN_UP"), 2u);
}

}  // namespace
}  // namespace OfflineTeenPatti::testing
