// The connection against the scripted server: the URL, a start that fails, the handshake, the
// first sign-up 2 s after CONNECTION_SUCCESS, the sign-up popup, drops before and after the table
// is joined, a server without CONNECTION_SUCCESS, no network, the background, a request made while
// down, and the tutorial that keeps the connection closed.

#include <gtest/gtest.h>

#include "recording_table.h"
#include "scripted_server.h"

namespace LudoClassic::testing {
namespace {

using nlohmann::json;
using tolvi::host::Ending;

// Waits without moving the clock.
TEST(LudoConnection, UrlRuleAndAStartThatFails) {
  struct Case {
    const char* port;
    const char* url;  // empty: the start fails
  };
  // Port 0 leaves the port out of the URL, 1 is written into it, and a text that is no number
  // fails the start before a socket manager is made.
  for (const Case& c : {Case{"0", "http://127.0.0.1/socket.io/"}, Case{"1", "http://127.0.0.1:1/socket.io/"}, Case{"x9", ""}}) {
    SCOPED_TRACE(c.port);
    LudoWorld w;
    // Set before load, as the URL is already expected to be built right after it.
    w.config().socketDetails.portNumber = c.port;
    w.load();
    EXPECT_EQ(w.connection().socketUrl, c.url);
    EXPECT_EQ(w.shown(w.screens().startErrorPopup), std::string(c.url).empty());
    if (std::string(c.url).empty()) {
      EXPECT_FALSE(w.shown(w.connection().loadingText)) << "the loading text does not stay up for good";
      EXPECT_FALSE(w.connection().socketManager.manager());
      ASSERT_TRUE(w.driver.tap("LudoClassicMode/StartErrorPopup/ExitButton"));
      w.frame();
      EXPECT_EQ(w.activity.ending(), Ending::Finished);
      EXPECT_EQ(w.activity.result().code, -1);
    } else {
      w.connection().CreateSocket();
      EXPECT_EQ(w.connection().socketUrl, c.url) << "the path is appended once";
    }
  }
  // Developer mode: the list entry at `serverType`; one without an entry fails the start.
  LudoWorld w;
  w.load([](json& s) {
    s["gameRunOnSdk"] = false;
    s["serverType"] = 5;
  });
  EXPECT_TRUE(w.shown(w.screens().startErrorPopup));
  EXPECT_TRUE(w.log.contains("no server URL for serverType 5"));
}

TEST(LudoConnection, TheFirstSignUpLeavesTwoSecondsAfterConnectionSuccess) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  EXPECT_EQ(w.connection().typeText->text().rfind("PLEASE WAIT", 0), 0u);
  // settle waits for the server without moving the game clock, so the two seconds below are
  // counted from here: nothing at 1.9, the sign-up by 2.1.
  ASSERT_TRUE(settle(w, [&] { return w.state() == SocketState::Connect; }));
  EXPECT_EQ(server.lines("connection").front()["auth"], (json{{"token", kAccessToken}}));
  EXPECT_TRUE(w.connection().isSignUpRepeatRunning);
  EXPECT_TRUE(w.shown(w.screens().reconnationPanel));
  w.run(1.9);
  EXPECT_EQ(server.requestCount("SIGNUP"), 0u);
  w.run(0.2);
  // The request count rises as soon as the server has the message; waiting for the repeat flag as
  // well gives the client time to reach the state checked below.
  ASSERT_TRUE(settle(w, [&] { return server.requestCount("SIGNUP") == 1 && !w.connection().isSignUpRepeatRunning; }));
  EXPECT_TRUE(w.connection().isAcknowledgementRecd);
  EXPECT_FALSE(w.shown(w.screens().reconnationPanel));
  EXPECT_EQ(w.store.getString("playerOwnId"), kUserId);
  EXPECT_EQ(w.receiver().signUpResponce.data.tableState, "WAITING_FOR_PLAYERS");
  ASSERT_TRUE(settle(w, [&] { return w.answers().tableId.present(); }));
  // Longer than the first delay, so a repeat timer left running would send a second sign-up here.
  w.run(3);
  EXPECT_EQ(server.requestCount("SIGNUP"), 1u) << "once";
  // The streamed text is built on a failure alone, so front() is not reached while the list is
  // empty.
  EXPECT_TRUE(server.problems().empty()) << server.problems().front().dump();
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(LudoConnection, DeveloperModeWaitsForTheSignUpPopup) {
  ScriptedServer server(fastTable());
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load([](json& s) {
    s["gameRunOnSdk"] = false;
    s["showSignUpPopup"] = true;
  });
  ASSERT_TRUE(settle(w, [&] { return w.state() == SocketState::Connect; }));
  EXPECT_TRUE(server.lines("connection").front()["auth"].empty()) << "developer mode sends no auth object";
  // Well past the two seconds after which the other test signs up by itself; here the popup's
  // button is what sends it.
  w.run(3);
  EXPECT_EQ(server.requestCount("SIGNUP"), 0u);
  ASSERT_TRUE(w.driver.tap("LudoClassicMode/SignUpPopup/PlayButton"));
  ASSERT_TRUE(settle(w, [&] { return server.requestCount("SIGNUP") == 1; }));
  EXPECT_EQ(server.requests("SIGNUP").front()["data"]["data"]["gameType"], "CLASSIC");
  EXPECT_TRUE(server.problems().empty());
}

TEST(LudoConnection, DropsBeforeAndAfterTheTableIsJoined) {
  // The first sign-up is left unanswered, so the client is connected but holds no table id when
  // the first drop comes.
  ScriptedServer server(fastTable({"--signup", "never", "--timer", "joinGap=600000", "--set", "tableId=room-5"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  EXPECT_TRUE(w.answers().tableId.absent());

  // No table held: the new connection signs up again.
  EXPECT_TRUE(server.command({{"cmd", "signup"}, {"mode", "answer"}}).value("ok", false));
  // Sign-ups are answered from now on. The earlier one gave no table, so the client has nothing to
  // go back to and has to send a second one on its new connection.
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.state() == SocketState::Disconnect; }));
  EXPECT_TRUE(w.connection().isDisconnected);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 2; }));
  EXPECT_EQ(server.count("connection"), 2u);
  ASSERT_TRUE(w.waitFor([&] { return w.answers().tableId == "room-5"; }));

  // A table held: RECONNECTION names the answer's table id (it may not reconnect by its room).
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == 1; }));
  EXPECT_EQ(server.requests("RECONNECTION").front()["data"]["data"], (json{{"roomName", "room-5"}, {"userId", kUserId}}));
  // Unchanged from before the drop: with a table held, the client asks to be put back instead of
  // signing up.
  EXPECT_EQ(server.requestCount("SIGNUP"), 2u);
  // The snapshot's table state is the held value now.
  ASSERT_TRUE(w.waitFor([&] { return w.answers().tableId == "WAITING_FOR_PLAYERS"; }));
  EXPECT_TRUE(w.receiver().signUpResponce.data.isAbleToReconnect);
  EXPECT_TRUE(server.problems().empty());
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

