// The board's geometry as golden tables: one tile, a row with its first column, a spinner with both
// arms in the row and in a column, arms past their capacity, the tall screen and a board standing
// away from x = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dominoes_board_geometry.h"

namespace Dominoes::testing {
namespace {

constexpr float kEps = 1e-4f;

// A tile joined by `attached` on the chain's left (or upper-arm) side or not.
LayoutTile tile(int upper, int lower, int attached, bool left, bool arm = false) {
  LayoutTile t;
  t.upper = upper;
  t.lower = lower;
  t.attachedTO = attached;
  t.left = left;
  t.armTile = arm;
  return t;
}

LayoutTile spinner(int pip, bool left) {
  LayoutTile t = tile(pip, pip, pip, left);
  t.spinner = true;
  return t;
}

struct Where {
  float x, y, rotation;
};

void expectAt(const LayoutTile& t, Where w, const std::string& what) {
  EXPECT_TRUE(t.placed) << what;
  EXPECT_NEAR(t.x, w.x, kEps) << what;
  EXPECT_NEAR(t.y, w.y, kEps) << what;
  EXPECT_NEAR(t.rotation, w.rotation, kEps) << what;
}

TEST(DominoesBoardGeometry, OneTileStandsAtTheBoardsPlace) {
  struct Case {
    LayoutTile first;
    bool tall;
    float dist, scale, rotation;
  };
  const Case cases[] = {
      {tile(6, 3, 6, false), false, 1.2f, 1.2f, 90},
      {tile(6, 3, 3, false), false, 1.2f, 1.2f, -90},
      {tile(6, 3, 6, false), true, 1.08f, 1.188f, 90},
      {spinner(5, false), false, 1.2f, 1.2f, 0},
  };
  for (const Case& c : cases) {
    LayoutBoard board;
    board.chain = {c.first};
    board.spinnerFixed = c.first.spinner;
    board.highRatio = c.tall;
    board.x0 = 40;
    board.y0 = -7;
    const LayoutResult r = layOutBoard(board);
    const std::string what = std::to_string(c.first.upper) + "-" + std::to_string(c.first.lower);
    EXPECT_NEAR(r.dist, c.dist, kEps) << what;
    EXPECT_NEAR(board.chain[0].scale, c.scale, kEps) << what;
    expectAt(board.chain[0], {40, -7, c.rotation}, what);
    EXPECT_FALSE(board.chain[0].vertical);
  }
}

// Six tiles without a spinner: the row holds the first five placed, the sixth (placed on the
// left) starts the left column above the row's left end.
TEST(DominoesBoardGeometry, SixTilesMakeARowOfFiveAndAColumn) {
  LayoutBoard board;
  board.chain = {tile(6, 3, 6, false), tile(3, 1, 3, false), tile(6, 2, 6, true),
                 tile(1, 4, 1, false), tile(2, 0, 2, true),  tile(0, 4, 4, true)};
  const LayoutResult r = layOutBoard(board);
  EXPECT_NEAR(r.dist, 0.9f, kEps);
  EXPECT_EQ(r.rowLength, 5);
  EXPECT_EQ(r.extension, 0);
  const float D = 0.9f;
  const Where expected[] = {
      {0, -D / 2, 90},           // the first tile, centred
      {D, -D / 2, 90},           // the right half, from the first tile outwards
      {-D, -D / 2, -90},         // the left half
      {2 * D, -D / 2, 90},
      {-2 * D, -D / 2, -90},
      {-(2 * D + D / 4), D / 4, 360},  // the column, a step above the row's left end
  };
  for (std::size_t i = 0; i < board.chain.size(); ++i) {
    expectAt(board.chain[i], expected[i], "tile " + std::to_string(i));
    EXPECT_EQ(board.chain[i].vertical, i == 5) << i;
  }
}

// The spinner in the row with six tiles on its upper arm and five on its lower: 16 tiles, D 0.5,
// capacity 14, both arms standing straight above and below the spinner.
TEST(DominoesBoardGeometry, ASpinnerInTheRowStandsItsArmsAboveAndBelow) {
  LayoutBoard board;
  board.spinnerFixed = true;
  board.chain = {spinner(5, false), tile(5, 2, 5, false), tile(5, 1, 5, true), tile(2, 2, 2, false),
                 tile(1, 3, 1, true)};
  for (int i = 0; i < 6; ++i) board.arms.push_back(tile(i % 5, (i + 1) % 5, i % 5, true, true));
  for (int i = 0; i < 5; ++i) board.arms.push_back(tile(6, i, 6, false, true));
  const LayoutResult r = layOutBoard(board);
  EXPECT_NEAR(r.dist, 0.5f, kEps);
  EXPECT_EQ(r.armCapacity, 14);
  EXPECT_FALSE(r.spinnerInColumn);
  const LayoutTile& s = board.chain[0];
  ASSERT_TRUE(s.placed);
  EXPECT_NEAR(s.rotation, 0, kEps);
  const float D = 0.5f;
  // Centred on the board with the arms' heights: 6 above, 5 below.
  EXPECT_NEAR(s.y, D * 11 / 2 - 6 * D, kEps);
  for (int i = 0; i < 6; ++i) {
    const LayoutTile& t = board.arms[static_cast<std::size_t>(i)];
    expectAt(t, {s.x, s.y + D * static_cast<float>(i + 1), t.joinsUpper() ? 180.f : 360.f}, "upper " + std::to_string(i));
    EXPECT_NEAR(t.scale, D, kEps);
  }
  for (int i = 0; i < 5; ++i) {
    const LayoutTile& t = board.arms[static_cast<std::size_t>(6 + i)];
    expectAt(t, {s.x, s.y - D * static_cast<float>(i + 1), 360}, "lower " + std::to_string(i));
  }
  // The double 2-2 on the right half takes half a step: 0.75 D from each neighbour.
  EXPECT_NEAR(board.chain[1].x - s.x, 0.75f * D, kEps);
  EXPECT_NEAR(board.chain[3].x - board.chain[1].x, 0.75f * D, kEps);
  EXPECT_NEAR(board.chain[3].rotation, 0, kEps);
}

// Arms longer than their capacity turn sideways at their ends.
TEST(DominoesBoardGeometry, ArmsPastTheirCapacityTurnSideways) {
  LayoutBoard board;
  board.spinnerFixed = true;
  board.chain = {spinner(4, false), tile(4, 1, 4, false), tile(4, 2, 4, true), tile(1, 3, 1, false),
                 tile(2, 0, 2, true), tile(3, 6, 3, false)};
  for (int i = 0; i < 10; ++i) board.arms.push_back(tile(i % 6, (i + 2) % 6, i % 6, true, true));
  for (int i = 0; i < 7; ++i) board.arms.push_back(tile(i % 6, (i + 3) % 6, i % 6, false, true));
  const LayoutResult r = layOutBoard(board);  // 23 tiles: capacity 15, two past it
  EXPECT_EQ(r.armCapacity, 15);
  EXPECT_NEAR(r.dist, 0.5f, kEps);
  const LayoutTile& s = board.chain[0];
  int turned = 0;
  for (const LayoutTile& t : board.arms) {
    ASSERT_TRUE(t.placed);
    if (std::fabs(std::fabs(t.rotation) - 90) < kEps) ++turned;
    else EXPECT_NEAR(t.x, s.x, kEps);
  }
  EXPECT_EQ(turned, 4);  // two past the capacity: both arms turn their last two
  // The upper arm's last two lie in a row at its top, running out from the spinner's column.
  const LayoutTile& end = board.arms[9];
  const LayoutTile& before = board.arms[8];
  EXPECT_NEAR(end.y, before.y, kEps);
  EXPECT_NEAR(end.x - before.x, 0.5f, kEps);
  EXPECT_GT(end.y, board.arms[7].y);
}

// The spinner at the foot of the right column with its upper arm in use: column mode. The row
// shifts half a step, the upper arm runs up beside the column and the lower arm sideways.
TEST(DominoesBoardGeometry, ASpinnerInAColumnRunsItsArmsBesideIt) {
  LayoutBoard board;
  board.spinnerFixed = true;
  board.chain = {tile(6, 3, 6, false), tile(3, 1, 3, false), tile(6, 2, 6, true), tile(1, 4, 1, false),
                 tile(2, 0, 2, true),  spinner(4, false)};
  board.arms = {tile(4, 5, 4, true, true), tile(4, 0, 4, false, true)};
  const LayoutResult r = layOutBoard(board);
  EXPECT_TRUE(r.spinnerInColumn);
  EXPECT_TRUE(r.columnMode);
  EXPECT_EQ(r.extension, -1);  // the spinner at the column's foot shortens the row
  const float D = r.dist;
  EXPECT_NEAR(D, 0.7f, kEps);
  const LayoutTile& s = board.chain[5];
  ASSERT_TRUE(s.placed);
  EXPECT_TRUE(s.vertical);
  EXPECT_NEAR(s.rotation, 90, kEps);
  const LayoutTile& up = board.arms[0];
  const LayoutTile& low = board.arms[1];
  ASSERT_TRUE(up.placed && low.placed);
  // The spinner stands right of x0: its upper arm a column 3/4 D further out.
  EXPECT_GT(s.x, 0);
  EXPECT_NEAR(up.x, s.x + 3 * D / 4, kEps);
  EXPECT_NEAR(up.rotation, 180, kEps);  // joined by its upper pip, running up
  EXPECT_NEAR(low.y, s.y, kEps);        // the lower arm sideways at the spinner's height
  EXPECT_NEAR(low.rotation, -90, kEps);
}

// A spinner ending a row half lengthens the row; one at a column's foot shortens it.
TEST(DominoesBoardGeometry, TheRowExtension) {
  {
    LayoutBoard board;
    board.spinnerFixed = true;
    // The row's last right-side tile is the spinner and no left-side tile lies past the row.
    board.chain = {tile(6, 3, 6, false), tile(6, 2, 6, true), tile(3, 1, 3, false), spinner(1, false),
                   tile(2, 5, 2, true), tile(1, 0, 1, false)};
    const LayoutResult r = layOutBoard(board);
    EXPECT_EQ(r.extension, 1);
    EXPECT_EQ(r.rowLength, 6);
  }
  {
    LayoutBoard board;
    board.spinnerFixed = true;
    board.chain = {tile(6, 3, 6, false), tile(3, 1, 3, false), tile(6, 2, 6, true), tile(1, 4, 1, false),
                   spinner(4, false), tile(2, 0, 2, true)};
    const LayoutResult r = layOutBoard(board);
    EXPECT_EQ(r.extension, 0);  // a left-side tile (2-0) lies past the row: no extension
    EXPECT_EQ(r.rowLength, 5);
  }
  {
    LayoutBoard board;
    board.spinnerFixed = true;
    board.chain = {tile(6, 3, 6, false), tile(3, 1, 3, false), tile(6, 2, 6, true), tile(1, 4, 1, false),
                   spinner(4, false), tile(4, 0, 4, false)};
    const LayoutResult r = layOutBoard(board);
    EXPECT_EQ(r.extension, 1);  // the row reaches one past the spinner
    EXPECT_EQ(r.rowLength, 6);
    for (const LayoutTile& t : board.chain) EXPECT_FALSE(t.vertical);
  }
}

// The columns mirror through the board's own x, so the S keeps its shape wherever it stands.
TEST(DominoesBoardGeometry, TheBoardAwayFromZeroKeepsItsShape) {
  const auto lay = [](float x0, float y0) {
    LayoutBoard board;
    board.chain = {tile(6, 3, 6, false), tile(3, 1, 3, false), tile(6, 2, 6, true), tile(1, 4, 1, false),
                   tile(2, 0, 2, true),  tile(0, 5, 0, true),  tile(4, 4, 4, false), tile(4, 6, 4, false)};
    board.x0 = x0;
    board.y0 = y0;
    layOutBoard(board);
    return board.chain;
  };
  const auto home = lay(0, 0);
  const auto away = lay(3, -2);
  for (std::size_t i = 0; i < home.size(); ++i) {
    EXPECT_NEAR(away[i].x - home[i].x, 3, kEps) << i;
    EXPECT_NEAR(away[i].y - home[i].y, -2, kEps) << i;
    EXPECT_NEAR(away[i].rotation, home[i].rotation, kEps) << i;
  }
}

// Past 28 tiles nothing scales.
TEST(DominoesBoardGeometry, NoScaleBeyondTheSet) {
  LayoutBoard board;
  for (int i = 0; i < 29; ++i) board.chain.push_back(tile(i % 7, (i + 1) % 7, i % 7, i % 2 == 1));
  layOutBoard(board);
  for (const LayoutTile& t : board.chain) EXPECT_EQ(t.scale, 0);
}

}  // namespace
}  // namespace Dominoes::testing
