// An accepted answer on the scene's board: the cleared cells with their effects, the booster
// pieces, the top-down refill with the server's new values and the check against its board.

#include <gtest/gtest.h>

#include "messages.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

namespace core = tolvi::core;

using Cells = std::vector<std::pair<int, int>>;

// The server's gravity: each column's survivors fall, new values (100 + row * 10 + column, taken
// modulo 6 into 1..6) fill the top; booster pieces stay where they are placed.
Board gravity(Board b, const Cells& cleared, const std::vector<std::tuple<int, int, int>>& boosters = {}) {
  // One size serves rows and columns, so the board has to be square.
  const int n = static_cast<int>(b.size());
  std::vector<std::vector<bool>> gone(n, std::vector<bool>(n, false));
  for (auto [r, c] : cleared) gone[r][c] = true;
  // Runs after the cleared cells are marked, because a booster usually lands in one of them and
  // has to count as a survivor again. As a survivor it would also fall if a cell beneath it were
  // cleared; the tests here put it on the lowest cleared cell of its column, where it stays.
  for (auto [r, c, v] : boosters) {
    gone[r][c] = false;
    b[r][c] = v;
  }
  for (int c = 0; c < n; ++c) {
    std::vector<int> kept;
    // Collected from the bottom up, so kept[0] is the lowest survivor and the order within the
    // column is preserved.
    for (int r = n - 1; r >= 0; --r) {
      if (!gone[r][c]) kept.push_back(b[r][c]);
    }
    for (int r = n - 1, k = 0; r >= 0; --r, ++k) {
      // Survivors fill the column from the bottom and the rows left over get a value from 3 to 6,
      // never 1 or 2, the two players' colours. With (2, 4) and (3, 4) cleared, old rows 1 and 0
      // land in rows 3 and 2, row 1 gets 3 + 11 % 4 = 6 and row 0 gets 3 + 4 % 4 = 3.
      b[r][c] = k < static_cast<int>(kept.size()) ? kept[k] : 3 + (r * 7 + c) % 4;
    }
  }
  return b;
}

// Each test starts from a signed-up table showing board7(). `start` is the test's own copy of that
// board: changing it does not touch the scene, and a test that sends a second move has to advance
// it to the board the first one leaves.
class SwapfireRefill : public ::testing::Test {
 protected:
  void SetUp() override {
    world.loadOffline(nullptr);
    world.receive(signUp(tableInfo(0, true)));
    world.frame();
    start = json(board7()).get<Board>();
  }
  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  // Null both for a cell that does not exist and for one without a piece.
  Swapfire_PieceDataHolder* piece(int r, int c) {
    auto* cell = board().CellAt(r, c);
    return cell != nullptr ? cell->GetMyPiece() : nullptr;
  }
  // The own accepted move clearing `cleared` (values from the board unless given).
  void accept(const Cells& cleared, const Board& after, json values = nullptr, json arrows = json::array(),
              json sparks = json::array(), json sparkTargets = json::array(), const std::string& userId = kUserId) {
    // Any user other than the own one plays from seat 1 and is sent as an automatic move.
    json d = moveData(userId, userId == kUserId ? 0 : 1, true);
    json cells = json::array();
    json v = json::array();
    for (auto [r, c] : cleared) {
      cells.push_back({r, c});
      // The default values come from `start`, so it must match the board on screen when no values
      // are given.
      v.push_back(start[r][c]);
    }
    d["validPiecesArray"] = cells;
    d["pieceValue"] = values.is_null() ? v : values;
    d["updatedBoard"] = after;
    // Both boosters are reset to empty lists first, so that a move contains only the boosters the
    // caller asked for.
    d["arrowData"] = {{"positions", json::array()}, {"value", json::array()}};
    d["sparkData"] = {{"positions", json::array()}, {"value", json::array()}};
    // A booster is given as row, column, value and split into the message's two parallel lists: 4,
    // 2, 12 becomes position [4, 2] and value 12.
    for (auto& a : arrows) {
      d["arrowData"]["positions"].push_back({a[0], a[1]});
      d["arrowData"]["value"].push_back(a[2]);
    }
    for (auto& s : sparks) {
      d["sparkData"]["positions"].push_back({s[0], s[1]});
      d["sparkData"]["value"].push_back(s[2]);
    }
    d["validSparkPosition"] = sparkTargets;
    d["isAutoMove"] = userId != kUserId;
    world.receive(message("MOVE", d));
  }
  // Checks value, sprite and parent cell, but not where the piece is drawn, so it can pass while
  // pieces are still falling. Sprites are listed from value 1, hence the index one below the
  // value.
  void expectBoard(const Board& expected) {
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 7; ++c) {
        ASSERT_NE(piece(r, c), nullptr) << r << "," << c;
        EXPECT_EQ(piece(r, c)->mydata.myValue, expected[r][c]) << r << "," << c;
        EXPECT_EQ(piece(r, c)->mydata.myBoxImage->sprite(), board().allPieceSpriteList[expected[r][c] - 1]) << r << "," << c;
        EXPECT_EQ(piece(r, c)->object().parent(), &board().CellAt(r, c)->object());
      }
    }
  }
  // Counts only effects still attached to a cell; those that have flown off to a player's place,
  // or are being destroyed, drop out.
  int effects(const char* name) {
    int n = 0;
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 7; ++c) {
        for (auto* child : board().CellAt(r, c)->object().children()) n += child->name() == name && !child->destroying();
      }
    }
    return n;
  }
  SwapfireWorld world;
  Board start;
};