TEST(LudoConnection, WithoutConnectionSuccessTheWatchdogKeepsReconnecting) {
  ScriptedServer server(fastTable({"--set", "connectionSuccess=false"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(settle(w, [&] { return server.count("connection") == 1 && w.connection().socketManager.connected(); }));
  EXPECT_EQ(w.state(), SocketState::None) << "the connect event changes no state";
  // The watchdog's limit lies between these two waits: 3.8 s pass with one connection, 4.2 s bring
  // the second.
  w.run(3.8);
  EXPECT_EQ(server.count("connection"), 1u);
  w.run(0.4);
  ASSERT_TRUE(settle(w, [&] { return server.count("connection") == 2; }));
  // The new connection has to stand before the clock moves, so that the next 4.2 s cover a whole
  // period of the watchdog.
  ASSERT_TRUE(settle(w, [&] { return w.connection().socketManager.connected(); }));
  w.run(4.2);
  ASSERT_TRUE(settle(w, [&] { return server.count("connection") == 3; }));
  EXPECT_EQ(server.requestCount("SIGNUP"), 0u);
  EXPECT_EQ(server.requestCount("HEART_BEAT"), 0u) << "pings are skipped while no message came";
}

TEST(LudoConnection, NoNetworkShowsThePopupsThenReconnects) {
  ScriptedServer server(fastTable({"--timer", "joinGap=600000"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.answers().tableId.present(); }));
  // Cut before the drop, so the reconnection attempt already finds no network; the other way round
  // it might get through first.
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  EXPECT_TRUE(server.command({{"cmd", "drop"}}).value("ok", false));
  ASSERT_TRUE(w.waitFor([&] { return w.shown(w.connection().noInternetPopUp); }));
  EXPECT_TRUE(w.shown(w.connection().FTUENoInterNetPopUp));
  EXPECT_FALSE(w.heartbeat().CloseBtn->interactable());
  w.run(3);
  EXPECT_EQ(server.count("connection"), 1u);
  // The table id is still held, so the return of the network leads to RECONNECTION rather than to
  // a new sign-up, and the popup and the close button go back to normal.
  w.scope.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == 1; }));
  EXPECT_FALSE(w.shown(w.connection().noInternetPopUp));
  EXPECT_TRUE(w.heartbeat().CloseBtn->interactable());
}

