// The game connection against the scripted Solitaire server: the handshake and the sign-up with
// its guard, the address rules, drops, the background, no network, the tutorial, developer mode
// and the token.
#include <gtest/gtest.h>

#include <cstdlib>

#include "server_scene.h"

namespace Solitaire::testing {
namespace {

TEST(SolitaireConnection, TheHandshakeAndTheHostSignUpCarryTheConfiguration) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.world.load();
  // The state is Open as soon as the scene has loaded. It becomes Running only later, once the
  // sign-up is answered and the table joined, as checked below.
  EXPECT_EQ(s.world.connection().socketState, SocketState::Open);
  // The wait is asserted because the next line reads element 0 of the server's list.
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
  const json signUp = s.events("request", "SIGNUP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  EXPECT_EQ(signUp["data"]["acessToken"], kAccessToken);
  EXPECT_EQ(signUp["data"]["entryFee"], 10);

  ASSERT_TRUE(s.signedUp());
  EXPECT_EQ(s.world.gm().myUserId, kUserId);
  // The join names the table; its label is "#" and the id's last eight characters.
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.gm().tableId.empty(); }));
  const std::string& id = s.world.gm().tableId;
  // An id ending in "abcd1234" gives the label "#abcd1234". The id must have at least eight
  // characters: with fewer, the unsigned subtraction wraps and substr throws.
  ASSERT_TRUE(s.waitForCall("SetTableIdText(#" + id.substr(id.size() - 8) + ")"));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
  // Answered within the guard's 1.5 s: no new connection.
  s.world.advanceGame(1.6);
  // The time advanced is past the 1.5 s limit, so a guard still running would have opened a second
  // connection by now.
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.log.contains("SingUp Ack Not Received"));
  // The heartbeat is never logged; the sign-up is, without the token.
  for (int i = 0; i < 400 && s.count("sent", "HEART_BEATS") == 0; ++i) s.world.engine.stepFrame(0.01);
  // The loop above moves at most 400 frames of 0.01 s, or 4 s of game time, and stops early once
  // the server has sent a heartbeat. This wait then covers the delivery.
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("sent", "HEART_BEATS") >= 1; }));
  EXPECT_TRUE(s.world.log.contains("<color=red><b>SEND EVENT :- </b></color>SIGNUP"));
  // The token's member stays in the logged message with its value masked, so the log still shows
  // that it was sent.
  EXPECT_TRUE(s.world.log.contains("\"acessToken\":\"***\""));
  // This proves something only because a heartbeat is known to have gone through before it.
  EXPECT_FALSE(s.world.log.contains("HEART_BEATS"));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