TEST_F(SwapfireRefill, TwoGapsInAColumnFallByTwoAndTheTopTakesTheServersValues) {
  // The references follow the piece objects themselves, so the test can tell a piece that moved
  // from a new one with the same value, and can see when the cleared one is gone.
  core::Ref<Swapfire_PieceDataHolder> top(piece(0, 4)), second(piece(1, 4)), cleared(piece(2, 4));
  const Board after = gravity(start, {{2, 4}, {3, 4}});
  accept({{2, 4}, {3, 4}}, after);
  world.frame();
  EXPECT_TRUE(board().CellAt(2, 4)->isMyPieceRemoved);
  EXPECT_EQ(cleared->object().parent(), board().diseblePieceHolder.get());
  world.run(0.5);
  EXPECT_FALSE(cleared) << "a cleared piece is destroyed after its shrink";
  // The refill at 0.5 s, settled at 1.0 s.
  world.run(0.55);
  EXPECT_EQ(top->object().parent(), &board().CellAt(2, 4)->object());
  EXPECT_EQ(second->object().parent(), &board().CellAt(3, 4)->object());
  expectBoard(after);
  EXPECT_EQ(top->mydata.myRect->anchoredPosition(), (tolvi::ui::Vec2{0, 0}));
  EXPECT_FALSE(world.log.contains("differs from the server's"));
  for (int r = 0; r < 7; ++r) EXPECT_FALSE(board().CellAt(r, 4)->isNewGenerated) << r;
}

TEST_F(SwapfireRefill, AGapInRowZeroAndGapsInSeveralColumns) {
  // Row 0 has nothing above it to fall, while column 6 loses its two lowest cells and every
  // survivor there drops by two.
  const Cells cleared{{0, 0}, {0, 1}, {0, 2}, {5, 6}, {6, 6}};
  const Board after = gravity(start, cleared);
  accept(cleared, after);
  world.run(1.05);
  expectBoard(after);
  EXPECT_FALSE(world.log.contains("differs from the server's"));
}

TEST_F(SwapfireRefill, ABoosterPieceInAClearedCellIsKeptByTheRefill) {
  const Cells cleared{{4, 1}, {4, 2}, {4, 3}, {4, 4}};
  const Board after = gravity(start, cleared, {{4, 2, 12}});
  accept(cleared, after, nullptr, json::array({json::array({4, 2, 12})}));
  world.frame();
  ASSERT_NE(piece(4, 2), nullptr);
  EXPECT_EQ(piece(4, 2)->mydata.myValue, 12) << "placed at once";
  world.run(1.05);
  expectBoard(after);
  EXPECT_FALSE(world.log.contains("differs from the server's"));
}

