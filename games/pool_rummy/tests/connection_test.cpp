// The game connection against the scripted Pool Rummy server: the handshake and the sign-up with
// its guard, refusals, the background, the port, the response watchdog, the own leave and the
// token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server_scene.h"
#include "tolvi/gamenet/connection_state.h"

namespace PoolRummy::testing {
namespace {

// Copies the whole file in one go through its stream buffer. A file that cannot be opened gives an
// empty string and no error, so a caller that looks for the absence of something must first check
// that the text holds something it expects.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for the turn of seat 0 as an exact call text, so it fits only scenes where the first turn
// is in view 0. A scene with another own position needs its own wait, as the four-player deal
// below has.
bool turnStarted(ServerScene& s) {
  return s.world.waitFor([&] { return s.world.table.has("SetPlayerTurn(0, 30, 30, false, true)"); });
}

TEST(PoolRummyConnection, TheHandshakeAndTheSignUpCarryTheConfiguration) {
  ServerScene s;
  ASSERT_TRUE(s.server.started());
  s.world.load();
  ASSERT_TRUE(s.waitForCount("connection", {}, 1));
  const json connection = s.events("connection")[0];
  // The whole auth object is compared, so an additional member fails the test as surely as a wrong
  // token.
  EXPECT_EQ(connection["auth"], json({{"token", kAccessToken}, {"userId", kLobbyId}}));
  EXPECT_EQ(connection["transport"], "websocket");
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 1));
  const json signUp = s.events("request", "SIGN_UP")[0];
  EXPECT_FALSE(signUp.contains("problems")) << signUp.dump();
  // The dumps are compared instead of the values because JSON numbers compare equal across types:
  // 5000 and 5000.0 would pass as values but print differently. It also pins which fields travel
  // as text, such as entryFee "10.5", and which as numbers, such as platformCommission 12.5.
  EXPECT_EQ(signUp["envelope"].dump(), json::parse(R"({"en":"SIGN_UP","data":{"accessToken":"rummy-handshake-token-3b9e07aa",
      "minPlayer":2,"noOfPlayer":4,"lobbyId":"lobby-points-4","isUseBot":true,"entryFee":"10.5","moneyMode":"cash",
      "totalRound":1,"userName":"Asha","rummyType":"POINT_RUMMY","userId":"user-asha",
      "profilePic":"http://127.0.0.1/asha.png","gameId":"game-rummy","isFTUE":false,"latitude":"12.5",
      "longitude":"77.25","fromBack":false,"gamePoolType":"","dealType":"2 Deal","platformCommission":12.5,
      "isSplit":false,"gameModeId":"","inPlay":false,"maximumSeat":4,"deviceId":"0123456789abcdef0123456789abcdef","balance":5000,
      "bootAmount":250,"isBot":false}})").dump());
  ASSERT_TRUE(s.signedUp());
  EXPECT_EQ(s.world.connection().socketState, SocketState::Running);
  EXPECT_EQ(s.world.gm().playerUniqueId, kUserId);
  EXPECT_EQ(s.world.gm().rummyType, "POINT_RUMMY");
  EXPECT_EQ(s.world.config().lobbyData.gameModeName, "");
  EXPECT_TRUE(s.world.table.has("SetGameTypeText(Points Rummy)"));
  // Answered within the guard's 3 s: no new connection.
  s.world.advanceGame(3.1);
  // A guard still running after the answer would have expired within the 3.1 s and opened a second
  // connection, which would bring a second sign-up with it.
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
}