// A port of "0" or an empty one adds nothing to the host, while "1" adds ":1". A host that already
// ends in /socket.io/ keeps its own port and path, and the path is not added twice.
TEST(SolitaireConnection, TheAddressFollowsThePortAndPathRules) {
  struct Case {
    const char* host;
    const char* port;
    const char* url;
  };
  const Case cases[] = {{"http://127.0.0.1", "0", "http://127.0.0.1/socket.io/"},
                        {"http://127.0.0.1", "", "http://127.0.0.1/socket.io/"},
                        {"http://127.0.0.1", "1", "http://127.0.0.1:1/socket.io/"},
                        {"http://127.0.0.1:1/socket.io/", "0", "http://127.0.0.1:1/socket.io/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " " + c.port);
    // Each case gets a fresh world, and the address is set before the load because the load starts
    // the connection. The result is read from the log, so no server has to listen there.
    SolitaireWorld w;
    w.config().socketDetails.hostURL = c.host;
    w.config().socketDetails.portNumber = c.port;
    w.load();
    EXPECT_TRUE(w.log.contains(std::string("SolitaireSocketConnection || SocketConnectionStart || ") + c.url));
  }
}

TEST(SolitaireConnection, APortThatIsNoNumberIsLoggedOnceWithAPopupThatEndsTheRun) {
  SolitaireWorld w;
  // The text starts with digits, so a parser that stops at the first bad character would accept it
  // as 80. The whole text has to be a number.
  w.config().socketDetails.portNumber = "80a";
  w.load();
  // Six seconds in three steps give the periodic attempts time to run again. The popup and the log
  // line must still appear once each.
  for (int i = 0; i < 3; ++i) w.advanceGame(2.0);
  EXPECT_EQ(w.table.count("ShowConfigurationError(The game server's address is not valid.)"), 1u);
  EXPECT_EQ(w.log.count("is not a whole number: no connection is opened"), 1u);
  EXPECT_FALSE(w.log.contains("SocketConnectionStart"));
  EXPECT_EQ(w.connection().socketState, SocketState::None);
}

TEST(SolitaireConnection, TheFirstSignUpIsGuardedUntilItsAnswer) {
  struct Case {
    json mode;
    const char* what;
  };
  // The first case never answers the sign-up; the second answers after 4000 ms, well past the
  // guard's 1.5 s. A count of 1 limits this to the first sign-up, so the repeated one is answered
  // and the test can end signed up.
  const Case cases[] = {{{{"cmd", "signup"}, {"mode", "never"}, {"count", 1}}, "never"},
                        {{{"cmd", "signup"}, {"mode", "delay"}, {"ms", 4000}, {"count", 1}}, "late"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServerScene s;
    // Sent before the load, so that the server already holds the mode when the first sign-up
    // arrives.
    s.command(c.mode);
    s.world.load();
    ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
    // The guard counts game time: real time alone does not end it.
    s.world.engine.setTimeScale(0);
    // At time scale 0 this 2 s frame adds no game time, so the guard must not move although 2 s is
    // more than its limit.
    s.world.engine.stepFrame(2.0);
    s.world.engine.setTimeScale(1);
    // 1.49 s must not trigger the guard, and the 0.01 s added below brings it to exactly 1.5 s,
    // where it must. Other time steps would blur that boundary.
    s.world.advanceGame(1.49);
    EXPECT_FALSE(s.world.table.has("ResetGame()"));
    // Cleared so that the ResetGame() found next can only come from the last step.
    s.world.table.calls.clear();
    s.world.advanceGame(0.01);
    // The link's own events (the no-internet popup's button) may share the expiry's frame.
    EXPECT_TRUE(s.world.table.has("ResetGame()"));
    EXPECT_TRUE(s.world.connection().isFirstBackground);
    EXPECT_TRUE(s.world.log.contains(" Close And reConnect Socket SingUp Ack Not Received in 1.5"));
    ASSERT_TRUE(s.waitForCount("connection", {}, 2));
    ASSERT_TRUE(s.signedUp());
    // Two in all: the unanswered or late one and a single repeat on the new connection.
    EXPECT_EQ(s.count("request", "SIGNUP"), 2u);
  }
}

TEST(SolitaireConnection, OnlyTheFirstAnswerOfTheSceneEndsTheGuard) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // A later sign-up (play again) goes unanswered: the guard no longer acts.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  // This sends a second sign-up over the connection that is already open, so the connection count
  // has to stay at 1.
  s.world.connection().ConnectionSignUp();
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  // Longer than the 1.5 s limit, so a guard armed again by the second sign-up would show itself.
  s.world.advanceGame(2.0);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.log.contains("SingUp Ack Not Received"));
}

TEST(SolitaireConnection, AnAlertInPlaceOfTheSignUpAnswerStopsTheGuard) {
  ServerScene s;
  s.command({{"cmd", "signupAlert"}, {"count", 1}});
  s.world.load();
  // The flag is set although no sign-up answer came, because the alert counts as an answer.
  // Without that, the guard would reset the game and reconnect behind the open popup.
  ASSERT_TRUE(s.signedUp());
  ASSERT_TRUE(s.waitForCall("SetServerPopupTexts(Sign-up refused, The table is busy, Exit)"));
  EXPECT_TRUE(s.world.gm().isExitOnPopup);
  s.world.advanceGame(2.0);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.table.has("ResetGame()"));
}

// The watchdog acts after 3 s of game time: nothing may happen at 2.9 s, and the next 0.1 s brings
// the new connection. It must also sign up again, since the new link knows no user.
TEST(SolitaireConnection, ADropOrAServerDisconnectIsReopenedByTheWatchdog) {
  for (const char* how : {"drop", "disconnect"}) {
    SCOPED_TRACE(how);
    ServerScene s;
    s.world.load();
    ASSERT_TRUE(s.signedUp());
    s.command({{"cmd", how}});
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Disconnect; }));
    // The client's own reconnection ended with the disconnect: only the watchdog reconnects.
    s.world.advanceGame(2.9);
    // The wait is expected to fail, so it runs to its full length. The short timeout keeps that
    // cheap.
    EXPECT_FALSE(s.waitForCount("connection", {}, 2, std::chrono::milliseconds(300)));
    s.world.advanceGame(0.1);
    EXPECT_TRUE(s.world.log.contains(" Socket Connection Start From || CheckSocketConnectedAllTime "));
    ASSERT_TRUE(s.waitForCount("connection", {}, 2));
    ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  }
}

