// The connection against the scripted server: the handshake and the token, the sign-up guard and
// its reconnect, a server popup as the answer, the rejecting middleware and the watchdog, no
// network, a drop, the background, seat 1 and names as numbers, the rejoin snapshots and Continue.

#include <gtest/gtest.h>

#include "server_scene.h"

namespace Swapfire::testing {
namespace {

// With `opponent=false` the client gets no further than matchmaking, so the screen and table id
// checked at the end are those left by the sign-up's answer alone.
TEST(SwapfireConnection, TheHandshakeCarriesTheTokenAndTheSignUpIsAnsweredByAcknowledgement) {
  ServerScene s({"--set", "opponent=false"});
  s.load();
  ASSERT_TRUE(s.connected());
  EXPECT_EQ(s.server.events("connection")[0]["auth"], json({{"token", kAccessToken}}));
  EXPECT_EQ(s.server.events("connection")[0]["transport"], "websocket");
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  const json request = s.server.requests("SIGNUP")[0];
  EXPECT_TRUE(request["ack"].get<bool>());
  EXPECT_FALSE(request.contains("problems")) << request.dump();
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kMatchMaking); }));
  EXPECT_FALSE(s.world.shown(path::kConnecting));
  EXPECT_EQ(Swapfire_GameConfig::tableId, "swapfire-table-0001");
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

// The server leaves two sign-ups unanswered (`count` 2), so the third, sent on the new connection,
// is the first to get an answer and take the screen from connecting to matchmaking.
TEST(SwapfireConnection, AnUnansweredSignUpGoesOnceMoreThenTheConnectionIsOpenedAfresh) {
  ServerScene s({"--set", "opponent=false"});
  s.server.command({{"cmd", "signup"}, {"mode", "never"}, {"count", 2}});
  s.load();
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  // The two runs bracket the guard's wait: at 1.4 s there is still one request, by 1.6 s the
  // second has gone out. A shorter or longer wait in the guard fails one of the two checks.
  s.world.run(1.4);
  EXPECT_EQ(s.server.count("request", "SIGNUP"), 1u);
  s.world.run(0.2);
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
  EXPECT_EQ(s.server.count("connection"), 1u) << "the second send goes on the same connection";
  // This covers the guard's second wait. The connection count was still 1 just before, so the
  // second connection can only come from the second send going unanswered.
  s.world.run(1.5);
  ASSERT_TRUE(s.connected(2)) << "after the second unanswered send the connection is opened afresh";
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 3));
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kMatchMaking); }));
  EXPECT_FALSE(s.world.shown(path::kConnecting));
}

// The refusal comes as a popup instead of a table, and it must still count as an answer; otherwise
// the guard would send the sign-up again behind the popup.
TEST(SwapfireConnection, AServerPopupAsTheAnswerSatisfiesTheGuard) {
  ServerScene s;
  s.server.command({{"cmd", "signup"}, {"mode", "refuse"}, {"count", 1}});
  s.load();
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kServerPopup); }));
  EXPECT_EQ(s.world.text(path::kServerTitle), "Sign-up refused");
  // Three seconds is longer than one wait of the guard, which sends again by 1.6 s, so a guard
  // still armed would show here as a second request.
  s.world.run(3);
  EXPECT_EQ(s.server.count("request", "SIGNUP"), 1u);
  EXPECT_EQ(s.server.count("connection"), 1u);
}