TEST(PoolRummyConnection, TheRoadOfADealReachesTheTableInItsOrder) {
  // Four players with the own seat at entry 2, so that entry and view numbers differ and a mix-up
  // of the two shows.
  ServerScene s({"--set", "players=4,ownPosition=2"});
  s.world.load();
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.has("SetPlayerTurn(2, 30, 30, false, true)"); }));
  RecordingTable& t = s.world.table;
  // Entry 2 (the own seat) in view 0, entry 3 in view 1, entries 0 and 1 in views 2 and 3.
  EXPECT_TRUE(t.has("SetUserInformation(0, http://127.0.0.1/asha.png, Asha, 2, 0, PLAYING)"));
  // The expected views follow (entry - own + 4) % 4 with own = 2: entry 3 gives 1, entry 0 gives 2
  // and entry 1 gives 3.
  EXPECT_TRUE(t.has("SetUserInformation(1, , Arjun, 3, 0, PLAYING)"));
  EXPECT_TRUE(t.has("SetUserInformation(2, , Kabir, 0, 0, PLAYING)"));
  EXPECT_TRUE(t.has("SetUserInformation(3, , Meera, 1, 0, PLAYING)"));
  EXPECT_TRUE(t.has("TableSetting(4, 4)"));
  // The label shows the id from its 17th character on. substr throws if the id is shorter than 16
  // characters, so this line relies on the id having arrived with the deal.
  EXPECT_TRUE(t.has("SetTableIdText(#" + s.world.gm().tableUniqueId.substr(16) + ")"));
  EXPECT_TRUE(t.has("StartRTSTimer(5, Round starts in 0 sec)"));
  EXPECT_TRUE(t.has("OpenBigTopMsgToast(The table is locked)"));
  EXPECT_TRUE(t.has("CardSpradeAnimation(13)"));
  EXPECT_TRUE(t.has("SetDropButton(true)"));
  EXPECT_EQ(s.world.gm().currentgameStatus, PoolRummy_GameManager::GameStaus::gamePlayStart);
  EXPECT_TRUE(s.world.gm().isMyturn);
  EXPECT_EQ(s.world.gm().playerCount, 4);
}

// Each sign-up has 3 s to be answered. The first two expiries open a new connection and the third
// shows the popup and stops, which makes three connections and three sign-ups in all.
TEST(PoolRummyConnection, UnansweredSignUpsReconnectTwiceThenGiveUp) {
  ServerScene s;
  // The count of 5 is above the three sign-ups the client makes, so the server does not start
  // answering before the client gives up.
  s.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 5}});
  s.world.load();
  for (std::size_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", n));
    // 2.9 s and then 0.1 s bracket the 3 s limit: nothing may happen just before it, and the next
    // connection must follow once it is reached.
    s.world.advanceGame(2.9);
    EXPECT_EQ(s.count("connection"), n);
    s.world.advanceGame(0.1);
    ASSERT_TRUE(s.waitForCount("connection", {}, n + 1));
  }
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 3));
  s.world.advanceGame(3.0);
  EXPECT_TRUE(s.world.table.has(std::string("ShowSocketErrorPopup(") + PoolRummy_SocketConnection::kSocketErrorText + ")"));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  EXPECT_FALSE(s.world.connection().checkConnectionRepeat.running());
  // Ten seconds would hold three more guard periods, so a timer left running would show up as a
  // fourth connection.
  s.world.advanceGame(10);
  EXPECT_EQ(s.count("connection"), 3u);
}

TEST(PoolRummyConnection, AServerPopupAnswersTheSignUp) {
  ServerScene s;
  s.command({{"cmd", "signupPopup"}, {"count", 1}});
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  EXPECT_TRUE(s.world.table.has("ShowServerPopup(Notice)"));
  // The popup has to count as an answer. If it did not stop the 3 s guard, a second connection
  // would be open by now.
  s.world.advanceGame(3.5);
  EXPECT_EQ(s.count("connection"), 1u);
}

// After each of the first five refusals the client tries again within a second of game time. The
// sixth shows the popup and ends the attempts.
TEST(PoolRummyConnection, FiveRefusedConnectsRetryAndTheSixthShowsThePopup) {
  ServerScene s;
  s.command({{"cmd", "reject"}, {"count", 6}});
  s.world.load();
  for (std::size_t n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.waitForCount("rejected", {}, n));
    // The server records a refusal before the client has necessarily handled it, so the test waits
    // for the client's own error count before it reads the state.
    ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketErrorCount >= static_cast<int>(n); }));
    EXPECT_EQ(s.world.connection().socketState, SocketState::Error);
    // The sixth refusal gets no further second, because the popup is expected from the refusal
    // itself and not from another retry.
    if (n < 6) s.world.advanceGame(1.0);
  }
  EXPECT_TRUE(s.world.table.has(std::string("ShowSocketErrorPopup(") + PoolRummy_SocketConnection::kSocketErrorText + ")"));
  s.world.advanceGame(10);
  EXPECT_EQ(s.count("rejected"), 6u);
  EXPECT_EQ(s.count("connection"), 0u);
}

