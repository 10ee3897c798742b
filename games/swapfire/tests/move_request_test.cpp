// The own move against the scripted server on the scene's board: the fresh turn's shake and
// unlock, the local swap, the MOVE 500 ms later with its cells, and the board equal to the
// server's after the answer.

#include <gtest/gtest.h>

#include "board_swaps.h"
#include "messages.h"
#include "scripted_server.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

namespace ui = tolvi::ui;

TEST(SwapfireMoveRequest, TheOwnMoveLeavesHalfASecondAfterTheSwapAndTheBoardMatchesTheServers) {
  ScriptedServer server;
  // The own turn does not run out while the test steps its frames.
  server.command({{"cmd", "hold"}, {"timer", "turn"}});
  // The versus splash opens on the client's time after the match is found; the countdown that
  // closes it waits until it has opened.
  server.command({{"cmd", "hold"}, {"timer", "splashGap"}});
  SwapfireWorld world(server.port());
  world.load(nullptr, [](json& s) { s["checkInternetWithHeartBeat"] = false; });
  ASSERT_TRUE(world.waitStill([&] { return Swapfire_MatchMaking::inst()->isPending("OpenSplashScreenPanal"); }));
  world.run(2.1);
  server.command({{"cmd", "release"}, {"timer", "splashGap"}});
  ASSERT_TRUE(world.waitStill([&] { return world.log.contains("StartUserTurn  ||  SI = 0"); }));
  Swapfire_Board& board = *Swapfire_Board::Inst();
  EXPECT_TRUE(board.IsLocked()) << "a fresh turn waits for its shake";
  EXPECT_TRUE(Swapfire_GameConfig::selfData.isMyTurn);
  // The rows shake 0.2 s apart after 1.5 s; the own turn unlocks after the last, at 2.9 s.
  world.run(2.85);
  EXPECT_TRUE(board.IsLocked());
  world.run(0.1);
  ASSERT_FALSE(board.IsLocked());

  const Board dealt = server.events("ack", "SIGNUP")[0]["answer"]["data"]["GAME_TABLE_INFO"]["boardArray"].get<Board>();
  const auto swaps = swapsOf(dealt, true);
  ASSERT_FALSE(swaps.empty()) << "the dealt board has a move";
  // The first swap is with the right or the lower neighbour.
  const int row = swaps[0].row, column = swaps[0].column;
  const bool right = swaps[0].toColumn > column;
  const auto centre = world.driver.centreOf(cellPath(row, column));
  ASSERT_TRUE(centre.has_value());
  world.driver.frameDelta = 0;
  world.driver.drag(*centre, *centre + (right ? ui::Vec2{60, 0} : ui::Vec2{0, -60}), 3);
  world.driver.frameDelta = 1.0 / 60.0;
  ASSERT_TRUE(board.MoveRequestPending());
  EXPECT_TRUE(board.IsLocked());
  world.run(0.45);
  EXPECT_TRUE(board.MoveRequestPending()) << "the MOVE waits 500 ms";
  world.run(0.06);
  EXPECT_FALSE(board.MoveRequestPending());
  ASSERT_TRUE(world.waitStill([&] { return server.count("request", "MOVE") >= 1; }));
  const json request = server.events("request", "MOVE")[0];
  EXPECT_FALSE(request.contains("problems")) << request.dump();
  EXPECT_EQ(request["data"]["selected_piece"], 10);
  EXPECT_EQ(request["data"]["from"], json({{"row", row}, {"column", column}}));
  EXPECT_EQ(request["data"]["to"], json({{"row", right ? row : row + 1}, {"column", right ? column + 1 : column}}));
  EXPECT_TRUE(request["ack"].get<bool>());

  ASSERT_TRUE(world.waitStill([&] { return server.count("ack", "MOVE") >= 1 && world.manager().isEventSend; }));
  const json answer = server.events("ack", "MOVE")[0]["answer"]["data"];
  ASSERT_TRUE(answer["isValidMove"].get<bool>());
  const Board expected = answer["updatedBoard"].get<Board>();
  EXPECT_FALSE(answer["validPiecesArray"].empty());
  // The removal, then the refill half a second later, settled at 1.0 s.
  world.run(1.05);
  EXPECT_FALSE(world.log.contains("differs from the server's"));
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_EQ(board.CellAt(r, c)->GetMyPiece()->mydata.myValue, expected[r][c]) << r << "," << c;
    }
  }
}

}  // namespace
}  // namespace Swapfire::testing