TEST(LudoConnection, TheBackgroundWhileWaitingAndMidMatch) {
  {
    // Connected and not seated yet (the sign-up unanswered): the game state is idle.
    ScriptedServer server(fastTable({"--signup", "never"}));
    // This block has its own server and client, gone before the mid-match part starts, so the
    // disconnect counts do not mix.
    ASSERT_TRUE(server.node.started());
    LudoWorld w(server.port());
    w.load();
    ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
    ASSERT_EQ(w.gm().gameState, GameState::idel);
    // Whether the background closes the connection depends on the game state: idle here, so it
    // stays open; running below, so it is dropped and taken up again on return.
    w.engine.background();
    w.frame();
    w.engine.foreground();
    w.run(1);
    EXPECT_EQ(server.count("disconnect"), 0u) << "waiting: nothing happens";
    EXPECT_FALSE(w.connection().isDisconnected);
  }
  ScriptedServer server(fastTable({"--timer", "joinGap=600000"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.answers().tableId.present(); }));
  EXPECT_EQ(w.gm().gameState, GameState::run) << "a seat at the table runs the game";
  w.engine.background();
  w.frame();
  ASSERT_TRUE(settle(w, [&] { return server.count("disconnect") == 1; }));
  EXPECT_TRUE(w.connection().isDisconnected);
  EXPECT_TRUE(w.shown(w.screens().reconnationPanel));
  // A request made while down is lost.
  w.gm().DiceAnimation();
  w.engine.foreground();
  w.frame();
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("RECONNECTION") == 1; }));
  EXPECT_EQ(server.count("connection"), 2u);
  // Leaves time for a request that had been kept and sent late to arrive, which would show in the
  // count.
  w.run(0.5);
  EXPECT_EQ(server.requestCount("DICE_ANIMATION_STARTED"), 0u);
}

TEST(LudoConnection, TheTutorialKeepsTheConnectionClosed) {
  for (const char* mode : {"DICE", "NUMBER", "CLASSIC"}) {
    SCOPED_TRACE(mode);
    ScriptedServer server(fastTable());
    ASSERT_TRUE(server.node.started());
    LudoWorld w(server.port());
    w.config().lobbyData.IsFTUE = true;
    w.config().lobbyData.gameModeName = mode;
    w.load();
    // All three modes are set to run the tutorial, but CLASSIC has none and connects as usual.
    const bool tutorial = std::string(mode) != "CLASSIC";
    EXPECT_EQ(w.ftue().panelShowing(), tutorial);
    EXPECT_EQ(w.shown(w.ftue().display), !tutorial);
    // Longer than the sign-up delay of 2 s and the watchdog's 4 s, so neither opens a connection
    // behind the tutorial.
    w.run(6);
    if (tutorial) {
      EXPECT_EQ(server.count("connection"), 0u);
      EXPECT_FALSE(w.connection().socketManager.manager());
    } else {
      // The clock runs on: the connection may open after the six seconds above on a loaded machine.
      ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
    }
  }
}

}  // namespace
}  // namespace LudoClassic::testing