TEST(PoolRummyConnection, TheBackgroundClosesAndTheReturnRebuildsUnlessTheLoadingScreenShows) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.world.engine.background();
  // A frame of zero seconds lets the engine handle the change without moving the game clock, so
  // the delays measured further down start exactly at the return.
  s.world.engine.stepFrame(0);
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  s.world.table.loadingScreenActive = true;
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  // Twice the 4 s a rebuild takes, as measured below, so a rebuild wrongly started behind the
  // loading screen would have connected by now.
  s.world.advanceGame(8);
  EXPECT_EQ(s.count("connection"), 1u);
  // The second trip out and back, this time without the loading screen. Two trips with one closing
  // call each way make the four SetRejoinPopup(false) calls counted below, so the return behind
  // the loading screen closes the popup too.
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  s.world.table.loadingScreenActive = false;
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_TRUE(s.world.table.has("SetLoaderWords(PLEASE WAIT...)"));
  // The rejoin popup and the loader close on the way out and on the way back.
  EXPECT_EQ(s.world.table.count("SetRejoinPopup(false)"), 4u);
  // 3.9 s and then 0.1 s bracket the 4 s between the return and the new connection.
  s.world.advanceGame(3.9);
  EXPECT_EQ(s.count("connection"), 1u);
  s.world.advanceGame(0.1);
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
}

TEST(PoolRummyConnection, WithoutARejoinPopupTheReturnLeavesTheLoaderShowing) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  // Closing the loader depends on the rejoin popup being there. Without one, the return skips both
  // closing calls and only shows the loader.
  s.world.table.hasRejoinPopup = false;
  s.world.engine.background();
  s.world.engine.stepFrame(0);
  // Drops the calls of the way out, so the checks below see the return alone.
  s.world.table.calls.clear();
  s.world.engine.foreground();
  s.world.engine.stepFrame(0);
  EXPECT_FALSE(s.world.table.has("SetRejoinPopup(false)"));
  EXPECT_FALSE(s.world.table.has("SetLoader(false)"));
  EXPECT_TRUE(s.world.table.has("SetLoader(true)"));
}

TEST(PoolRummyConnection, AConnectEventInConnectOrRunningSendsNoSecondSignUp) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  for (SocketState state : {SocketState::Running, SocketState::Connect}) {
    SCOPED_TRACE(tolvi::gamenet::stateName(state));
    s.world.connection().socketState = state;
    // Raises the connect event by hand while the client believes it is connected. The state must
    // stay as it was, and the event leaves only a log line.
    s.world.connection().Manager.on_connect();
    EXPECT_EQ(s.world.connection().socketState, state);
    EXPECT_TRUE(s.world.log.contains(std::string("connected again in ") + std::string(tolvi::gamenet::stateName(state))));
  }
  // The loop ends in Connect, so the state is put back to Running before time passes.
  s.world.connection().socketState = SocketState::Running;
  // Longer than both the 3 s guard and the 4 s rebuild, so either one started by the extra events
  // would show in the counts.
  s.world.advanceGame(4.5);
  EXPECT_EQ(s.count("request", "SIGN_UP"), 1u);
  EXPECT_EQ(s.count("connection"), 1u);
}

TEST(PoolRummyConnection, APortOfZeroAddsNoPortAndOneThatIsNoNumberShowsThePopup) {
  {
    RummyWorld w;
    // Set before load, because the address is built from the configuration while the scene loads.
    w.config().socketDetails.portNumber = "0";
    w.load();
    EXPECT_EQ(w.connection().hostURL, "http://127.0.0.1");
  }
  {
    RummyWorld w;
    // The text starts with digits on purpose: a conversion that stops at the first letter would
    // accept it as 80. The whole text has to be a number.
    w.config().socketDetails.portNumber = "80a";
    w.load();
    EXPECT_EQ(w.connection().hostURL, "");
    EXPECT_TRUE(w.table.has(std::string("ShowSocketErrorPopup(") + PoolRummy_SocketConnection::kSocketErrorText + ")"));
    EXPECT_TRUE(w.log.contains("the port \"80a\" is no decimal integer"));
    w.advanceGame(10);
    // No socket manager is created even after 10 s, so the bad port leads to no connection attempt
    // and no retry.
    EXPECT_FALSE(w.connection().Manager.manager());
  }
}