TEST_F(SwapfireRefill, ArrowRocketsRunToBothEndsOfTheirLineAndAreDestroyed) {
  // Value 11 sends its rockets along row 3 and value 21 along column 2, each pair starting in the
  // outermost cells.
  for (auto [value, first, second] : {std::tuple{11, std::pair{3, 0}, std::pair{3, 6}}, {21, {0, 2}, {6, 2}}}) {
    SCOPED_TRACE(value);
    start[3][2] = value;
    const Cells cleared{{3, 2}};
    // The piece on the scene is not an arrow; the value sent with the move is what makes the
    // rockets start.
    accept(cleared, gravity(start, cleared), json::array({value}));
    world.frame();
    ASSERT_EQ(board().arrowRocketList.size(), 2u);
    core::Ref<Swapfire_ParticalController> a(board().arrowRocketList[0].get()), b(board().arrowRocketList[1].get());
    EXPECT_EQ(a->object().parent(), &board().CellAt(first.first, first.second)->object());
    EXPECT_EQ(b->object().parent(), &board().CellAt(second.first, second.second)->object());
    // Half a turn may be reported as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(b->transform().localEulerAngles().z), 180, 0.01) << "the second turned half a turn";
    world.run(0.55);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // Lets the refill finish before the next value is played, since an answer that arrives during
    // a refill would wait for it.
    world.run(0.6);
    start = gravity(start, cleared);
  }
}

TEST_F(SwapfireRefill, TheMoversOwnColourSendsABoosterSparkToItsBooster) {
  start[2][0] = 1;
  start[2][1] = 1;
  start[2][2] = 2;
  const Cells cleared{{2, 0}, {2, 1}, {2, 2}};
  // Colour 1 belongs to the own player and 2 to the opponent, so two of the three cells feed the
  // own booster while all three score.
  accept(cleared, gravity(start, cleared), json::array({1, 1, 2}));
  world.frame();
  EXPECT_EQ(effects("BoosterSpark"), 2) << "the own colour 1 only, not 2";
  EXPECT_EQ(effects("ScoreSpark"), 3);
  EXPECT_EQ(effects("ColourBurst"), 3);
  world.run(0.35);
  const auto* own = board().selfPlayerBoosterPosition.get();
  EXPECT_EQ(own->childCount(), 2) << "the sparks leave after 0.3 s";
  EXPECT_EQ(board().selfPlayerScorePosition->childCount(), 3);
  world.run(0.55);
  world.frame();
  EXPECT_EQ(own->childCount(), 0) << "destroyed when they land";
  EXPECT_EQ(board().selfPlayerScorePosition->childCount(), 0);

  // The opponent's move: its colour is 2, its sparks go to its own places.
  start = gravity(start, cleared);
  start[5][3] = 2;
  accept({{5, 3}}, gravity(start, {{5, 3}}), json::array({2}), json::array(), json::array(), json::array(), "bot-7");
  world.run(0.5 + 0.35);
  EXPECT_EQ(board().oppPlayerBoosterPosition->childCount(), 1);
  EXPECT_EQ(board().oppPlayerScorePosition->childCount(), 1);
}

