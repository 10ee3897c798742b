// The game connection against the scripted server: the address, the sign-up on every connect,
// the error count, the miss counter, the watchdog without a network, the trips to the background,
// the tutorial's hold and the replaced manager. The client steps its game time by hand; the
// server runs on real time, so every wait for it runs frames without moving the game clock.

#include <gtest/gtest.h>

#include "network_world.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

using nlohmann::json;
using Calls = std::vector<std::string>;

// Runs the watchdog's next steps until the server has seen `count` sign-ups.
bool connectAndSignUp(NetworkWorld& w, ScriptedServer& s, std::size_t count = 1) {
  return w.waitFor([&] { return s.requestCount("SIGNUP") >= count && w.handler->socketState() == SocketState::Open; });
}

TEST(ChowkaConnection, TheAddressFollowsItsRules) {
  struct Case {
    const char* host;
    const char* port;
    const char* url;
  };
  const std::vector<Case> cases = {{"http://127.0.0.1", "0", "http://127.0.0.1/socket.io/"},
                                   {"http://127.0.0.1", "3000", "http://127.0.0.1:3000/socket.io/"},
                                   {"http://127.0.0.1", "", "http://127.0.0.1/socket.io/"},
                                   {"http://127.0.0.1/socket.io/", "0", "http://127.0.0.1/socket.io/"},
                                   {"http://127.0.0.1:9/socket.io/x", "0", "http://127.0.0.1:9/socket.io/x"}};
  for (const Case& c : cases) {
    NetworkWorld w(1, [&c](TolviSDK::SDKConfigData& d) {
      d.socketDetails.hostURL = c.host;
      d.socketDetails.portNumber = c.port;
      d.lobbyData.IsFTUE = true;  // nothing connects by itself
    });
    w.handler->SocketConnecting();
    EXPECT_TRUE(w.log.contains(std::string("SocketHandler || SocketConnecting || ") + c.url)) << c.host << " " << c.port;
  }
  NetworkWorld w(1, [](TolviSDK::SDKConfigData& d) { d.lobbyData.IsFTUE = true; });
  w.handler->isGameRunOnSDK = false;
  w.handler->serverUrl = {"http://10.0.0.1:1", "http://10.0.0.2:2"};
  w.handler->serverType = ServerType::local;
  w.handler->SocketConnecting();
  EXPECT_EQ(w.handler->socketURL, "http://10.0.0.2:2");
}