TEST(PoolRummyConnection, AnAnswerWithinTheWatchdogKeepsTheLinkAndALateOneFindsItRebuilt) {
  ServerScene s({"--set", "holdAnswers=true"});
  s.world.load();
  ASSERT_TRUE(turnStarted(s));
  s.world.table.calls.clear();
  // Starts the response watchdog first and then sends the request it watches, the order both
  // halves of the test rely on.
  const auto sort = [&] {
    s.world.gm().IsNotGetResponse();
    s.world.connection().SendDataToServer("CARDS_IN_SORTS", R"({"en":"CARDS_IN_SORTS","data":{"userId":"","tableId":"","currentRound":1}})");
  };
  sort();
  ASSERT_TRUE(s.waitForCount("request", "CARDS_IN_SORTS", 1));
  for (int i = 0; i < 10; ++i) s.world.advanceGame(0.05);  // 0.5 s in frames
  s.command({{"cmd", "release"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table.named("GetResponseSortButtonClick").size() == 1; }));
  // Together with the 0.5 s before the release this makes 1 s, well past the time at which the
  // second half sees the watchdog expire. Only the answer can have stopped it.
  s.world.advanceGame(0.5);
  EXPECT_EQ(s.count("connection"), 1u);
  EXPECT_FALSE(s.world.table.has("SetLoaderWords(PLEASE WAIT...)"));

  sort();
  ASSERT_TRUE(s.waitForCount("request", "CARDS_IN_SORTS", 2));
  // No release is sent this time, so the request stays unanswered. The two halves place the limit
  // above 0.5 s and at no more than 0.7 s.
  for (int i = 0; i < 14; ++i) s.world.advanceGame(0.05);  // 0.7 s in frames
  EXPECT_TRUE(s.world.table.has("SetLoaderWords(PLEASE WAIT...)"));
  ASSERT_TRUE(s.waitForCount("connection", {}, 2));
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
}

TEST(PoolRummyConnection, TheOwnLeaveQuitsToTheHostAndCloses) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(turnStarted(s));
  s.world.table.calls.clear();
  s.command({{"cmd", "leave"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.activity.ending() != tolvi::host::Ending::None; }));
  EXPECT_EQ(s.world.activity.ending(), tolvi::host::Ending::Finished);
  EXPECT_EQ(s.world.activity.result().code, -1);
  // The own leave ends the game and does not redraw the seat, as the calls were cleared just
  // before the leave.
  EXPECT_TRUE(s.world.table.named("SetSeatInformation").empty());
  // The socket was closed before the quit.
  ASSERT_TRUE(s.waitForCount("disconnect", {}, 1));
  // Socket.IO reports this reason when the client itself sent a disconnect. A connection that
  // merely broke off would carry another one.
  EXPECT_EQ(s.events("disconnect")[0]["reason"], "client namespace disconnect");
}

TEST(PoolRummyConnection, TheTokenReachesNoLogLineAndNoLogFileOverASignUpAndARebuild) {
  ServerScene s;
  s.world.load();
  ASSERT_TRUE(s.signedUp());
  s.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Disconnect; }));
  // Passes the 4 s wait before the rebuild, so the second sign-up sends the token again and the
  // logs cover both.
  s.world.advanceGame(4.5);
  ASSERT_TRUE(s.waitForCount("request", "SIGN_UP", 2));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.connection().socketState == SocketState::Running; }));
  // Shows that the sign-up was logged at all. Without it the check for the token would also pass
  // on an empty log.
  EXPECT_TRUE(s.world.log.contains("SendAckEventData || SIGN_UP"));
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
  const std::string file = s.world.network.logSaver->filename;
  ASSERT_FALSE(file.empty());
  const std::string text = fileText(file);
  // Guards the next check in the same way: fileText gives an empty string for an unreadable file,
  // and an empty text contains no token either.
  EXPECT_NE(text.find("SIGN_UP"), std::string::npos);
  EXPECT_EQ(text.find(kAccessToken), std::string::npos);
  EXPECT_EQ(std::filesystem::path(file).filename(), "PoolRummyLog.text");
}

}  // namespace
}  // namespace PoolRummy::testing