// Eight refusals make nine attempts: the first from the load, five after waits of 3 s, then three
// after waits of 5 s, the last of which is accepted. Each wait is measured from the moment the
// client has counted the error before it.
TEST(SwapfireConnection, RefusedConnectionsAreRetriedEveryThreeSecondsThenEveryFiveFromTheSixthError) {
  ServerScene s({"--set", "opponent=false"});
  s.server.command({{"cmd", "reject"}, {"count", 8}});
  s.load();
  auto attempts = [&] { return s.world.log.count("SocketConnectionStart || "); };
  // Game seconds until the client's next attempt (its own timer: frames, no server in it).
  auto secondsToNextAttempt = [&] {
    // An attempt is recognised by its log line, and frames are counted at 60 a second. The cap of
    // 1200 frames is 20 s, so a watchdog that stopped trying fails the comparison instead of
    // hanging the test.
    const std::size_t before = attempts();
    int frames = 0;
    for (; attempts() == before && frames < 1200; ++frames) s.world.frame();
    return frames / 60.0;
  };
  // Both sides have to agree before the next wait is measured: the server has refused n times and
  // the client has counted n errors. The exact match also catches an error counted twice.
  auto rejected = [&](std::size_t n) {
    return s.world.waitStill([&] {
      return s.server.count("rejected") >= n && s.world.connection().socketErrorCounter == static_cast<int>(n);
    });
  };
  ASSERT_TRUE(rejected(1));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  // Errors 2 to 6: each attempt restarts the watchdog, which tries again 3 s later.
  for (std::size_t n = 2; n <= 6; ++n) {
    SCOPED_TRACE(n);
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(secondsToNextAttempt(), 3.0, 0.05);
    ASSERT_TRUE(rejected(n));
  }
  // From the sixth on: every 5 s, never stopping.
  for (std::size_t n = 7; n <= 8; ++n) {
    // At n = 7 the wait measured is the one after error 6, so it is the sixth error that changes
    // the pace, not the seventh.
    SCOPED_TRACE(n);
    EXPECT_NEAR(secondsToNextAttempt(), 5.0, 0.05);
    ASSERT_TRUE(rejected(n));
  }
  // The refusals are used up, yet the client can't know that: the ninth attempt still comes after
  // the long wait, and this one connects.
  EXPECT_NEAR(secondsToNextAttempt(), 5.0, 0.05);
  ASSERT_TRUE(s.connected(1));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  // The counter has to return to 0 on success, or the next drop would start at the slow pace.
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.connection().socketErrorCounter == 0; }));
  EXPECT_EQ(s.world.connection().checkSocketCorotine.settings.period, 1) << "back to the usual pace";
}

// The network is off before the load, so not even the first attempt reaches the server; the
// connection count stays 0 until the network is back.
TEST(SwapfireConnection, NoNetworkShowsThePopupOnceAndTheWatchdogReconnectsWhenItIsBack) {
  ServerScene s({"--set", "opponent=false"});
  s.world.network(false);
  s.load();
  EXPECT_TRUE(s.world.shown(path::kNoInternet));
  EXPECT_TRUE(s.world.log.contains("No Internet Found In Your Device"));
  EXPECT_EQ(s.world.log.count("NO INTERNET"), 1u);
  // This is longer than the watchdog's 3 s, so a popup raised again by a later try would show as a
  // second log line.
  s.world.run(3.5);
  EXPECT_EQ(s.world.log.count("NO INTERNET"), 1u) << "the popup shows once";
  EXPECT_EQ(s.server.count("connection"), 0u);
  s.world.network(true);
  // A little over one full watchdog period, so a try falls inside it wherever in its cycle the
  // watchdog stood when the network returned.
  s.world.run(3.1);
  ASSERT_TRUE(s.connected());
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 1));
  ASSERT_TRUE(s.world.waitStill([&] { return !s.world.shown(path::kNoInternet); }));
}

// The server's turn timer is held so that the turn can't run out during the 3 s or so without a
// connection; the snapshot then has the same turn to restore.
TEST(SwapfireConnection, ADropIsReopenedByTheWatchdogAndTheSnapshotRestoresTheTurn) {
  ServerScene s;
  s.server.command({{"cmd", "hold"}, {"timer", "turn"}});
  s.load();
  ASSERT_TRUE(s.called("StartUserTurn(0,30,1,2,new)"));
  // The recorded calls are emptied before the drop, so the calls found afterwards come from the
  // rejoin and not from the first start of the turn.
  s.table.clear();
  s.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.state(SocketState::Disconnect));
  // The watchdog's 3 s and a margin of six frames.
  s.world.run(3.1);
  ASSERT_TRUE(s.connected(2));
  ASSERT_TRUE(s.called("SetCanvasAtRejoin"));
  EXPECT_TRUE(s.table.has("StartUserTurn(0,29,1,2,same)")) << "the running turn resumes with its time left and 2 moves";
  // Index 1 is the second connection: the token has to go with the reopening as well as with the
  // first handshake.
  EXPECT_EQ(s.server.events("connection")[1]["auth"], json({{"token", kAccessToken}}));
}

