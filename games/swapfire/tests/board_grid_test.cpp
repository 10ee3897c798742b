// The scene's board: the grid's build from a sign-up answer, its reuse of cells, the pieces'
// values and pictures, the lock and the reset.

#include <gtest/gtest.h>

#include "messages.h"
#include "swapfire_board.h"
#include "swapfire_world.h"

namespace Swapfire::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Builds a 7 by 7 board as an array of rows, asking the function for each cell, so a test can
// state its board as a formula of row and column.
json boardOf(const std::function<int(int, int)>& value) {
  json rows = json::array();
  for (int r = 0; r < 7; ++r) {
    json row = json::array();
    for (int c = 0; c < 7; ++c) row.push_back(value(r, c));
    rows.push_back(row);
  }
  return rows;
}

// Replaces only the board of the usual table record. The tests here keep seat 0, for which the
// receiver does not swap owners, so the values they write are the values they expect on the
// pieces.
json infoWith(const json& board, int seatIndex = 0) {
  json info = tableInfo(seatIndex);
  info["boardArray"] = board;
  return info;
}

// Each test gets its own world, loaded offline: messages are handed over with receive, and a frame
// is run before the board is looked at.
class SwapfireBoard : public ::testing::Test {
 protected:
  void SetUp() override { world.loadOffline(nullptr); }
  Swapfire_Board& board() { return *Swapfire_Board::Inst(); }
  // Null both for a cell that does not exist and for a cell without a piece.
  Swapfire_PieceDataHolder* piece(int r, int c) {
    auto* cell = board().CellAt(r, c);
    return cell != nullptr ? cell->GetMyPiece() : nullptr;
  }
  SwapfireWorld world;
};

TEST_F(SwapfireBoard, TheSignUpBuildsTheGridWithTheServersValuesAndPictures) {
  // The corners get 11 and 42, the other cells 1 to 6 by 1 + (r + c) % 6; cell (2, 5) gets 1 + 7 %
  // 6 = 2. Neighbours in a row or column therefore differ, and a transposed or shifted corner
  // would show.
  world.receive(signUp(infoWith(boardOf([](int r, int c) { return r == 0 && c == 0 ? 11 : r == 6 && c == 6 ? 42 : 1 + (r + c) % 6; }))));
  world.frame();
  Swapfire_Board& b = board();
  ASSERT_EQ(b.allBoardBoxList.size(), 7u);
  for (int r = 0; r < 7; ++r) {
    ASSERT_EQ(b.allBoardBoxList[r].size(), 7u);
    for (int c = 0; c < 7; ++c) {
      Swapfire_BoxManager* cell = b.CellAt(r, c);
      ASSERT_NE(cell, nullptr);
      // The name starts with a space and is shared by the cell's object and the piece's data; the
      // piece's own object is named after its value instead.
      const std::string name = " Box (" + std::to_string(r) + " , " + std::to_string(c) + ")";
      EXPECT_EQ(cell->object().name(), name);
      EXPECT_EQ(cell->boardBoxData.row, r);
      EXPECT_EQ(cell->boardBoxData.column, c);
      Swapfire_PieceDataHolder* p = cell->GetMyPiece();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->mydata.myName, name);
      const int v = r == 0 && c == 0 ? 11 : r == 6 && c == 6 ? 42 : 1 + (r + c) % 6;
      EXPECT_EQ(p->mydata.myValue, v);
      EXPECT_EQ(p->object().name(), std::to_string(v));
      // Pictures are stored from index 0 and values start at 1, so 11 shows entry 10 and 42 shows
      // entry 41.
      EXPECT_EQ(p->mydata.myBoxImage->sprite(), b.allPieceSpriteList[static_cast<std::size_t>(v - 1)]);
    }
  }
  EXPECT_TRUE(b.IsLocked()) << "a build leaves the board locked";
  EXPECT_EQ(b.nonClickbleBoard->parent()->child(b.nonClickbleBoard->parent()->childCount() - 1), b.nonClickbleBoard.get());
  EXPECT_EQ(world.text("Swapfire/Game/AllBoxHolderBg/BoardHeader/TableId"), "#ble-0001");
}

TEST_F(SwapfireBoard, TheGridIsLaidOutForTheCanvasWidth) {
  world.receive(signUp());
  world.frame();
  Swapfire_Board& b = board();
  // The cell size follows from the board's 1006: less 80 for eight gaps of 10 and less 30, the
  // remaining 896 is shared by 7 cells, giving 128.
  EXPECT_FLOAT_EQ(ui::rectOf(b.allBoxHolderBg.get())->size().x, 1006);
  EXPECT_FLOAT_EQ(ui::rectOf(b.allBoxHolder.get())->size().x, 996);
  EXPECT_FLOAT_EQ(ui::rectOf(b.boardHeader.get())->anchoredPosition().y, 1026);
  EXPECT_FLOAT_EQ(ui::rectOf(&b.CellAt(3, 3)->object())->size().x, 128);
  EXPECT_FLOAT_EQ(ui::rectOf(b.diseblePieceHolder.get())->size().x, 128);
  // Cells row by row from the top left, each piece at its cell's centre.
  const auto topLeft = b.CellAt(0, 0)->transform().position();
  const auto right = b.CellAt(0, 1)->transform().position();
  const auto below = b.CellAt(1, 0)->transform().position();
  // World y grows upwards, so the row below has the smaller y.
  EXPECT_GT(right.x, topLeft.x);
  EXPECT_LT(below.y, topLeft.y);
  EXPECT_EQ(piece(2, 4)->mydata.myRect->anchoredPosition(), (tolvi::ui::Vec2{0, 0}));
}

