// The board read from an answer: every board text gives the same result, the same warnings and
// the same errors as the generic reader gives for a list of lists of integers, so the malformed
// boards are logged and skipped as before; an uneven board keeps its rows but no cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swapfire_message_records.h"
#include "tolvi/json/json.h"

namespace Swapfire::testing {
namespace {

// The same record with the board as plain nested lists: the reference.
struct ListsAnswer {
  Text userId;
  std::vector<std::vector<int>> updatedBoard;
  std::vector<int> pieceValue;
  TOLVI_JSON_FIELDS(ListsAnswer, userId, updatedBoard, pieceValue)
};
struct GridAnswer {
  Text userId;
  Board updatedBoard;
  std::vector<int> pieceValue;
  TOLVI_JSON_FIELDS(GridAnswer, userId, updatedBoard, pieceValue)
};

std::string answerText(const std::string& board) {
  return R"({"data":{"userId":"user-17","updatedBoard":)" + board + R"(,"pieceValue":[2,4]}})";
}

TEST(SwapfireBoardWire, EveryBoardTextReadsAsTheListsOfListsReadWithTheSameWarningsAndErrors) {
  const std::vector<std::string> boards = {
      "[[1,2,3],[4,5,6],[11,12,42]]",       // even
      "[[1,4,5,6,3,4,5],[4,5,6,3,4,5,6],[5,6,3,4,5,6,3],[6,3,4,5,6,3,4],[3,4,5,6,3,4,5],[4,5,6,3,4,5,6],"
      "[5,6,3,4,5,6,31]]",                   // the game's seven by seven
      "[ [ 1 , 2 ] ,\n [ 3 , 4 ] ]",         // white space
      "[[1,2,3],[4,5],[6,7,8]]",             // a short row
      "[[1,2],[3,4,5]]",                     // a long row
      "[[],[]]",                             // empty rows
      "[]",                                  // no rows
      "null",                                // no board
      "[null,[1,2]]",                        // a null row
      "[[1,null,3],[4,5,6]]",                // a null value
      "[[1,\"2\",3],[4,5,6]]",               // a text value
      "[[1,2.5],[3,4]]",                     // a fraction
      "[[1,2.0],[3,4e0]]",                   // integral values in other forms
      "[[1,-7],[0,-0]]",                     // signs
      "[[1,3000000000],[3,4]]",              // out of range
      "[[1,2],[3,-2147483649]]",             // out of range below
      "[[1,12345678901234567890],[3,4]]",    // more digits than a plain integer
      "[[1,2],3]",                           // a row that is no list
      "[[1,[2]],[3,4]]",                     // a list for a value
      "[[1,{\"a\":2}],[3,4]]",               // an object for a value
      "{\"rows\":1}",                        // an object for the board
      "7",                                   // a number for the board
      "[[1,2],[3,4],]",                      // a trailing comma: no JSON
      "[[1,2][3,4]]",                        // a missing comma: no JSON
      "[[01,2],[3,4]]",                      // a leading zero: no JSON
      "[[1,-],[2,3]]",                       // a sign alone
      "[[--1,2]]",                           // two signs
      "[[1,,2]]",                            // an empty value
      "[[1.,2]]",                            // a point without digits
      "[[1e2,2]]",                           // an exponent
      "[[-0,0],[0,-5]]",                     // zeros
      "[[999999999,-999999999],[1,2]]",      // nine digits
      "[[1000000000,2147483647],[-2147483648,1]]",  // ten digits, the ends of the range
      "[[1,2] ,[3,4]]",                      // white space between rows
      "[[1,2],[3,4] ]",                      // white space before the end
      "[[1,2],[]]",                          // an empty row last
      "[[7]]",                               // one cell
      "[[1,2],[3,4]",                        // cut short
      "[[1,2],[3,4]]]",                      // one bracket too many
      "[[1,2],[3,4]],",                      // then a comma and no member
  };
  for (const std::string& board : boards) {
    SCOPED_TRACE(board);
    const std::string text = answerText(board);
    auto lists = tolvi::json::read<Message<ListsAnswer>>(text, kMessageReadOptions);
    auto grid = tolvi::json::read<Message<GridAnswer>>(text, kMessageReadOptions);
    ASSERT_EQ(grid.ok(), lists.ok());
    EXPECT_EQ(grid.error(), lists.error());
    EXPECT_EQ(grid.warnings(), lists.warnings());
    if (board == "[[1,\"2\",3],[4,5,6]]") {
      ASSERT_EQ(grid.warnings().size(), 1u);
      EXPECT_EQ(grid.warnings()[0], "data.updatedBoard[0][1]: expected an integer, found a string; the field keeps its default");
    }
    if (!lists) continue;
    const auto& expected = lists->data.updatedBoard;
    const Board& got = grid->data.updatedBoard;
    EXPECT_EQ(got.size(), expected.size());
    bool even = true;
    for (const auto& row : expected) even = even && row.size() == expected.front().size();
    EXPECT_EQ(got.uneven(), !even);
    if (even) {
      ASSERT_EQ(got.columns(), expected.empty() ? 0u : expected.front().size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(std::vector<int>(got[r].begin(), got[r].end()), expected[r]) << "row " << r;
      }
    } else {
      EXPECT_EQ(got.columns(), 0u);
      EXPECT_TRUE(got.cells().empty());
      for (auto row : got) EXPECT_TRUE(row.empty());
    }
    EXPECT_EQ(grid->data.pieceValue, lists->data.pieceValue) << "the fields after the board still read";
  }
}

// Cells: the same against plain lists, for lists of cells and a single cell.
struct ListsCells {
  std::vector<std::vector<int>> validPiecesArray;
  std::vector<int> from;
  int remainingHints = 0;
  TOLVI_JSON_FIELDS(ListsCells, validPiecesArray, from, remainingHints)
};
struct HeldCells {
  std::vector<CellPosition> validPiecesArray;
  CellPosition from;
  int remainingHints = 0;
  TOLVI_JSON_FIELDS(HeldCells, validPiecesArray, from, remainingHints)
};

TEST(SwapfireBoardWire, EveryCellTextReadsAsTheListOfIntegersReadWithTheSameWarningsAndErrors) {
  const std::vector<std::string> cells = {
      "[[1,2],[3,4],[0,6]]", "[[1,2,3],[4,5]]", "[[1],[2,3]]", "[[],[1,2]]", "[null,[1,2]]", "null", "[]",
      "[[1,\"a\"]]", "[[1,2.5]]", "[[1,2.0]]", "[3,[1,2]]", "[[1,2],[3,4,5,6,7,8,9]]", "[[-1,99]]",
      "[[1,3000000000]]", "[[1,{}]]", "[[1,2],[3,4]",
  };
  const std::vector<std::string> singles = {"[1,2]", "[1,2,3,4]", "[7]", "[]", "null", "[1,\"2\"]", "3", "{}", "[1,,2]"};
  for (const std::string& list : cells) {
    for (const std::string& single : singles) {
      SCOPED_TRACE(list + " / " + single);
      const std::string text = R"({"validPiecesArray":)" + list + R"(,"from":)" + single + R"(,"remainingHints":4})";
      auto lists = tolvi::json::read<ListsCells>(text, kMessageReadOptions);
      auto held = tolvi::json::read<HeldCells>(text, kMessageReadOptions);
      ASSERT_EQ(held.ok(), lists.ok());
      EXPECT_EQ(held.error(), lists.error());
      EXPECT_EQ(held.warnings(), lists.warnings());
      if (!lists) continue;
      ASSERT_EQ(held->validPiecesArray.size(), lists->validPiecesArray.size());
      for (std::size_t k = 0; k < lists->validPiecesArray.size(); ++k) {
        const CellPosition& got = held->validPiecesArray[k];
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), lists->validPiecesArray[k]) << "cell " << k;
      }
      EXPECT_EQ(std::vector<int>(held->from.begin(), held->from.end()), lists->from);
      EXPECT_EQ(held->remainingHints, lists->remainingHints);
      EXPECT_EQ(tolvi::json::write(*held), tolvi::json::write(*lists));
    }
  }
}