TEST_F(SwapfireRefill, ASparkSendsARocketToEachTargetAndTheyAreDestroyed) {
  start[1][1] = 41;
  // The spark's targets are among the cleared cells too, so their columns are refilled like any
  // other.
  const Cells cleared{{1, 1}, {5, 5}, {6, 0}};
  accept(cleared, gravity(start, cleared), json::array({41, start[5][5], start[6][0]}), json::array(), json::array(),
         json::array({json::array({5, 5}), json::array({6, 0})}));
  world.frame();
  ASSERT_EQ(board().sparkRocketList.size(), 2u);
  core::Ref<Swapfire_ParticalController> a(board().sparkRocketList[0].get()), b(board().sparkRocketList[1].get());
  EXPECT_EQ(a->object().parent(), &board().CellAt(5, 5)->object());
  EXPECT_EQ(b->object().parent(), &board().CellAt(6, 0)->object());
  world.run(0.45);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(SwapfireRefill, ABoardThatDiffersFromTheServersTakesTheServersValues) {
  const Cells cleared{{3, 3}};
  Board after = gravity(start, cleared);
  // Picks a value that is sure to differ from the one there. Nothing is cleared in column 6, so
  // the mismatch sits on a piece that did not move, whereas (0, 3) is the cell a new piece fills.
  after[6][6] = after[6][6] == 5 ? 6 : 5;
  after[0][3] = 42;
  accept(cleared, after);
  world.run(1.05);
  expectBoard(after);
  EXPECT_TRUE(world.log.contains("the board differs from the server's at (6, 6)"));
}

TEST_F(SwapfireRefill, BadPositionsAndValuesAreLoggedAndSkipped) {
  // Built by hand because accept() looks up each cell in `start` and keeps the lists equally long,
  // which is just what has to be broken here.
  json d = moveData(kUserId, 0, true);
  d["validPiecesArray"] = json::array({json::array({9, 1}), json::array({-1, 0}), json::array({2}), json::array({1, 1})});
  // Three values for four cells: the only valid cell, [1, 1], is the fourth and gets none.
  d["pieceValue"] = json::array({0, 99, -3});
  d["validSparkPosition"] = json::array({json::array({8, 8})});
  d["updatedBoard"] = gravity(start, {{1, 1}});
  // [7, 7] lies one past the last row and column and takes the single value, so [1, 1] is left
  // without one.
  d["arrowData"] = {{"positions", json::array({json::array({7, 7}), json::array({1, 1})})}, {"value", json::array({12})}};
  d["sparkData"] = {{"positions", json::array({json::array({1, 1})})}, {"value", json::array()}};
  world.receive(message("MOVE", d));
  world.run(1.05);
  EXPECT_TRUE(world.log.contains("[9, 1] is not a cell of the board; skipped"));
  EXPECT_TRUE(world.log.contains("[2] is not a cell of the board; skipped"));
  EXPECT_TRUE(world.log.contains("4 cells but 3 values"));
  EXPECT_TRUE(world.log.contains("2 positions but 1 values"));
  // (1, 1) had no value: cleared without effects; the board ends as the server's.
  expectBoard(gravity(start, {{1, 1}}));
}

TEST_F(SwapfireRefill, AnAnswerDuringARefillWaitsForIt) {
  const Board first = gravity(start, {{2, 4}, {3, 4}});
  accept({{2, 4}, {3, 4}}, first);
  world.frame();
  // The next answer, on the board the first one leaves, arrives before its refill.
  start = first;
  // Computed from the first answer's board, not the original one, because the second move is
  // played on what the first leaves behind.
  const Board second = gravity(first, {{0, 4}, {1, 4}, {2, 4}}, {{2, 4, 24}});
  accept({{0, 4}, {1, 4}, {2, 4}}, second, nullptr, json::array({json::array({2, 4, 24})}));
  // Still before the first refill at 0.5 s; the next 0.3 s step goes past it.
  world.run(0.3);
  EXPECT_TRUE(board().CellAt(2, 4)->isMyPieceRemoved) << "the first removal's cell waits for its refill";
  world.run(0.3);
  EXPECT_EQ(piece(2, 4)->mydata.myValue, 24) << "the second answer ran after the first refill";
  world.run(0.6);
  expectBoard(second);
  EXPECT_FALSE(world.log.contains("differs from the server's"));
  EXPECT_FALSE(board().Removing());
}

TEST_F(SwapfireRefill, TheResetStopsARemovalAndItsRefill) {
  accept({{2, 2}}, gravity(start, {{2, 2}}));
  world.frame();
  Swapfire_GameManager::ResetAllGameAction();
  // Longer than a removal and its refill take together, so a step that survived the reset would
  // have shown itself.
  world.run(1.05);
  EXPECT_TRUE(board().allBoardBoxList.empty());
  EXPECT_FALSE(world.log.contains("ReGenerate Board After Move"));
}

}  // namespace
}  // namespace Swapfire::testing