TEST(ChowkaConnection, EveryConnectSignsUpOnceWithTheTokenInTheHandshake) {
  ScriptedServer s({"--pace", "fast", "--set", std::string("token=") + kAccessToken, "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  NetworkWorld w(s.port());
  ASSERT_TRUE(connectAndSignUp(w, s));
  EXPECT_EQ(s.lines("connection").front()["auth"], (json{{"token", kAccessToken}}));
  EXPECT_EQ(w.table.named("SetReconnectingPanel"), (Calls{"SetReconnectingPanel(true)", "SetReconnectingPanel(false)"}));
  // The sign-up goes before the first heartbeat.
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("HEART_BEAT") >= 1; }));
  const auto all = s.lines("request");
  EXPECT_EQ(all.front().value("name", ""), "SIGNUP");
  EXPECT_FALSE(all.front().contains("problems")) << all.front().dump();
  // A second connect event while open sends nothing.
  w.handler->SocketConnected();
  w.engine.stepFrame(0);
  EXPECT_EQ(s.requestCount("SIGNUP"), 1u);
  EXPECT_EQ(w.handler->socketErrorCount(), 3);
  // The answer reaches the table; no line holds a heartbeat or the token.
  ASSERT_TRUE(w.waitFor([&] { return !w.table.named("SignupDataSetup").empty(); }));
  EXPECT_FALSE(w.log.contains("HEART_BEAT"));
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(ChowkaConnection, TheThirdErrorSinceAConnectOpensThePopupOnce) {
  ScriptedServer s({"--pace", "fast", "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  s.command({{"cmd", "reject"}, {"count", 2}});
  NetworkWorld w(s.port());
  auto errorsSeen = [&](std::size_t n) { return w.waitFor([&] { return w.log.count("Socket Error :") >= n; }); };
  ASSERT_TRUE(errorsSeen(1));
  w.advanceGame(2);
  ASSERT_TRUE(errorsSeen(2));
  // Two errors, then a connect: the count starts again.
  w.advanceGame(2);
  ASSERT_TRUE(connectAndSignUp(w, s));
  EXPECT_EQ(w.handler->socketErrorCount(), 3);
  s.command({{"cmd", "reject"}, {"count", 4}});
  s.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(w.waitFor([&] { return w.handler->socketState() == SocketState::Disconnect; }));
  for (std::size_t n = 3; n <= 4; ++n) {
    w.advanceGame(2);
    ASSERT_TRUE(errorsSeen(n));
  }
  EXPECT_TRUE(w.table.named("ErrorMsgAlertPopupOpen").empty()) << "two errors since the connect";
  w.advanceGame(2);
  ASSERT_TRUE(errorsSeen(5));
  EXPECT_EQ(w.table.named("ErrorMsgAlertPopupOpen"), (Calls{"ErrorMsgAlertPopupOpen(1)"}));
  EXPECT_EQ(w.handler->socketState(), SocketState::Error);
  w.advanceGame(2);
  ASSERT_TRUE(errorsSeen(6));
  EXPECT_EQ(w.table.named("ErrorMsgAlertPopupOpen").size(), 1u) << "a fourth error opens none";
}

TEST(ChowkaConnection, ThreeMissedHeartbeatsDropTheLinkAndANewConnectStartsTheCountAfresh) {
  ScriptedServer s({"--pace", "fast", "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  NetworkWorld w(s.port());
  ASSERT_TRUE(connectAndSignUp(w, s));
  // An answered heartbeat keeps the count at 0.
  ASSERT_TRUE(w.waitFor([&] { return w.handler->isHeartBeatReceived; }));
  w.advanceGame(1);
  EXPECT_EQ(w.handler->missCount, 0);
  EXPECT_EQ(w.table.named("SetNetworkIconSprite").back(), "SetNetworkIconSprite(0)");

  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  w.table.clear();
  for (int miss = 1; miss <= 2; ++miss) {
    w.advanceGame(2);
    ASSERT_TRUE(w.waitFor([&] { return s.requestCount("HEART_BEAT") >= static_cast<std::size_t>(miss + 1); }));
    w.advanceGame(1);
    EXPECT_EQ(w.handler->missCount, miss);
    EXPECT_EQ(w.table.named("SetNetworkIconSprite").back(), "SetNetworkIconSprite(" + std::to_string(miss) + ")");
  }
  EXPECT_TRUE(w.table.named("ResetAllGame").empty()) << "two misses only grade the link";
  EXPECT_EQ(w.handler->socketState(), SocketState::Open);
  w.advanceGame(2);
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("HEART_BEAT") >= 4; }));
  w.table.clear();
  w.advanceGame(1);
  EXPECT_EQ(w.table.calls, (Calls{"ResetAllGame(false)", "SetNetworkIconSprite(3)", "NoInternetPanelMakeOnOff(true)",
                                  "SetNetworkIconSprite(3)"}));
  EXPECT_EQ(w.handler->socketState(), SocketState::Disconnect);
  EXPECT_FALSE(w.handler->heartbeatRunning());

  // The watchdog reconnects; the connect resets the table once more and the count starts at 0,
  // so one unanswered first heartbeat of the new connection keeps it.
  w.table.clear();
  w.advanceGame(2);
  ASSERT_TRUE(connectAndSignUp(w, s, 2));
  EXPECT_EQ(w.table.named("ResetAllGame"), (Calls{"ResetAllGame(false)"}));
  EXPECT_EQ(w.handler->missCount, 0);
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("HEART_BEAT") >= 5; }));
  w.advanceGame(1);
  EXPECT_EQ(w.handler->missCount, 1);
  EXPECT_EQ(w.handler->socketState(), SocketState::Open);
}

