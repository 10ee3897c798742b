// The game connection against the scripted Chess server: the handshake and the sign-up with its
// guard, refusals, drops, the background, no network, developer mode and the token.
#include <gtest/gtest.h>

#include <algorithm>

#include "server_scene.h"

namespace Quick_Classic::testing {
namespace {

TEST(ChessConnection, TheHandshakeAndTheHostSignUpCarryTheConfiguration) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.world.config().lobbyData.IsFTUE = false;
  s.world.load();
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  // The whole auth object is compared, so an additional key fails the test as much as a wrong
  // token.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 1));
  const json signUp = s.events("request", "SIGN_UP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  // Equality of the whole object: a missing, additional or renamed field fails. The mobile number
  // has to arrive as a number, although the configuration holds it as text.
  EXPECT_EQ(signUp["data"], json::parse(R"({"userId":"user-asha","userName":"Asha","userEmail":"",
      "userProfile":"http://127.0.0.1/asha.png","mobileNumber":9000000001,"token":"chess-handshake-token-8c2f71d4",
      "entryFee":10,"chips":0,"WinningAmount":0,"mode":"quick","isNewGame":false,"lobbyId":"lobby-chess",
      "gameId":"game-chess","isFTUE":false,"projectType":"TOLVI1","winning_amount":18.5,"minPlayer":2,"noOfPlayer":2,
      "gameModeName":"","gameModeId":"mode-quick"})"));

  ASSERT_TRUE(s.signedUp());
  EXPECT_EQ(s.world.gm().selfUserId, kUserId);
  EXPECT_EQ(s.world.gm().selectedMode, "quick");
  EXPECT_EQ(s.world.connection().socketState, SocketState::Open);
  // Answered within the guard's 1.5 s: no new connection.
  s.world.advanceGame(1.6);
  EXPECT_EQ(s.count("connection"), 1u);
  // The sign-up was logged and the server echoed the token in its answer: neither shows it.
  EXPECT_TRUE(s.world.log.contains("SendToSocket || SIGN_UP"));
  // The masked field shows that the message with the token was logged and its value replaced, not
  // that the message was left out of the log.
  EXPECT_TRUE(s.world.log.contains("\"token\":\"***\""));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(ChessConnection, AnUnansweredSignUpResetsTheTableAndConnectsAgainUntilAnAnswer) {
  ServerScene s;
  // The server leaves two sign-ups unanswered and answers the third, which gives the loop its two
  // rounds and the count of 3 after it.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 2}});
  s.world.load();
  for (std::size_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", n));
    s.world.table.calls.clear();
    // The guard counts game time: real time alone does not end it.
    s.world.engine.setTimeScale(0);
    // A frame of 3 s, twice the guard's 1.5 s, at time scale 0: game time stands still, so the
    // guard must not run out.
    s.world.engine.stepFrame(3.0);
    s.world.engine.setTimeScale(1);
    // 1.49 s leave the guard just short of its 1.5 s; the 0.01 s below complete them. Were the
    // frozen 3 s counted, the reset would already have come here.
    s.world.advanceGame(1.49);
    EXPECT_FALSE(s.world.table.has("ResetGame()"));
    // Cleared so that what is searched below comes from the step in which the guard expires.
    s.world.table.calls.clear();
    s.world.advanceGame(0.01);
    // The expiry resets the table, then shows the preloader; the link's own events (the network
    // indicator's popup button) may come in the same frame, before or after.
    const auto& calls = s.world.table.calls;
    const auto reset = std::find(calls.begin(), calls.end(), "ResetGame()");
    ASSERT_NE(reset, calls.end());
    // The search starts at the reset, not at the beginning, and so checks the order: a preloader
    // shown before the reset alone does not satisfy it.
    EXPECT_NE(std::find(reset, calls.end(), "SetPreloaderPanel(true)"), calls.end());
    EXPECT_TRUE(s.world.connection().isFirstBackground);
  }
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 3));
  ASSERT_TRUE(s.signedUp());
  // The first connection and one for each of the two expired guards.
  EXPECT_EQ(s.count("connection"), 3u);
  // Longer than the guard's 1.5 s: once answered, it must not open a fourth connection.
  s.world.advanceGame(2.0);
  EXPECT_EQ(s.count("connection"), 3u);
}

TEST(ChessConnection, AServerPopupAnswersTheSignUp) {
  ServerScene s;
  s.command({{"cmd", "signupPopup"}, {"count", 1}});
  s.world.load();
  // The popup comes in place of the normal answer and still has to set isSignupReceived, or the
  // guard would reset the table.
  ASSERT_TRUE(s.signedUp());
  EXPECT_TRUE(s.world.table.has("ShowServer_CommonPopup(Notice)"));
  // 2 s go past the guard's 1.5 s, so a guard still running would show as a second connection and
  // a ResetGame().
  s.world.advanceGame(2.0);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.table.has("ResetGame()"));
}

