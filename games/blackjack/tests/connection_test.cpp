// The game connection against the scripted server: the server address, the handshake's token, the
// poll as the watchdog, drops and reconnects of both kinds, the background, no network, and a
// previous connection that must never come back.

#include <gtest/gtest.h>

#include "scripted_table.h"

namespace Blackjack::testing {
namespace {

using nlohmann::json;

bool signedUp(BlackjackWorld& w) {
  return w.waitFor([] { return SocketConnection::isSignupRecevied; });
}

// The client has taken in its `n`th snapshot (the server's line comes before the client reads it).
bool rejoined(BlackjackWorld& w, std::size_t n) {
  return w.waitFor([&] { return w.log.count("Rejoin ====>True") >= n && !w.panel(GameScreens::Loading); });
}

TEST(BlackjackConnection, TheAddressIsWorkedOutOnceAndABadPortIsShownAndEndsTheRun) {
  {
    BlackjackWorld w;
    w.config().socketDetails.portNumber = "0";
    w.load();
    EXPECT_EQ(w.connection().socketURL, "http://127.0.0.1/socket.io/") << "port 0 adds nothing";
  }
  {
    BlackjackWorld w;
    w.config().socketDetails.hostURL = "http://127.0.0.1:1/socket.io/?room=7";
    w.config().socketDetails.portNumber = "0";
    w.load();
    EXPECT_EQ(w.connection().socketURL, "http://127.0.0.1:1/socket.io/?room=7") << "a URL with socket.io is kept";
  }
  BlackjackWorld w;
  w.config().socketDetails.portNumber = "30a1";
  w.load();
  w.run(3);
  EXPECT_TRUE(w.log.contains("SocketConnection || SocketInitiate || no server address: the port \"30a1\" is no decimal number"));
  EXPECT_TRUE(w.panel(GameScreens::Error));
  EXPECT_EQ(w.connection().socketManager, nullptr) << "nothing connects";
  EXPECT_EQ(w.connection().socketState, SocketConnectionState::NONE);
  ASSERT_TRUE(w.driver.tap("Blackjack/Screens/Error/Popup/Ok"));
  EXPECT_EQ(w.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(w.activity.result().code, -1);
}

TEST(BlackjackConnection, EveryHandshakeReadsTheTokenAndADroppedLinkSignsUpAgain) {
  ScriptedServer server({"--pace", "fast", "--timer", "cardSelection=600000"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.panel(GameScreens::CardSelection); }));
  EXPECT_EQ(server.lines("connection").at(0)["auth"], (json{{"token", kAccessToken}}));
  EXPECT_EQ(server.lines("connection").at(0)["transport"], "websocket");

  // The transport drops: the client's own reconnection comes back with the token of the moment.
  w.config().accessToken = "bj-token-after-a-refresh";
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2; }));
  EXPECT_EQ(server.lines("connection").at(1)["auth"], (json{{"token", "bj-token-after-a-refresh"}}));
  ASSERT_TRUE(rejoined(w, 1));
  EXPECT_TRUE(w.panel(GameScreens::CardSelection)) << "the card choice is offered again";
  EXPECT_EQ(w.slot(0).playerCards.size(), 2u);

  // The server closes the link: no reconnection of the client's own, the poll opens a new one.
  const double before = w.engine.gameTime();
  EXPECT_TRUE(server.command({{"cmd", "disconnect"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.connection().socketState == SocketConnectionState::DISCONNECT; }));
  EXPECT_FALSE(SocketConnection::isSignupRecevied);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 3; }));
  EXPECT_LE(w.engine.gameTime() - before, SocketConnection::kPollPeriod + 0.5);
  ASSERT_TRUE(rejoined(w, 2));
  EXPECT_EQ(w.slot(0).playerCards.size(), 2u) << "the table is rebuilt once, not on top of the old one";
  EXPECT_TRUE(w.log.clean(kAccessToken));
  EXPECT_TRUE(w.log.clean("bj-token-after-a-refresh"));
}