TEST(ChowkaConnection, WithoutANetworkEveryWatchdogStepResetsTheTable) {
  NetworkWorld w(1);
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.engine.stepFrame(0);
  w.engine.stepFrame(0);
  for (int step = 0; step < 2; ++step) w.advanceGame(2);
  EXPECT_EQ(w.table.named("ResetAllGame").size(), 3u);
  EXPECT_EQ(w.table.named("NoInternetPanelMakeOnOff"), (Calls(3, "NoInternetPanelMakeOnOff(true)")));
  EXPECT_EQ(w.handler->socketState(), SocketState::None) << "nothing to disconnect yet";
  EXPECT_FALSE(w.handler->socketManager);
}

TEST(ChowkaConnection, TheBackgroundClosesAndTheReturnReconnects) {
  ScriptedServer s({"--pace", "fast", "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  NetworkWorld w(s.port());
  ASSERT_TRUE(connectAndSignUp(w, s));
  // The answer and the table are in before the first trip.
  ASSERT_TRUE(w.waitFor([&] { return !w.table.named("CreateTableDataSetup").empty(); }));
  auto trip = [&] {
    w.table.clear();
    w.engine.background();
    w.engine.stepFrame(0);
    w.engine.foreground();
    w.engine.stepFrame(0);
  };
  // Before the first table the connection stays.
  w.table.keepInBackground = true;
  trip();
  EXPECT_TRUE(w.table.calls.empty());
  EXPECT_EQ(w.handler->socketState(), SocketState::Open);

  w.table.keepInBackground = false;
  trip();
  EXPECT_EQ(w.table.calls.front(), "ResetAllGame(false)");
  EXPECT_EQ(w.table.calls.at(1), "SetReconnectingPanel(true)");
  ASSERT_TRUE(connectAndSignUp(w, s, 2));
  // The answer and the table's snapshot are in before the next trip.
  ASSERT_TRUE(w.waitFor([&] { return !w.table.named("ResetMatchMaking").empty(); }));

  // While panel 5 shows the return itself opens nothing; the watchdog's own step still does.
  w.table.returnBlocked = true;
  trip();
  EXPECT_EQ(w.table.calls, (Calls{"ResetAllGame(false)"}));
  EXPECT_EQ(w.handler->socketState(), SocketState::Disconnect);
  EXPECT_TRUE(w.waitFor([&] { return s.lines("disconnect").size() >= 2; }));
  w.advanceGame(2);
  EXPECT_TRUE(connectAndSignUp(w, s, 3));
}

TEST(ChowkaConnection, TheTutorialHoldsTheConnectionUntilItsEnd) {
  ScriptedServer s({"--pace", "fast", "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  NetworkWorld w(s.port(), [](TolviSDK::SDKConfigData& d) { d.lobbyData.IsFTUE = true; });
  for (int i = 0; i < 3; ++i) w.advanceGame(2);
  EXPECT_EQ(w.table.calls, (Calls{"ShowTutorialPanel()"}));
  EXPECT_TRUE(s.lines("connection").empty());
  w.handler->InternetCheckInitiate();
  ASSERT_TRUE(connectAndSignUp(w, s));
  EXPECT_EQ(s.requestCount("SIGNUP"), 1u);
  EXPECT_TRUE(json::parse(s.requests("SIGNUP").front()["data"].dump()).value("isFTUE", false));
}

TEST(ChowkaConnection, ANewConnectionLeavesNothingOfTheOldOne) {
  ScriptedServer s({"--pace", "fast", "--fill", "0"});
  ASSERT_TRUE(s.node.started());
  NetworkWorld w(s.port());
  ASSERT_TRUE(connectAndSignUp(w, s));
  // As play again does: a new manager while the old one is open.
  w.handler->setSocketState(SocketState::Connecting);
  w.handler->SocketConnecting();
  ASSERT_TRUE(connectAndSignUp(w, s, 2));
  ASSERT_TRUE(w.waitFor([&] { return s.lines("disconnect").size() == 1; }));
  w.engine.stepFrame(0);
  EXPECT_EQ(w.handler->socketState(), SocketState::Open) << "the old socket's end changed nothing";
  EXPECT_TRUE(w.handler->heartbeatRunning());
  EXPECT_EQ(s.lines("connection").size(), 2u);
  EXPECT_EQ(s.requestCount("SIGNUP"), 2u);
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