TEST(ChessConnection, EverySignUpIsGuarded) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // A later sign-up on the same connection (play again) goes unanswered: it too is guarded.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  s.world.connection().ConnectionSignUp();
  // The flag is true from the first sign-up. A new one must clear it at once, or the guard would
  // take the old answer for the new one.
  EXPECT_FALSE(s.world.connection().isSignupReceived);
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  s.world.advanceGame(1.5);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.signedUp());
}

TEST(ChessConnection, AfterTheSixthRefusalInARowTheAttemptsComeEveryFiveSeconds) {
  ServerScene s;
  s.command({{"cmd", "reject"}, {"count", 7}, {"code", 401}, {"content", "refused"}});
  s.world.load();
  // Counts the log lines of refusals, so the test can wait until the client has handled the nth
  // one. The server's own record would show no more than that it was sent.
  const auto refused = [&] { return s.world.log.count("SocketError || not authorized || code 401 || refused"); };
  for (std::size_t n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.world.waitFor([&] { return refused() >= n; }));
    EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
    // After the sixth refusal no time is advanced, so the 5 s measured below start from there.
    if (n < 6) s.world.advanceGame(3.0);  // the watchdog's first check opens the next attempt
  }
  EXPECT_EQ(s.world.connection().socketErrorCounter, 6);
  // Not after 3 s any more, but after 5.
  s.world.advanceGame(4.9);
  // A wait that is expected to fail: the short limit in real time gives a wrongly early attempt
  // the chance to reach the server. With 4.9 s gone and 0.1 s to follow, the attempt is due at 5
  // s.
  EXPECT_FALSE(s.waitForCount("rejected", {}, 7, std::chrono::milliseconds(300)));
  s.world.advanceGame(0.1);
  ASSERT_TRUE(s.waitForCount("rejected", {}, 7));
  ASSERT_TRUE(s.world.waitFor([&] { return refused() >= 7; }));
  // The seven refusals are used up, so the attempt after another 5 s is let in.
  s.world.advanceGame(5.0);
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  ASSERT_TRUE(s.signedUp());
  // A successful connection clears the counter, so a later run of refusals starts from zero again.
  EXPECT_EQ(s.world.connection().socketErrorCounter, 0);
  for (const json& rejected : s.events("rejected")) EXPECT_EQ(rejected["auth"]["token"], kAccessToken);
}

TEST(ChessConnection, ADroppedTransportIsReopenedByTheWatchdog) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Disconnect; }));
  EXPECT_FALSE(s.world.monitor().needToCheckInternet);
  s.world.advanceGame(3.0);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
}

TEST(ChessConnection, TheBackgroundClosesAndTheReturnSignsUpAgain) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // Waits for the table to be assigned before going to the background; the rejoin at the end needs
  // a tableId.
  ASSERT_TRUE(s.waitForCount("sent", "SELECT_TABLE", 1));
  s.world.table.calls.clear();
  s.world.engine.background();
  // A frame of no length lets the client handle the change of state without moving its timers on,
  // so the reset and the close cannot come from an expired guard or watchdog.
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.table.has("ResetGame()"));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.connection().isFirstBackground);
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  // The user of the running table rejoins it.
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("Rejoin(" + s.world.gm().tableId + ")"); }));
}

TEST(ChessConnection, WithoutANetworkTheNoInternetPopupOpensAndItsOkConnects) {
  ServerScene s;
  // Set before load(), so that the very first attempt already finds no network.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::NotReachable);
  s.world.load();
  EXPECT_TRUE(s.world.table.has("OpenNoInternetPopUp()"));
  EXPECT_TRUE(Chess_InternetHandler::IsInternetPopupOpened);
  // Attempts go on every 2 s; the popup opens once.
  s.world.advanceGame(2.0);
  s.world.advanceGame(2.0);
  // The first attempt and those of the following 4 s all met a missing network, yet the popup was
  // opened once: while it is open, further attempts must not open it again.
  EXPECT_EQ(s.world.table.count("OpenNoInternetPopUp()"), 1u);
  EXPECT_EQ(s.count("connection"), 0u);
  // The network comes back: the next attempt connects; the popup waits for its button.
  s.world.device.setReachabilityOverride(tolvi::device::Reachability::LAN);
  s.world.advanceGame(2.0);
  ASSERT_TRUE(s.signedUp());
  s.world.monitor().CloseNoInternetPopUp();
  EXPECT_TRUE(s.world.table.has("CloseNoInternetPopup()"));
  EXPECT_FALSE(Chess_InternetHandler::IsInternetPopupOpened);
}

TEST(ChessConnection, AnAttemptWhileOpenDoesNothingAndWhileRunningReplacesTheConnection) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.world.connection().StartConnection();
  EXPECT_EQ(s.count("connection"), 1u);
  // Any answer to the sign-up leaves the state at Open; this heartbeat moves it to Running, which
  // the second half of the test needs.
  s.command({{"cmd", "emit"}, {"event", "HEART_BEAT"}, {"args", json::array({"{}"})}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Running; }));
  s.world.connection().StartConnection();
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  // The old connection must be closed and not just left beside the new one, so the server sees one
  // disconnect next to its two connections.
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
}