TEST(BlackjackConnection, TheBackgroundClosesTheLinkMidGameAndTheReturnRebuildsTheTable) {
  ScriptedServer server({"--pace", "fast", "--timer", "turn=600000"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.load();
  OwnSeat seat(w, server);
  ASSERT_TRUE(seat.playUntil([&] { return server.sentCount("USER_TURN_TIMER") == 1 && w.shown("Blackjack/Hud/Actions/Hit"); }));
  w.engine.background();
  ASSERT_TRUE(w.waitFor([&] { return server.lines("disconnect").size() == 1; }));
  EXPECT_EQ(server.lines("disconnect")[0].value("reason", ""), "client namespace disconnect");
  EXPECT_FALSE(w.connection().poll.running());
  w.engine.foreground();
  ASSERT_TRUE(rejoined(w, 1));
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  EXPECT_TRUE(w.shown("Blackjack/Hud/PlayerTimer")) << "the turn goes on";
  const json own = server.own();
  ASSERT_EQ(w.slot(0).playerCards.size(), own["cards"].size());
  EXPECT_EQ(w.slot(0).playerCards[0]->name(), own["cards"][0]);
  EXPECT_TRUE(w.shown("Blackjack/Hud/Actions/Hit")) << "the own turn is offered again";
}

TEST(BlackjackConnection, WithoutANetworkThePollShowsInternetAndConnectsWhenItComesBack) {
  ScriptedServer server({"--pace", "fast"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  w.load();
  w.run(4.5);
  EXPECT_TRUE(w.panel(GameScreens::Internet));
  EXPECT_EQ(w.monitor().shownLook, NetworkLook::NoInternet);
  EXPECT_EQ(server.lines("connection").size(), 0u);
  w.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  ASSERT_TRUE(signedUp(w));
  EXPECT_FALSE(w.panel(GameScreens::Internet));
  // Lost again mid-table: the panel, the indicator, and the socket closed.
  ASSERT_TRUE(w.waitFor([&] { return server.sentCount("ACTIVE_PLAYER") == 1; }));
  w.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  ASSERT_TRUE(w.waitFor([&] { return server.lines("disconnect").size() == 1; }));
  EXPECT_TRUE(w.panel(GameScreens::Internet));
  EXPECT_EQ(w.connection().socketState, SocketConnectionState::DISCONNECT);
}

TEST(BlackjackConnection, DeveloperModeWithTheTutorialFlagPlaysNoTutorialAndConnects) {
  ScriptedServer server({"--pace", "fast"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  w.config().lobbyData.IsFTUE = true;
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
  w.load(true, [&](json& s) {
    s["SocketConnection"]["isGameRunOnSDK"] = false;
    s["SocketConnection"]["serverType"] = 1;
    s["SocketConnection"]["allsocketURL"] = {"http://127.0.0.1:1", url};
  });
  ASSERT_TRUE(signedUp(w));
  EXPECT_FALSE(w.panel(GameScreens::FTU));
  EXPECT_EQ(w.connection().socketURL, url + "/socket.io/");
  EXPECT_EQ(server.requests("SIGNUP")[0]["data"].value("userId", ""), tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(server.lines("connection")[0]["auth"], (json{{"token", kAccessToken}})) << "the token goes in developer mode too";
}

TEST(BlackjackConnection, APreviousConnectionStillReconnectingNeverComesBack) {
  ScriptedServer server({"--pace", "fast"});
  ASSERT_TRUE(server.node.started());
  BlackjackWorld w(server.port());
  // The manual clock runs far ahead of the server here; the heartbeat has its own tests.
  w.load(true, [](json& s) { s["HeartBeat"]["checkInternetWithHeartBeat"] = false; });
  ASSERT_TRUE(signedUp(w));
  ASSERT_EQ(server.lines("connection").size(), 1u);
  // The server goes away: the client's own reconnection and the poll's new connections try in turn.
  server.node.kill();
  w.run(9);
  ASSERT_TRUE(server.node.restart());
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2; }));
  w.run(12);
  // A discarded manager's handshake may still reach the server, but none of its callbacks runs
  // here: one connect after the restart, one sign-up.
  EXPECT_EQ(w.log.count("SocketConnected || Socket is Connected"), 2u) << "only the newest connection ever connects again";
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  EXPECT_EQ(w.connection().socketState, SocketConnectionState::CONNECTED);
}

}  // namespace
}  // namespace Blackjack::testing
