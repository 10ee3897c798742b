// The connection against the scripted server: the URL and the handshake, when the sign-up goes
// out, what a drop shows with and without a network, a new connection replacing the old one, the
// sign-up kept until the connect, and the heartbeat's grading and rules.

#include <gtest/gtest.h>

#include "duz_heart_beat_manager.h"
#include "duz_loading_controller.h"
#include "duz_socket_handler.h"
#include "scripted_server.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

TEST(SnakesConnection, UrlRule) {
  struct Case {
    const char* host;
    const char* port;
    const char* url;
  };
  for (const Case& c : {Case{"http://127.0.0.1", "0", "http://127.0.0.1/socket.io/"}, Case{"http://127.0.0.1", "1", "http://127.0.0.1:1/socket.io/"},
                        Case{"http://127.0.0.1", "x9", "http://127.0.0.1/socket.io/"}}) {
    SnakesWorld w;
    w.config().socketDetails.hostURL = c.host;
    w.config().socketDetails.portNumber = c.port;
    w.load();
    EXPECT_EQ(w.socket().socketURL, c.url);
    // A rebuilt connection does not append the path again.
    w.socket().CreateSocket();
    EXPECT_EQ(w.socket().socketURL, c.url);
  }
  const auto options = DUZ_MARLO_TOLVI_SocketHandler::connectionSettings().options({});
  EXPECT_EQ(options.timeout, 10000);
  EXPECT_EQ(options.reconnectionAttempts, 2147483647);
  EXPECT_EQ(options.reconnectionDelay, 1000);
  EXPECT_EQ(options.reconnectionDelayMax, 5000);
  EXPECT_DOUBLE_EQ(options.randomizationFactor, 0.5);
  EXPECT_TRUE(options.reconnection);
  EXPECT_EQ(options.transports, std::vector<tolvi::socketio::Transport>{tolvi::socketio::Transport::WebSocket});
}

TEST(SnakesConnection, TheFirstConnectSignsUpOnce) {
  ScriptedServer server(fastTable({"--signup", "never"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  EXPECT_EQ(w.gm().loadingController->statusText->text(), "Please Wait...");
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  EXPECT_EQ(w.socket().socketState, SocketState::Connect);
  EXPECT_TRUE(w.gm().loadingController->open()) << "a sign-up waits for its answer";
  EXPECT_EQ(server.lines("connection").front()["auth"], (json{{"token", kAccessToken}}));
  // Another connect event without a drop closes the loading screen and sends nothing.
  w.socket().socketManager.on_connect();
  EXPECT_FALSE(w.gm().loadingController->open());
  w.run(0.5);
  EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
  // Any message makes the connection Running.
  server.node.send(json{{"cmd", "push"}, {"message", {{"en", "SIGNUP"}, {"Data", {{"userId", kUserId}}}}}}.dump());
  ASSERT_TRUE(w.waitFor([&] { return w.socket().socketState == SocketState::Running; }));
  EXPECT_EQ(w.gm().userDetail.userId, kUserId);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(SnakesConnection, DropsWithAndWithoutANetwork) {
  ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("TURN_INFO") == 1; }));

  // With a network: "Reconnecting...", then the client's own reconnection signs up and rejoins.
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.socket().socketState == SocketState::Disconnect; }));
  EXPECT_EQ(w.gm().loadingController->statusText->text(), "Reconnecting...");
  EXPECT_TRUE(w.gm().loadingController->open());
  EXPECT_FALSE(w.gm().noInternetPanel->activeSelf());
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("REJOIN_TABLE") == 1 && !w.rejoin().isDisconnected; }));
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  EXPECT_FALSE(w.gm().loadingController->open());

  // Without one: the no-internet panel and level 4, no loading screen.
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.socket().socketState == SocketState::Disconnect; }));
  EXPECT_TRUE(w.gm().noInternetPanel->activeSelf());
  EXPECT_FALSE(w.gm().loadingController->open());
  EXPECT_TRUE(w.gm().netWorkImages.closeImage->activeSelf());
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("REJOIN_TABLE") == 2 && !w.gm().noInternetPanel->activeSelf(); }));
}

TEST(SnakesConnection, ANewConnectionClosesTheOldOne) {
  ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1 && w.socket().socketManager.connected(); }));
  // Opening again while the manager is connected, or connecting, does nothing.
  w.socket().ConnectSocket();
  w.run(0.5);
  EXPECT_EQ(server.count("connection"), 1u);

  // A new connection: the old socket disconnects (its handler runs then), and none of its
  // callbacks run afterwards; the new one signs up after the drop.
  w.socket().CreateSocket();
  EXPECT_EQ(w.socket().socketState, SocketState::None);
  w.socket().ConnectSocket();
  ASSERT_TRUE(w.waitFor([&] { return server.count("connection") == 2 && server.requestCount("SIGNUP") == 2; }));
  w.run(1);
  EXPECT_EQ(server.count("connection"), 2u);
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
}