TEST(SwapfireBoardWire, ACellKeepsEveryValueItWasGiven) {
  CellPosition cell{4, 5};
  EXPECT_EQ(cell.size(), 2u);
  cell.push_back(6);
  cell.push_back(-7);
  EXPECT_EQ(std::vector<int>(cell.begin(), cell.end()), (std::vector<int>{4, 5, 6, -7}));
  CellPosition copy = cell;
  copy[3] = 8;
  EXPECT_EQ(cell[3], -7) << "a copy has its own values";
  EXPECT_NE(copy, cell);
  copy = CellPosition{1, 2};
  EXPECT_EQ(copy, (CellPosition{1, 2}));
  cell = copy;
  EXPECT_EQ(cell, copy);
  cell.clear();
  EXPECT_TRUE(cell.empty());
  cell.push_back(3);
  EXPECT_EQ(cell, (CellPosition{3}));
}

TEST(SwapfireBoardWire, ABoardOrACellMovedFromIsEmpty) {
  // The receiver moves an answer's record into its wait and keeps the record it moved from.
  Board board{{1, 2}, {3, 4}};
  Board taken = std::move(board);
  EXPECT_EQ(taken, (Board{{1, 2}, {3, 4}}));
  EXPECT_TRUE(board.empty());  // NOLINT(bugprone-use-after-move): the state after a move is the point
  EXPECT_EQ(board.columns(), 0u);
  EXPECT_EQ(board.begin(), board.end());
  board = Board{{5}};
  taken = std::move(board);
  EXPECT_EQ(taken, (Board{{5}}));
  EXPECT_EQ(board, Board{});
  CellPosition cell{1, 2, 3};
  CellPosition cellTaken = std::move(cell);
  EXPECT_EQ(cellTaken, (CellPosition{1, 2, 3}));
  EXPECT_TRUE(cell.empty());
  EXPECT_EQ(cell.begin(), cell.end());
  cell = CellPosition{4, 5};
  cellTaken = std::move(cell);
  EXPECT_EQ(cellTaken, (CellPosition{4, 5}));
  EXPECT_EQ(cell.size(), 0u);
}