TEST(SolitaireConnection, ANewConnectionDiscardsThePreviousOneWhileItConnects) {
  ServerScene s;
  // Loaded without connecting, so the two calls below are the only attempts.
  s.world.load(false);
  s.world.connection().StartConnection();
  s.world.connection().StartConnection();
  ASSERT_TRUE(s.signedUp());
  s.world.advanceGame(0.5);
  // At most one connection may remain open. If both reached the server, one disconnect is needed
  // (1 + 1 >= 2); if the first was discarded before arriving, none is (0 + 1 >= 1).
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("disconnect") + 1 >= s.count("connection"); }));
  // Only the newest connection ever signed up.
  EXPECT_EQ(s.count("request", "SIGNUP"), 1u);
}

TEST(SolitaireConnection, TheBackgroundClosesAndTheReturnSignsUpAgain) {
  ServerScene s({"--set", "holdClock=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The round must be under way before the scene goes to the background, so that the return finds
  // a running table to rejoin.
  ASSERT_TRUE(s.waitForCount("sent", "GAME_PLAYING_START_TIMER", 1));
  // Clears what the load recorded, so the ResetGame() below belongs to the background change.
  s.world.table.calls.clear();
  s.world.engine.background();
  // A frame of zero length lets the change be handled without moving game time, so no timer can
  // cause the reset.
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.table.has("ResetGame()"));
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.connection().isFirstBackground);
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
  // The user of the running table rejoins it.
  ASSERT_TRUE(s.waitForCall("SetupRejoinGameCard(ROUND_STARTED)"));
}

TEST(SolitaireConnection, WhileTheTutorialIsDueNothingConnectsAndTheBackgroundChangesNothing) {
  ServerScene s;
  // Set before the load, which decides there whether to show the tutorial or connect.
  s.world.config().lobbyData.IsFTUE = true;
  s.world.load();
  EXPECT_FALSE(s.world.connection().isFTUEEnd);
  for (int i = 0; i < 3; ++i) s.world.advanceGame(2.0);
  // Four requests: one from the load and one from each of the three 2 s steps.
  EXPECT_EQ(s.world.table.count("ShowTutorialScreen()"), 4u);
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  // The opposite of the ordinary background case, where the game is reset and isFirstBackground
  // becomes true.
  EXPECT_FALSE(s.world.table.has("ResetGame()"));
  EXPECT_FALSE(s.world.connection().isFirstBackground);
  EXPECT_EQ(s.count("connection"), 0u);
  // The tutorial's end opens the connection.
  s.world.connection().isFTUEEnd = true;
  // The flag goes first, because while it is false the tutorial is still due and nothing connects.
  s.world.connection().StartConnection();
  ASSERT_TRUE(s.signedUp());
}

TEST(SolitaireConnection, WithoutANetworkTheNoInternetPopupOpensAndItsOkConnects) {
  ServerScene s;
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  s.world.load();
  EXPECT_TRUE(s.world.log.contains("Internet Connetion Not NotReachable"));
  EXPECT_TRUE(s.world.table.has("OpenNoInternetPopUp()"));
  EXPECT_TRUE(s.world.table.has("SetNetworkIcon(NoInternet)"));
  // A static member, so it belongs to the process and not to one scene.
  EXPECT_TRUE(Solitaire_InternetHandler::isInternetPopupOpened);
  s.world.advanceGame(2.0);
  s.world.advanceGame(2.0);
  // Four more seconds without a network must not open the popup again over itself.
  EXPECT_EQ(s.world.table.count("OpenNoInternetPopUp()"), 1u);
  EXPECT_EQ(s.count("connection"), 0u);
  // The network is back: the popup's OK opens the connection.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.connection().isFirstBackground = true;  // the periodic attempts are left to the button
  s.world.monitor().CloseNoInternetPopUp();
  EXPECT_TRUE(s.world.table.has("CloseNoInternetPopup()"));
  EXPECT_FALSE(Solitaire_InternetHandler::isInternetPopupOpened);
  ASSERT_TRUE(s.signedUp());
  // Lost again mid-match: the heartbeat opens the popup and closes the link; the watchdog makes
  // the OK button usable once the network is back, and the button reconnects.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  // Up to 300 frames of 0.01 s, or 3 s of game time. The list was not cleared, so the second
  // opening shows as a total of 2.
  for (int i = 0; i < 300 && s.world.table.count("OpenNoInternetPopUp()") < 2; ++i) s.world.engine.stepFrame(0.01);
  EXPECT_EQ(s.world.table.count("OpenNoInternetPopUp()"), 2u);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Disconnect; }));
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.table.calls.clear();
  s.world.advanceGame(3.0);
  EXPECT_TRUE(s.world.table.has("SetNoInternetOkInteractable(true)"));
  // With the popup open, the watchdog only enables the button. The count stays at 1 until the
  // popup is closed.
  EXPECT_EQ(s.count("connection"), 1u);
  s.world.monitor().CloseNoInternetPopUp();
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 2));
}