TEST(ChessConnection, AMessageIsDispatchedByItsEnWhateverEventCarriedIt) {
  ServerScene s({"--set", "holdOpponent=true"});  // no game starts: no TURN_INFO comes of itself
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // The carrying event says TURN_INFO while the message inside says MISS_TURN; the handler called
  // below shows which of the two decides.
  s.command({{"cmd", "push"},
             {"event", "TURN_INFO"},
             {"message", {{"en", "MISS_TURN"}, {"data", {{"userId", kUserId}, {"missTurn", 2}}}, {"message", ""}}}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("MissTurnPopUpHandler(user-asha, 2)"); }));
  // A TURN_INFO handler would have stored whose turn it is. Still empty, the field shows that the
  // event's name started nothing.
  EXPECT_EQ(s.world.gm().rejoinCurrentTurn, "");
}

TEST(ChessConnection, DeveloperModeSignsUpWithTheSampleValuesAtTheConfiguredAddress) {
  ServerScene s;
  // Changes the settings before the scene is built, so that the first sign-up is already made in
  // developer mode.
  s.world.load(true, [](json& settings) { settings["isGameRunOnSDK"] = false; });
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 1));
  // The handshake keeps the configured token even here, while the sign-up's data carries a sample
  // token of its own, checked below.
  EXPECT_EQ(s.events("connection")[0]["auth"]["token"], kAccessToken);
  const json d = s.events("request", "SIGN_UP")[0]["data"];
  EXPECT_EQ(d["userId"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["userName"], tolvi::testkit::kTestDeviceId);
  EXPECT_EQ(d["token"], "kq7z");
  EXPECT_EQ(d["entryFee"], 126);
  EXPECT_EQ(d["chips"], 50000);
  EXPECT_EQ(d["WinningAmount"], 180);
  EXPECT_EQ(d["mode"], "quick");
  EXPECT_EQ(d["projectType"], "");
  // The number does not fit into 32 bits, hence the LL and the need for a wide integer on the
  // client's side.
  EXPECT_EQ(d["mobileNumber"], 9876543210LL);
  ASSERT_TRUE(s.signedUp());
  // The exits quit the application in developer mode.
  s.command({{"cmd", "leave"}, {"who", "own"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::QuitApplication);
}

TEST(ChessConnection, AMobileNumberThatDoesNotParseIsSentAsZeroAndStillGuarded) {
  ServerScene s;
  // The plus sign and the space keep this from being read as a decimal integer.
  s.world.config().selfUserDetails.mobileNumber = "+91 90000";
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 1}});
  s.world.load();
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 1));
  EXPECT_EQ(s.events("request", "SIGN_UP")[0]["data"]["mobileNumber"], 0);
  EXPECT_TRUE(s.world.log.contains("the mobile number is no decimal integer; 0 is sent"));
  // The failed parse must not cut the sign-up short before its guard starts: 1.5 s without an
  // answer still lead to a second request.
  s.world.advanceGame(1.5);
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
}

TEST(ChessConnection, TheOwnLeaveEndsInTheHostQuit) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.command({{"cmd", "leave"}, {"who", "opponent"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("SetExitButtonInteractable(false)"); }));
  // An opponent's leave does no more than lock the exit button; the activity goes on until the own
  // user leaves.
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::None);
  s.world.gm().Exit();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.activity.ending() != tolvi::host::Ending::None; }));
  // Finished with a result for the host, where developer mode ends in QuitApplication.
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(s.world.activity.result().code, -1);
}

TEST(ChessConnection, OnlyTheReplyToTheNewestMoveRequestMarksTargets) {
  ServerScene s({"--timer", "moveReply=100"});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // On the own turn, so each reply names its own pawn's squares (before it, both would be empty).
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("ShowOldAndNewPosition(user-asha)"); }));
  s.world.gm().MoveCall({0, 1}, kWhite, Pawn, 0);
  // Called with no frame in between, so by the time the replies are handled the request for piece
  // 1 is the newest and the one for piece 0 is out of date.
  s.world.gm().MoveCall({1, 1}, kWhite, Pawn, 1);
  ASSERT_TRUE(s.waitForCount("sent", "MOVE", 2));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("the reply to an earlier MOVE request marks nothing"); }));
  ASSERT_TRUE(s.world.waitFor([&] { return !s.world.table.named("ShowPossiblePosition(").empty(); }));
  // The whole list is compared, so one call is allowed. The pawn on (1, 1) may go one or two
  // squares, to 1,2 and 1,3; marks from the outdated reply would lie in column 0.
  EXPECT_EQ(s.world.table.named("ShowPossiblePosition("), std::vector<std::string>{"ShowPossiblePosition(1,2 1,3)"});
  EXPECT_EQ(s.events("request", "MOVE")[1]["data"]["PieceID"], 1);
}

}  // namespace
}  // namespace Quick_Classic::testing
