// The board's model: what a piece value means and which picture it shows, the grid's sizes for a
// canvas width, the table id as the board shows it, the canvas's scaling by screen shape, and a
// drag's direction and neighbour.

#include <gtest/gtest.h>

#include "swapfire_board_layout.h"
#include "swapfire_canvas_manager.h"
#include "swapfire_drag_direction.h"
#include "swapfire_cell_value.h"

namespace Swapfire::testing {
namespace {

// The cases sit on the edges of the ranges: 7 and 19 are still row arrows, 20 and 29 column
// arrows, 31 and 39 bombs, 41 and 99 sparks. The values between ranges, 30 and 40, are plain, as
// are 0 and negative values.
TEST(SwapfireBoardModel, PieceValuesAreClassifiedByRanges) {
  const struct {
    int value;
    PieceKind kind;
  } cases[] = {{1, PieceKind::Plain},      {2, PieceKind::Plain},        {6, PieceKind::Plain},   {7, PieceKind::RowArrow},
               {11, PieceKind::RowArrow},  {19, PieceKind::RowArrow},    {20, PieceKind::ColumnArrow},
               {26, PieceKind::ColumnArrow}, {29, PieceKind::ColumnArrow}, {30, PieceKind::Plain},
               {31, PieceKind::Bomb},      {39, PieceKind::Bomb},        {40, PieceKind::Plain},  {41, PieceKind::Spark},
               {99, PieceKind::Spark},     {0, PieceKind::Plain},        {-3, PieceKind::Plain}};
  // Names are compared rather than enum values, so that a failure prints readable kinds.
  for (const auto& c : cases) EXPECT_EQ(pieceKindName(pieceKindOf(c.value)), pieceKindName(c.kind)) << c.value;
}

// The index is the value less one and must lie inside the list: 42 gives 41, the last picture, and
// 43 gives none. Zero and negative values must give none too instead of wrapping round to a huge
// index.
TEST(SwapfireBoardModel, AValueShowsPictureValueMinusOneAndNoneOutsideTheList) {
  const struct {
    int value;
    std::optional<std::size_t> index;
  } cases[] = {{1, 0}, {11, 10}, {42, 41}, {43, std::nullopt}, {0, std::nullopt}, {-3, std::nullopt}, {99, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(pieceSpriteIndex(c.value, kPiecePictures), c.index) << c.value;
  // Value 5 needs index 4, but a list of four ends at index 3.
  EXPECT_EQ(pieceSpriteIndex(5, 4), std::nullopt) << "a shorter list";
}

// Widths 1040 and 1000 give boards 30 narrower, 1010 and 970, while 1080 and 1100 both give 1006.
// The holder is 10 less than the board and the header 20 more. A cell is the board less one gap
// more than there are rows, less 30, divided by the rows: for 9 rows (1006 - 100 - 30) / 9, about
// 97.3. Zero rows must give 0 and not a division by zero.
TEST(SwapfireBoardModel, TheGridIsSizedFromTheCanvasWidth) {
  const struct {
    float width, spacing;
    int rows;
    BoardLayout layout;
  } cases[] = {
      {1080, 10, 7, {1006, 996, 1026, 128}},
      {1100, 10, 7, {1006, 996, 1026, 128}},  // never wider than 1006
      {1040, 10, 7, {1010, 1000, 1030, (1010.0f - 80 - 30) / 7}},
      {1000, 10, 7, {970, 960, 990, (970.0f - 80 - 30) / 7}},
      {1080, 10, 9, {1006, 996, 1026, (1006.0f - 100 - 30) / 9}},
      {1080, 10, 0, {1006, 996, 1026, 0}},  // no rows: no cell size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " wide, " << c.rows << " rows");
    const BoardLayout got = boardLayoutFor(c.width, c.spacing, c.rows);
    EXPECT_FLOAT_EQ(got.board, c.layout.board);
    EXPECT_FLOAT_EQ(got.holder, c.layout.holder);
    EXPECT_FLOAT_EQ(got.header, c.layout.header);
    EXPECT_FLOAT_EQ(got.cell, c.layout.cell);
  }
}

// An id of exactly eight characters is the boundary: it is shown whole, as are shorter ones, and
// an empty id leaves just the sign in front.
TEST(SwapfireBoardModel, TheTableIdShowsItsLastEightCharactersOrAShortOneWhole) {
  EXPECT_EQ(tableIdText("swapfire-table-0001"), "#ble-0001");
  EXPECT_EQ(tableIdText("12345678"), "#12345678");
  EXPECT_EQ(tableIdText("t-9"), "#t-9");
  EXPECT_EQ(tableIdText(""), "#");
}

// The ratio is height over width. 2159 / 1080 is just under 2 and gives 1, while 2160 / 1080 is
// exactly 2 and already gives 0.229.
TEST(SwapfireBoardModel, TheCanvasMatchesTheHeightBelowARatioOfTwo) {
  EXPECT_FLOAT_EQ(Swapfire_CanvasManager::MatchFor(1080, 1920), 1);
  EXPECT_FLOAT_EQ(Swapfire_CanvasManager::MatchFor(1080, 2159), 1);
  EXPECT_FLOAT_EQ(Swapfire_CanvasManager::MatchFor(1080, 2160), 0.229f);
  EXPECT_FLOAT_EQ(Swapfire_CanvasManager::MatchFor(1080, 2400), 0.229f);
  EXPECT_FLOAT_EQ(Swapfire_CanvasManager::MatchFor(0, 1920), 1) << "no width: no division";
}

// Positive y means up. The horizontal direction wins only when its part is strictly larger, so (5,
// 5) is Up and (-5, -5) is Down. A drag too short to have a direction counts as (0, 0) and comes
// out as Down, even if it pointed sideways.
TEST(SwapfireBoardModel, ADragsDirectionFollowsItsLargerComponent) {
  const struct {
    tolvi::core::Vec2 drag;
    DraggedDirection direction;
  } cases[] = {{{0.6f, 0.8f}, DraggedDirection::Up},     {{0.707f, -0.707f}, DraggedDirection::Down},
               {{-0.8f, 0.6f}, DraggedDirection::Left},  {{30, 2}, DraggedDirection::Right},
               {{5, 5}, DraggedDirection::Up},           {{-5, -5}, DraggedDirection::Down},
               {{0, 0}, DraggedDirection::Down},         {{0.000001f, 0}, DraggedDirection::Down},  // too short: (0, 0)
               {{0, 40}, DraggedDirection::Up},          {{-12, 0}, DraggedDirection::Left}};
  for (const auto& c : cases) {
    // Compares the text of the names, not the pointers to them.
    EXPECT_STREQ(directionName(GetDragDirection(c.drag)), directionName(c.direction)) << c.drag.x << ", " << c.drag.y;
  }
}

// Up and Left lower the row or column by one, Down and Right raise it. From (6, 3) Down would be
// row 7, which a board of 7 does not have. A start outside the board gives none as well: Up from
// row 9 would only reach row 8.
TEST(SwapfireBoardModel, ANeighbourOffTheBoardIsNone) {
  const struct {
    DraggedDirection direction;
    BoardCell from;
    std::optional<BoardCell> to;
  } cases[] = {
      {DraggedDirection::Up, {0, 0}, std::nullopt},     {DraggedDirection::Left, {0, 0}, std::nullopt},
      {DraggedDirection::Right, {0, 0}, BoardCell{0, 1}}, {DraggedDirection::Down, {0, 0}, BoardCell{1, 0}},
      {DraggedDirection::Down, {6, 3}, std::nullopt},   {DraggedDirection::Right, {2, 6}, std::nullopt},
      {DraggedDirection::Up, {6, 6}, BoardCell{5, 6}},  {DraggedDirection::Left, {6, 6}, BoardCell{6, 5}},
      {DraggedDirection::none, {3, 3}, std::nullopt},   {DraggedDirection::Up, {9, 0}, std::nullopt},  // outside: none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << directionName(c.direction) << " from " << c.from.row << "," << c.from.column);
    EXPECT_EQ(neighbourOf(c.direction, c.from, 7, 7), c.to);
  }
}

}  // namespace
}  // namespace Swapfire::testing