TEST(SwapfireBoardWire, ABoardReadAgainKeepsNothingOfTheOneBefore) {
  Board board;
  const auto readInto = [&](const std::string& text) {
    tolvi::json::ReadContext cx(text, kMessageReadOptions);
    EXPECT_TRUE(tolvi::json::readValue(board, cx)) << text;
  };
  readInto("[[1,2,3],[4,5,6],[7,8,9]]");
  EXPECT_EQ(board, (Board{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  readInto("[[5,6],[7,8]]");
  EXPECT_EQ(board, (Board{{5, 6}, {7, 8}}));
  EXPECT_EQ(board.cells().size(), 4u);
  readInto("[[5,6],[7]]");
  EXPECT_TRUE(board.uneven());
  EXPECT_EQ(board.size(), 2u);
  readInto("[[3],[4]]");
  EXPECT_FALSE(board.uneven());
  EXPECT_EQ(board, (Board{{3}, {4}}));
  readInto("null");
  EXPECT_TRUE(board.empty());
}

TEST(SwapfireBoardWire, TheBoardIsWrittenAsListsOfLists) {
  GridAnswer answer;
  answer.updatedBoard = Board{{1, 2}, {3, -4}};
  EXPECT_EQ(tolvi::json::write(answer), R"({"userId":"","updatedBoard":[[1,2],[3,-4]],"pieceValue":[]})");
  ListsAnswer lists;
  lists.updatedBoard = {{1, 2}, {3, -4}};
  EXPECT_EQ(tolvi::json::write(answer), tolvi::json::write(lists));
}

TEST(SwapfireBoardWire, RowsAndCellsAreTheBoardsInRowOrder) {
  Board b(2, 3, -1);
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(b.columns(), 3u);
  b[1][2] = 7;
  b.front()[0] = 4;
  EXPECT_EQ(std::vector<int>(b.cells().begin(), b.cells().end()), (std::vector<int>{4, -1, -1, -1, -1, 7}));
  int rows = 0;
  for (auto row : b) {
    EXPECT_EQ(row.size(), 3u);
    ++rows;
  }
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(b, (Board{{4, -1, -1}, {-1, -1, 7}}));
  EXPECT_NE(b, (Board{{4, -1, -1}, {-1, -1, 8}}));
  EXPECT_TRUE((Board{{1, 2}, {3}}).uneven());
  EXPECT_EQ(Board(0, 5).columns(), 0u);
}

}  // namespace
}  // namespace Swapfire::testing