TEST(SwapfireConnection, TheBackgroundClosesMidGameAndKeepsTheConnectionOverTheWinnerScreen) {
  ServerScene s({"--set", "rounds=1", "--timer", "turn=10"});
  // The first turn lasts until the trip to the background is over: at 10 ms a turn the whole
  // match could end first, and over the winner screen the background keeps the connection.
  s.server.command({{"cmd", "hold"}, {"timer", "turn"}});
  s.load();
  ASSERT_TRUE(s.called("StartUserTurn(0,30,1,2,new)"));
  s.world.engine.background();
  s.world.frame();
  ASSERT_TRUE(s.waitFor("disconnect", {}, 1));
  EXPECT_EQ(s.world.connection().socketState, SocketState::Disconnect);
  s.world.engine.foreground();
  s.world.frame();
  EXPECT_TRUE(s.world.shown(path::kConnecting));
  s.world.run(3.1);
  ASSERT_TRUE(s.connected(2));
  // The match goes on only now, on the second connection, and with one round of short turns it
  // soon reaches the winner screen.
  s.server.command({{"cmd", "release"}, {"timer", "turn"}});
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kWinner); }));
  s.world.engine.background();
  s.world.frame();
  s.world.engine.foreground();
  s.world.frame();
  // The one disconnect is that of the first trip to the background, so the trip over the winner
  // screen has added none.
  EXPECT_EQ(s.server.count("disconnect"), 1u);
  EXPECT_TRUE(s.world.connection().socketManager.connected());
  EXPECT_FALSE(s.world.shown(path::kConnecting));
}

TEST(SwapfireConnection, SeatOneAndNamesAsNumbers) {
  ServerScene s({"--set", "seat=1,enNumbers=true", "--seed", "3"});
  s.server.command({{"cmd", "hold"}, {"timer", "turn"}});
  s.load();
  // `lastBoard` is read only after the board has been set up, since that call is what brings it to
  // the table.
  ASSERT_TRUE(s.world.waitStill([&] { return s.table.starting("SetUpGameBoard") > 0; }));
  const json board = s.server.events("ack", "SIGNUP")[0]["answer"]["data"]["GAME_TABLE_INFO"]["boardArray"];
  // The wire board carries the values as numbered for seat 0. The expected one goes through the
  // receiver's own conversion, so the comparison fails if seat 1's board reaches the table
  // unconverted.
  Board expected = board.get<Board>();
  Swapfire_SocketEventReceiver::ChangeBoardArrayForOppennetPlayer(expected);
  EXPECT_EQ(s.table.lastBoard, expected);
  EXPECT_EQ(Swapfire_GameConfig::selfData.seatIndex, 1);
  ASSERT_TRUE(s.called("StartUserTurn(0,30,1,2,new)")) << "names given as numbers are read";
  ASSERT_TRUE(s.world.waitStill([&] { return s.table.starting("RemoveMatchingPieces(bot-7") > 0; }));
}

// The countdown is held on the server because the reconnect alone takes about 3 s; a running
// countdown could be over before the rejoin, and the snapshot would then show a later stage.
TEST(SwapfireConnection, ARejoinDuringTheCountdownShowsItsSecondsLeft) {
  ServerScene s;
  s.server.command({{"cmd", "hold"}, {"timer", "countdown"}});
  s.load();
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kCountdown); }));
  s.server.command({{"cmd", "drop"}});
  ASSERT_TRUE(s.state(SocketState::Disconnect));
  s.world.run(3.1);
  ASSERT_TRUE(s.called("SetCanvasAtRejoin"));
  EXPECT_TRUE(s.world.shown(path::kCountdown));
  EXPECT_FALSE(s.world.shown(path::kMatchMaking));
  EXPECT_FALSE(s.world.shown(path::kSplash));
}

TEST(SwapfireConnection, ContinueSignsUpOnceOnTheSameConnection) {
  ServerScene s({"--set", "rounds=1", "--timer", "turn=10"});
  s.load();
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kWinner); }));
  // The next table waits at its countdown: at the fast pace a whole match of one round ends within
  // the two seconds looked at, and its winner screen would be the next one's.
  s.server.command({{"cmd", "hold"}, {"timer", "countdown"}});
  ASSERT_TRUE(s.world.driver.tap("Swapfire/Winner/Continue"));
  ASSERT_TRUE(s.waitFor("request", "SIGNUP", 2));
  ASSERT_TRUE(s.world.waitStill([&] { return s.world.shown(path::kMatchMaking); }));
  // Two seconds is longer than the sign-up guard's wait, so a repeated request would be counted.
  // The two expected are one from the load and one from Continue.
  s.world.run(2);
  EXPECT_EQ(s.server.count("request", "SIGNUP"), 2u);
  EXPECT_EQ(s.server.count("connection"), 1u);
  EXPECT_FALSE(s.world.shown(path::kWinner));
}

}  // namespace
}  // namespace Swapfire::testing
