// The heartbeat and the watchdog: the first ping 1 s after CONNECTION_SUCCESS with number 1, the
// replies graded into the bands, a reply's "Nid" as a number or a text, an older ping's reply, a
// silent server closed after MaxPingCounter + 1 checks and reconnected, HEART_BEAT_CLIENT.

#include <gtest/gtest.h>

#include "scripted_server.h"
#include "tolvi/core/text_format.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;

tolvi::json::Value reply(const json& nid) {
  return *tolvi::json::Value::parse(json{{"en", "HEART_BEAT"}, {"data", {{"Nid", nid}}}}.dump());
}

TEST(LudoHeartbeat, TheFirstPingIsNumberOneAndItsReplyClearsTheCount) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(settle(w, [&] { return w.state() == SocketState::Connect; }));
  w.run(0.95);
  EXPECT_EQ(server.requestCount("HEART_BEAT"), 0u);
  w.run(0.1);
  ASSERT_TRUE(settle(w, [&] { return server.requestCount("HEART_BEAT") == 1; }));
  EXPECT_EQ(server.requests("HEART_BEAT").front()["data"]["data"]["Nid"], 1);
  ASSERT_TRUE(settle(w, [&] { return !w.heartbeat().networkLatency->text().empty(); }));
  EXPECT_EQ(w.heartbeat().pingMissedCounter, 0);
  EXPECT_TRUE(server.problems().empty());
  EXPECT_EQ(w.log.count("SendDataToSocket || HEART_BEAT"), 0u) << "heartbeats are not written to the log";
}

TEST(LudoHeartbeat, RepliesAreGradedIntoTheBands) {
  LudoWorld w;
  w.load();
  auto& h = w.heartbeat();
  h.CallSendPingInvoke();
  const auto colour = [&](int band) { return *tolvi::core::parseHtmlColor(h.NetworkIndicatorColors[static_cast<std::size_t>(band)]); };
  struct Case {
    std::int64_t delay;
    int band;  // -1: the no-network picture
    bool slow;
  };
  // PongTimer 0, 100, 200, 400, 800.
  for (const Case& c : {Case{0, 0, false}, Case{99, 0, false}, Case{100, 1, false}, Case{200, 2, true}, Case{399, 2, true},
                        Case{400, 3, true}, Case{800, -1, true}, Case{-5, -1, true}}) {
    SCOPED_TRACE(c.delay);
    h.popup->setActive(c.band == -1);  // unchanged by the no-network band
    h.heartbeat.number = 7;
    h.pingTime = w.engine.unixMillis() - c.delay;
    h.pingMissedCounter = 2;
    h.OnReceiveHB(reply(c.band % 2 == 0 ? json("7") : json(7)));
    EXPECT_EQ(h.pingMissedCounter, 0);
    EXPECT_EQ(h.networkLatency->text(), std::to_string(c.delay));
    if (c.band < 0) {
      EXPECT_EQ(h.networkIndicatorImage->sprite(), h.noNetworkSprite);
      EXPECT_EQ(h.networkIndicatorImage->color(), tolvi::core::Color::white());
    } else {
      EXPECT_EQ(h.networkIndicatorImage->color(), colour(c.band));
    }
    EXPECT_EQ(h.popup->activeSelf(), c.slow);
  }
  // An older ping's reply shows the time since the latest ping and grades as 5000 ms.
  h.heartbeat.number = 7;
  h.pingTime = w.engine.unixMillis() - 30;
  h.SetNetworkIndicatorColor(0);
  h.OnReceiveHB(reply(6));
  EXPECT_EQ(h.networkLatency->text(), "30");
  EXPECT_EQ(h.networkIndicatorImage->color(), tolvi::core::Color::white());
  // A "Nid" that is no integer changes nothing.
  h.pingMissedCounter = 1;
  h.networkLatency->setText("x");
  h.OnReceiveHB(reply("seven"));
  h.OnReceiveHB(reply(json::array()));
  EXPECT_EQ(h.pingMissedCounter, 1);
  EXPECT_EQ(h.networkLatency->text(), "x");
  // A colour that does not parse leaves the indicator transparent.
  h.NetworkIndicatorColors[1] = "not a colour";
  h.SetNetworkIndicatorColor(1);
  EXPECT_EQ(h.networkIndicatorImage->color(), (tolvi::core::Color{0, 0, 0, 0}));
}

TEST(LudoHeartbeat, ASilentServerIsClosedAndTheWatchdogReconnects) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000", "--heartbeat", "silent"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(settle(w, [&] { return w.state() == SocketState::Connect; }));
  // Pings at 1, 3, 5 s; their checks at 3, 5, 7 s: the third unanswered check closes.
  w.run(6.9);
  EXPECT_EQ(w.heartbeat().pingMissedCounter, 2);
  EXPECT_TRUE(w.connection().socketManager.connected());
  w.run(0.2);
  EXPECT_EQ(w.state(), SocketState::Disconnect);
  EXPECT_TRUE(w.connection().isDisconnected);
  ASSERT_TRUE(w.waitFor([&] { return server.count("connection") == 2 && server.requestCount("RECONNECTION") == 1; }));
  // Numbers go on across the reconnect.
  EXPECT_TRUE(server.command({{"cmd", "heartbeat"}, {"mode", "answer"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("HEART_BEAT") == 4; }));
  EXPECT_EQ(server.requests("HEART_BEAT").back()["data"]["data"]["Nid"], 4);
  EXPECT_TRUE(server.problems().empty());
}

TEST(LudoHeartbeat, AServerHeartBeatCountsAsAReplyAndHeartBeatClientEnablesTheButton) {
  LudoWorld w;
  w.load();
  auto& h = w.heartbeat();
  h.CallSendPingInvoke();
  h.pingMissedCounter = 2;
  h.heartbeat.number = 3;
  w.deliver("HEART_BEAT", {{"en", "HEART_BEAT"}, {"data", {{"Nid", "3"}}}});
  EXPECT_EQ(h.pingMissedCounter, 0);
  EXPECT_EQ(w.state(), SocketState::Running);
  h.SetCloseButtonInteractable(false);
  w.deliver("HEART_BEAT_CLIENT", {{"en", "HEART_BEAT_CLIENT"}, {"data", json::object()}});
  EXPECT_TRUE(h.CloseBtn->interactable());
  h.internetPopupFlowEnabled = false;
  h.SetCloseButtonInteractable(false);
  w.deliver("HEART_BEAT_CLIENT", {{"en", "HEART_BEAT_CLIENT"}});
  EXPECT_FALSE(h.CloseBtn->interactable());
}

}  // namespace
}  // namespace LudoClassic::testing
