// The layout's sizes: bands, row lengths, arm capacities, the tall-screen rule and tile scales.
#include <gtest/gtest.h>

#include "dominoes_board_layout.h"

namespace Dominoes::testing {
namespace {

// Pins the board's sizing functions with tables of inputs and expected results, without building a
// board or a scene. Tile counts, arm counts and screen sizes go straight in, and the row lengths,
// distances and scales that come back are compared row by row. The tests share no state, and the
// tile count or trace printed with a failure tells which row broke.
TEST(DominoesLayoutSizes, TheBandsFollowTheTileCount) {
  const std::pair<int, float> bands[] = {{1, 1.2f}, {2, 1.2f}, {3, 1.1f},  {5, 1.0f},  {6, 0.9f},
                                         {10, 0.9f}, {11, 0.7f}, {16, 0.6f}, {19, 0.5f}, {28, 0.5f}};
  for (const auto& [n, d] : bands) {
    // The band is dereferenced next, so an empty one has to stop the test here.
    ASSERT_TRUE(sizeBand(n)) << n;
    EXPECT_FLOAT_EQ(sizeBand(n)->dist, d) << n;
  }
  EXPECT_FALSE(sizeBand(0));
  EXPECT_FALSE(sizeBand(29));
  EXPECT_FLOAT_EQ(sizeBand(3)->width, 0.66f);
}

TEST(DominoesLayoutSizes, RowLengthsCapacitiesAndOverrides) {
  struct Case {
    int n, s, k;
    bool inColumn, tall;
    RowCount expected;
  };
  // The first two rows differ only in the tall flag: 1.2 x 0.9 = 1.08. In the same way 16 tiles
  // with k 4 go from 0.6 to 0.54.
  const Case cases[] = {
      {1, 0, 0, false, false, {5, 8, 1.2f}},
      {1, 0, 0, false, true, {5, 8, 1.08f}},
      {6, 0, 0, false, false, {5, 8, 0.9f}},     // a row of five, the sixth in a column
      {6, 1, 0, false, false, {6, 8, 0.7f}},     // an extended row
      {9, 0, 7, false, false, {5, 8, 0.8f}},
      {12, -1, 9, false, false, {5, 12, 0.55f}},
      {12, 0, 2, true, false, {6, 10, 0.6f}},
      {16, 0, 11, false, false, {7, 14, 0.5f}},  // 16 tiles, 11 on the arms
      {16, 0, 11, false, true, {7, 14, 0.5f}},   // an override is not reduced
      {16, 0, 4, false, true, {7, 12, 0.54f}},
      {28, 2, 3, false, false, {10, 15, 0.5f}},
      {29, 0, 3, false, false, {5, 0, 0.5f}},    // past the set: D stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " tiles, S " << c.s << ", k " << c.k);
    const RowCount got = firstRowCount(c.n, c.s, c.k, c.inColumn, c.tall, 0.5f);
    EXPECT_EQ(got.rowLength, c.expected.rowLength);
    EXPECT_EQ(got.armCapacity, c.expected.armCapacity);
    EXPECT_FLOAT_EQ(got.dist, c.expected.dist);
  }
}

TEST(DominoesLayoutSizes, TallScreensScaleTheBoardInsideTheirBoundsOnly) {
  struct Case {
    float height, width;
    bool high;
    float scale;
  };
  // A greater ratio is not enough to count as high: 1.78 and 2.2 do, while 1.8, 2.0 and 2.3 do
  // not. A width of 0 must give the plain scale of 1.
  const Case cases[] = {{1920, 1080, true, 0.8f},  // the game's own canvas, ratio 1.78
                        {1080, 1920, false, 1},    // landscape
                        {2200, 1000, true, 0.9f}, {2000, 1000, false, 1}, {2300, 1000, false, 1},
                        {1750, 1000, false, 1},   {1800, 1000, false, 1}, {1000, 0, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height / (c.width == 0 ? 1 : c.width));
    const TallScreen t = tallScreenRule(c.height, c.width);
    EXPECT_EQ(t.high, c.high);
    EXPECT_FLOAT_EQ(t.boardScale, c.scale);
  }
  // On a tall screen the scale is larger than the distance: 1.08 x 1.1 = 1.188.
  EXPECT_FLOAT_EQ(*tileScale(1, 1.08f, true), 1.188f);
  EXPECT_FLOAT_EQ(*tileScale(28, 0.5f, false), 0.5f);
  EXPECT_FALSE(tileScale(29, 0.5f, false));
}

}  // namespace
}  // namespace Dominoes::testing