TEST(SnakesConnection, ASignUpBeforeTheConnectWaitsForIt) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  // The first connection is refused, so the pick surely comes before the connect.
  EXPECT_TRUE(server.command({{"cmd", "reject"}, {"count", 1}}).value("ok", false));
  SnakesWorld w(server.port());
  w.store.setInt("FTUE", 1);
  w.load([](json& s) { s["gameRunOnSDK"] = false; });
  ASSERT_TRUE(w.gm().playerCountSelectionScreen->activeSelf());
  ASSERT_TRUE(w.waitFor([&] { return server.count("rejected") == 1; }));
  ASSERT_FALSE(w.socket().socketManager.connected());
  ASSERT_TRUE(w.driver.tap("DUZ/PlayerCountSelection/TwoPlayers"));
  EXPECT_TRUE(w.socket().pendingSignUp());
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  w.run(1);
  ASSERT_EQ(server.requestCount("SIGNUP"), 1u);
  const json data = server.requests("SIGNUP").front()["data"];
  EXPECT_EQ(data["playerCount"], 2);
  EXPECT_EQ(data["userId"], tolvi::testkit::kTestDeviceId);
  EXPECT_TRUE(server.lines("connection").front()["auth"].empty()) << "developer mode sends no auth object";
  EXPECT_TRUE(server.problems().empty());
}

TEST(SnakesConnection, NoSignUpAfterTheResultOrAnAlert) {
  for (GameProgressStatus status : {GameProgressStatus::WINNINGSCREEN, GameProgressStatus::KICKOUT}) {
    SCOPED_TRACE(static_cast<int>(status));
    ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000"}));
    ASSERT_TRUE(server.node.started());
    SnakesWorld w(server.port());
    w.load();
    ASSERT_TRUE(w.waitFor([&] { return server.sentCount("TURN_INFO") == 1; }));
    w.gm().gameProgressStatus = status;
    w.engine.background();
    w.frame();
    ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
    EXPECT_EQ(w.gm().loadingController->statusText->text(), "Reconnecting...");
    w.engine.foreground();
    ASSERT_TRUE(w.waitFor([&] { return server.count("connection") == 2; }));
    w.run(1);
    EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
  }
}

TEST(SnakesHeartbeat, GradesByTheScenesThresholds) {
  SnakesWorld w;
  w.load();
  auto& heartbeat = *w.gm().heartBeatManager;
  heartbeat.CheckInternetWithPINGPONG();
  auto bars = [&] {
    int hidden = 0;
    for (auto* bar : w.gm().netWorkImages.netWorkImages) hidden += !bar->activeSelf();
    return hidden;
  };
  // t0..t3 are 0, 200, 400, 600: the bounds t1..t3 themselves grade nothing.
  struct Case {
    int delay;
    int level;  // -1: not graded
    int slow;   // the slow count after, from 2
  };
  const Case cases[] = {{150, 0, 1}, {200, -1, 2}, {201, 1, 1}, {400, -1, 2}, {401, 2, 3}, {600, -1, 2}, {601, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    w.gm().ShowNetwork(5);
    heartbeat.badDelayCounter = 2;
    heartbeat.errorCounter = 0;
    heartbeat.pingTime = w.engine.unixMillis() - c.delay;
    heartbeat.OnReceiveHB();
    EXPECT_EQ(bars(), c.level < 0 ? 4 : c.level);
    EXPECT_EQ(heartbeat.badDelayCounter, c.slow);
  }
  // While replies are missing (1 to 5 misses) a reply is not graded.
  heartbeat.errorCounter = 3;
  w.gm().ShowNetwork(3);
  heartbeat.pingTime = w.engine.unixMillis() - 100;
  heartbeat.OnReceiveHB();
  EXPECT_EQ(bars(), 3);
}

TEST(SnakesHeartbeat, PingsEverySecondAfterTwo) {
  ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000", "--heartbeat", "silent"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.load();
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return w.socket().socketManager.connected(); }, std::chrono::seconds(10), 0));
  // The monitor started with the connection: its first ping 2 s later, then one a second.
  auto& heartbeat = *w.gm().heartBeatManager;
  const double started = w.engine.realTime();
  w.engine.stepFrame(1.9 - (w.engine.realTime() - started));
  EXPECT_EQ(heartbeat.heartbeat.pings, 0);
  w.engine.stepFrame(0.2);
  EXPECT_EQ(heartbeat.heartbeat.pings, 1);
  w.engine.stepFrame(1.0);
  EXPECT_EQ(heartbeat.heartbeat.pings, 2);
  // A reply after three misses takes the count to 0; after five it goes down by one.
  heartbeat.errorCounter = 3;
  heartbeat.OnReceiveHB();
  w.engine.stepFrame(1.0);
  EXPECT_EQ(heartbeat.errorCounter, 0);
  heartbeat.errorCounter = 5;
  w.engine.stepFrame(0.5);
  heartbeat.OnReceiveHB();
  w.engine.stepFrame(0.5);
  EXPECT_EQ(heartbeat.errorCounter, 4);
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return server.requestCount("HEART_BEAT") >= 4; }, std::chrono::seconds(10), 0));
  EXPECT_TRUE(server.problems().empty());
  EXPECT_EQ(w.log.count("SendEventData || HEART_BEAT"), 0u) << "heartbeats are not written to the log";
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
