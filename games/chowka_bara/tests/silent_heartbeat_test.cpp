// The server stops answering the heartbeat during a running game, in the whole scene: two misses
// grade the network icon, the third resets the table, drops the link and shows the no-internet
// panel; once the server answers again the watchdog reconnects and the snapshot rebuilds the board.
// Game time is stepped by hand; every wait for the server leaves the clocks standing.

#include <gtest/gtest.h>

#include "own_seat_player.h"

namespace Quelvar::Chowka_Bara::testing {
namespace {

std::vector<int> ownTilePositions(SceneWorld& w) {
  std::vector<int> tiles;
  for (int n = 1; n <= 4; ++n) tiles.push_back(w.token(0, n) != nullptr ? w.token(0, n)->currentPos : -1);
  return tiles;
}

TEST(ChowkaSilentHeartbeat, ThreeMissesResetTheTableAndTheReconnectRebuildsIt) {
  ScriptedServer s({"--pace", "fast", "--scenario", "rejoin-running", "--players", "2"});
  ASSERT_TRUE(s.node.started());
  SceneWorld w(s.port());
  w.config().lobbyData.noOfPlayer = 2;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.receiver().rejoinResponse.Data.isGameStart; }));
  w.run(1);
  const std::vector<int> board = ownTilePositions(w);
  ASSERT_EQ(board, (std::vector<int>{0, 8, 19, 24}));
  SocketHandler& link = w.handler();
  auto stepGame = [&](double seconds) {
    w.engine.advanceGame(seconds);
    w.engine.stepFrame(0);
  };
  auto heartbeatsSeen = [&](std::size_t n) {
    return tolvi::testkit::runUntil(w.engine, [&] { return s.requestCount("HEART_BEAT") >= n; }, std::chrono::seconds(10), 0);
  };
  // Line the count up with an answered beat.
  ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return link.isHeartBeatReceived; }, std::chrono::seconds(10), 0));
  stepGame(1);
  ASSERT_EQ(link.missCount, 0);

  s.command({{"cmd", "heartbeat"}, {"mode", "silent"}});
  std::size_t sent = s.requestCount("HEART_BEAT");
  for (int miss = 1; miss <= 2; ++miss) {
    stepGame(2);
    ASSERT_TRUE(heartbeatsSeen(++sent));
    stepGame(1);
    EXPECT_EQ(link.missCount, miss);
    EXPECT_EQ(link.socketState(), SocketState::Open) << "misses below three only grade the link";
    EXPECT_EQ(ownTilePositions(w), board);
  }
  stepGame(2);
  ASSERT_TRUE(heartbeatsSeen(++sent));
  stepGame(1);
  EXPECT_EQ(link.socketState(), SocketState::Disconnect);
  EXPECT_TRUE(w.active(w.shell().noInternetPanel));
  EXPECT_EQ(w.gm().mySeatIndex, 0) << "the table is reset";
  EXPECT_TRUE(w.gm().playingControllerList.empty());

  // The server answers again: the watchdog's next step reconnects and the snapshot rebuilds.
  s.command({{"cmd", "heartbeat"}, {"mode", "answer"}});
  stepGame(2);
  ASSERT_TRUE(w.waitFor([&] { return s.requestCount("SIGNUP") == 2 && w.receiver().rejoinResponse.Data.isGameStart && w.gm().mySeatIndex == 1; }));
  w.run(1);
  EXPECT_EQ(link.socketState(), SocketState::Open);
  EXPECT_EQ(link.missCount, 0);
  EXPECT_FALSE(w.active(w.shell().noInternetPanel));
  EXPECT_EQ(ownTilePositions(w), board);
  EXPECT_TRUE(w.active(w.view(0).entryArrow));
  EXPECT_EQ(s.lines("connection").size(), 2u);
  // And the turn plays on.
  OwnSeatPlayer me(w);
  ASSERT_TRUE(me.playUntil([&] { return s.requestCount("MOVE") >= 1; }));
  EXPECT_FALSE(w.log.contains("HEART_BEAT")) << "no line holds a heartbeat";
}

}  // namespace
}  // namespace Quelvar::Chowka_Bara::testing
