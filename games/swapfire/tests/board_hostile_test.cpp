// Hostile answers to the scene's own board: cells off the board, values without a picture,
// missing spark targets, a booster count beyond its marks, round 9 and a board that differs from
// the client's. Each is logged; the board keeps one piece a cell and ends as the server says.

#include <gtest/gtest.h>

#include "messages.h"
#include "scripted_server.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

// Plays a series of bad answers through a real connection to the scripted server and judges the
// board only at the end. The opponent is switched off there, so that its moves do not mix with the
// pushed ones.
TEST(SwapfireHostile, TheScenesBoardStaysWholeUnderBadAnswers) {
  ScriptedServer server({"--set", "opponent=false"});
  SwapfireWorld world(server.port());
  world.load(nullptr, [](json& s) { s["checkInternetWithHeartBeat"] = false; });
  ASSERT_TRUE(world.waitStill([] { return Swapfire_Board::Inst()->allBoardBoxList.size() == 7; }));
  server.command({{"cmd", "hostile"}, {"skip", {"binary argument"}}});

  // Starts from a complete automatic move with empty arrow and spark lists, then lets the caller
  // spoil single fields. Each push thus fails only in the parts it names.
  auto answer = [](const std::function<void(json&)>& edit) {
    json d = moveData("bot-7", 1, true);
    d["isAutoMove"] = true;
    d["arrowData"] = {{"positions", json::array()}, {"value", json::array()}};
    d["sparkData"] = {{"positions", json::array()}, {"value", json::array()}};
    edit(d);
    return json{{"en", "MOVE"}, {"data", d}};
  };
  json last = board7(2);
  // A 42 in the last corner marks the final board, which must win over whatever the earlier
  // answers left behind.
  last[6][6] = 42;
  // In order: cells off the board and one with a single number, values without pictures, a spark
  // value 41 with no targets, an oversized booster count, a turn in round 9, and a last answer
  // whose board is the one expected.
  const json pushes[] = {
      answer([](json& d) { d["validPiecesArray"] = {{9, 9}, {-1, 3}, {3}}; d["from"] = {{"row", 12}, {"column", -4}}; }),
      answer([](json& d) { d["pieceValue"] = {0, 99, -3}; d["updatedBoard"][1][1] = 0; d["updatedBoard"][2][2] = 99; }),
      answer([](json& d) { d["validPiecesArray"] = {{1, 1}}; d["pieceValue"] = {41}; d["validSparkPosition"] = json::array(); }),
      answer([](json& d) {
        d["playBoosterDetails"]["currentPieceCount"] = 400;
        // On a board of 7 the highest index is 6, so (0, 0) is a cell and (7, 7) is not.
        d["arrowData"] = {{"positions", {{0, 0}, {7, 7}}}, {"value", {12, 22}}};
      }),
      {{"en", "USER_TURN_STARTED"}, {"data", {{"currentTurnSI", 1}, {"turnTimer", 30}, {"currentRound", 9}, {"remainingMove", 2},
                                              {"isNewRound", true}}}},
      answer([&](json& d) { d["validPiecesArray"] = {{4, 4}}; d["pieceValue"] = {3}; d["updatedBoard"] = last; }),
  };
  for (const json& p : pushes) server.push(p);
  // Five of the six pushes are moves, and each must end in a rebuild even when its content is bad;
  // the turn message adds none. Waiting for the removal to end as well keeps the checks from
  // reading a board still in motion.
  ASSERT_TRUE(world.waitFor([&] { return world.log.count("ReGenerate Board After Move") >= 5 && !Swapfire_Board::Inst()->Removing(); },
                            1.0 / 60.0, std::chrono::seconds(60)));
  EXPECT_TRUE(world.log.contains("is not a cell of the board; skipped"));
  EXPECT_TRUE(world.log.contains("which has no picture"));
  EXPECT_TRUE(world.log.contains("differs from the server's"));
  // Bad answers must cost neither the connection nor the game.
  EXPECT_TRUE(world.connection().socketManager.connected());
  EXPECT_FALSE(world.ended());

  Swapfire_Board& board = *Swapfire_Board::Inst();
  const Board expected = last.get<Board>();
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      Swapfire_BoxManager* cell = board.CellAt(r, c);
      ASSERT_NE(cell, nullptr);
      // A count of exactly one catches both a lost piece and a second one left in the cell.
      EXPECT_EQ(cell->object().getComponentsInChildren<Swapfire_PieceDataHolder>(true).size(), 1u) << r << "," << c;
      EXPECT_EQ(cell->GetMyPiece()->mydata.myValue, expected[r][c]) << r << "," << c;
    }
  }
}

}  // namespace
}  // namespace Swapfire::testing