TEST(SolitaireConnection, ClosingThePopupOverTheTutorialConnectsNothing) {
  SolitaireWorld w;
  w.load(false);
  // This answer is what keeps the close from connecting. In the previous test the same call,
  // without a tutorial showing, opens the connection.
  w.table.tutorialShowingAnswer = true;
  w.monitor().Show_NoInternetPopUp();
  w.monitor().CloseNoInternetPopUp();
  EXPECT_FALSE(w.log.contains("SocketConnectionStart"));
  EXPECT_TRUE(w.monitor().needToCheckInternet);
}

TEST(SolitaireConnection, DeveloperModeSignsUpEmptyWithTheTokenFromTheEnvironment) {
  constexpr const char* kDeveloperToken = "developer-token-from-outside-3f7a";
  for (const bool withToken : {false, true}) {
    SCOPED_TRACE(withToken);
    // The environment belongs to the whole process, so each round sets or removes the variable
    // explicitly, before the scene that reads it is built.
    if (withToken) {
      ::setenv(kDeveloperTokenVariable, kDeveloperToken, 1);
    } else {
      ::unsetenv(kDeveloperTokenVariable);
    }
    ServerScene s;
    s.world.load(true, [](json& settings) { settings["isGameRunOnSDK"] = false; });
    ASSERT_TRUE(s.waitForCount("request", "SIGNUP", 1));
    const json auth = s.events("connection")[0]["auth"];
    if (withToken) {
      EXPECT_EQ(auth, json({{"token", kDeveloperToken}}));
    } else {
      // Without the variable the handshake carries no token member at all, not one with an empty
      // text.
      EXPECT_TRUE(auth.empty()) << auth.dump();
    }
    const json d = s.events("request", "SIGNUP")[0]["data"];
    // Holds in both rounds: a token from the environment travels in the handshake only and never
    // in the sign-up.
    EXPECT_EQ(d["acessToken"], "");
    EXPECT_EQ(d["userId"], "");
    EXPECT_EQ(d["entryFee"], 0);
    EXPECT_EQ(d["isFTUE"], false);
    EXPECT_EQ(d["projectType"], "");
    EXPECT_TRUE(s.world.log.clean(kDeveloperToken));
    ::unsetenv(kDeveloperTokenVariable);
  }
}

TEST(SolitaireConnection, AMessageIsDispatchedByItsEventMemberWhateverSocketIoEventCarriedIt) {
  ServerScene s({"--set", "holdOpponent=true"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The carrying event and the EVENT member disagree on purpose. Dispatching by the carrier would
  // end the game timer instead of setting the shuffle text.
  s.command({{"cmd", "push"},
             {"event", "GAME_TIME_FINISHED"},
             {"message", {{"EVENT", "FREE_SHUFFLE_MSG"}, {"data", {{"message", "Free shuffle left: 2"}}}}}});
  ASSERT_TRUE(s.waitForCall("SetShuffleText(Free shuffle left: 2)"));
  // Checked after the shuffle text has arrived, so the message is known to be handled. The prefix
  // search catches the call whatever its argument.
  EXPECT_TRUE(s.world.table.named("GameTimerFinish").empty());
}

}  // namespace
}  // namespace Solitaire::testing