TEST_F(SwapfireBoard, ARebuildReusesEveryCellAndPieceInOrder) {
  world.receive(signUp());
  world.frame();
  // Addresses are noted in row order, cell (2, 3) at index 2 * 7 + 3 = 17, and are compared after
  // the second sign-up to tell reuse from replacement.
  std::vector<core::Object*> cells, pieces;
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      cells.push_back(&board().CellAt(r, c)->object());
      pieces.push_back(&piece(r, c)->object());
    }
  }
  // The second board uses values 3 to 6, for example 3 + (2 * 2 + 3) % 4 = 6 at (2, 3), so the
  // reused pieces must also take new values.
  world.receive(signUp(infoWith(boardOf([](int r, int c) { return 3 + (r * 2 + c) % 4; }))));
  world.frame();
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_EQ(&board().CellAt(r, c)->object(), cells[static_cast<std::size_t>(r * 7 + c)]);
      EXPECT_EQ(&piece(r, c)->object(), pieces[static_cast<std::size_t>(r * 7 + c)]);
      EXPECT_EQ(piece(r, c)->mydata.myValue, 3 + (r * 2 + c) % 4);
    }
  }
  // Exactly 49 children means that nothing was added beside the reused cells, and the empty
  // temporary list that no cell was left waiting for reuse.
  EXPECT_EQ(board().allBoxHolder->childCount(), 49);
  EXPECT_TRUE(board().tempAllboardBoxList.empty());
}

TEST_F(SwapfireBoard, PiecesFadeInToTheTurnsAlpha) {
  for (bool mine : {true, false}) {
    SCOPED_TRACE(mine ? "own turn" : "opponent's turn");
    // Set before the piece is made, because the alpha it fades to depends on whose turn it is.
    Swapfire_GameConfig::selfData.isMyTurn = mine;
    Swapfire_BoxManager* cell = board().CellAt(0, 0);
    // The first pass has to build the board; the second finds it and goes straight on.
    if (cell == nullptr) {
      world.receive(signUp());
      world.frame();
      cell = board().CellAt(0, 0);
    }
    ASSERT_NE(cell, nullptr);
    Swapfire_PieceDataHolder* fresh = board().GetNewPiece(*cell, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->mydata.myRect->anchoredPosition(), (tolvi::ui::Vec2{0, 117})) << "a refill piece starts above";
    // The fade needs time to finish before its end value can be read.
    world.run(0.25);
    EXPECT_FLOAT_EQ(fresh->mydata.myBoxImage->color().a, mine ? 1.0f : 0.7f);
    // The extra piece is removed at once, so the next pass does not start with two pieces in the
    // cell.
    core::destroyImmediate(&fresh->object());
  }
}

TEST_F(SwapfireBoard, ValuesWithoutAPictureAreLoggedAndShowNone) {
  // Three cells get values that have no picture: 0, 99 and -3. All the others get 4, whose picture
  // is entry 3, to show that the bad cells do not disturb their neighbours.
  world.receive(signUp(infoWith(boardOf([](int r, int c) { return r == 1 && c == 2 ? 0 : r == 2 && c == 3 ? 99 : r == 4 && c == 0 ? -3 : 4; }))));
  world.frame();
  for (auto [r, c, v] : {std::tuple{1, 2, 0}, {2, 3, 99}, {4, 0, -3}}) {
    // The piece keeps the value the server sent, even though it shows nothing.
    EXPECT_EQ(piece(r, c)->mydata.myValue, v);
    EXPECT_EQ(piece(r, c)->mydata.myBoxImage->sprite(), nullptr);
    EXPECT_TRUE(world.log.contains("has value " + std::to_string(v) + ", which has no picture"));
  }
  EXPECT_EQ(piece(0, 0)->mydata.myBoxImage->sprite(), board().allPieceSpriteList[3]);
}

TEST_F(SwapfireBoard, TheResetClearsTheBoardAndUnlocks) {
  world.receive(signUp());
  world.frame();
  ASSERT_TRUE(board().IsLocked());
  Swapfire_BoxManager* cell = board().CellAt(1, 1);
  cell->isMyPieceRemoved = true;
  cell->isNewGenerated = true;
  // The reference turns false when its object is destroyed. The plain pointer cell must not be
  // used after the reset.
  core::Ref<Swapfire_BoxManager> kept(cell);
  // Put into the opposite state first, so that the check for true below proves the reset's work.
  world.manager().isEventSend = false;
  Swapfire_GameManager::ResetAllGameAction();
  world.frame();
  EXPECT_TRUE(board().allBoardBoxList.empty());
  EXPECT_FALSE(kept) << "the cells are destroyed";
  EXPECT_EQ(board().allBoxHolder->childCount(), 0);
  EXPECT_FALSE(board().IsLocked());
  EXPECT_TRUE(world.manager().isEventSend);
  EXPECT_TRUE(world.log.contains("Swapfire_GameManager || resetGame || End"));
  // The next table builds afresh.
  world.receive(signUp());
  world.frame();
  EXPECT_EQ(board().allBoxHolder->childCount(), 49);
}

TEST_F(SwapfireBoard, ARejoinBringsTheGameCanvasToTheFront) {
  world.receive(signUp(tableInfo(0, true)));
  world.frame();
  // The same order that closing the splash sets; a rejoin gets there without showing any of the
  // four screens checked below.
  EXPECT_EQ(board().mainGameCanvas->sortingOrder(), 5);
  for (const char* screen : {path::kSignUp, path::kMatchMaking, path::kSplash, path::kWinner}) {
    EXPECT_FALSE(world.shown(screen)) << screen;
  }
}

}  // namespace
}  // namespace Swapfire::testing
