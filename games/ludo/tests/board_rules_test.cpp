// The board's rules as tables: home colours from the own colour, legal picks, the NUMBER move,
// and the layouts of a crowded square.

#include <gtest/gtest.h>

#include "ludo_board_rules.h"

namespace LudoClassic {
namespace {

// The rows follow (own + home) % 4: red is 3, so homes 0 to 3 get 3, 0, 1, 2. The name is matched
// whatever its letter case, and an unknown or empty one gives no index.
TEST(LudoBoardRules, HomeColoursFollowTheOwnColour) {
  EXPECT_EQ(boardColourIndex("RED"), 3);
  EXPECT_EQ(boardColourIndex("Red"), 3);
  EXPECT_EQ(boardColourIndex("red"), 3);
  EXPECT_EQ(boardColourIndex("Blue"), 1);
  EXPECT_EQ(boardColourIndex("purple"), std::nullopt);
  EXPECT_EQ(boardColourIndex(""), std::nullopt);
  struct Case {
    const char* own;
    std::array<int, 4> homes;
  };
  // green 0, blue 1, yellow 2, red 3.
  for (const Case& c : {Case{"red", {3, 0, 1, 2}}, Case{"yellow", {2, 3, 0, 1}}, Case{"Blue", {1, 2, 3, 0}}, Case{"green", {0, 1, 2, 3}}}) {
    SCOPED_TRACE(c.own);
    for (int home = 0; home < 4; ++home) EXPECT_EQ(homeColourIndex(*boardColourIndex(c.own), home), c.homes[static_cast<std::size_t>(home)]);
  }
}

TEST(LudoBoardRules, PicksAndTheNumberMove) {
  struct Case {
    int index, steps;
    bool movable;
    int target;
  };
  // A token in base (-1) leaves on a 6, not on a 5, and lands on 0. On the path a move may reach
  // 56 but not pass it: 50 + 6 is legal, 51 + 6 is not. The target of an illegal row is not
  // checked.
  for (const Case& c : {Case{-1, 6, true, 0}, Case{-1, 5, false, 0}, Case{0, 6, true, 6}, Case{50, 6, true, 56}, Case{51, 6, false, 57},
                        Case{56, 1, false, 57}, Case{-2, 1, false, -1}}) {
    SCOPED_TRACE(std::to_string(c.index) + "+" + std::to_string(c.steps));
    EXPECT_EQ(canMove(c.index, c.steps), c.movable);
    if (c.movable) {
      EXPECT_EQ(moveTarget(c.index, c.steps), c.target);
    }
  }
  std::vector<int> moves(24);
  for (int i = 0; i < 24; ++i) moves[static_cast<std::size_t>(i)] = i + 1;
  // The second argument is the number of moves left: with 24 left the first entry is next, with 1
  // left the last. 0 and 25 pick nothing.
  EXPECT_EQ(numberModeMove(moves, 24), 1);
  EXPECT_EQ(numberModeMove(moves, 1), 24);
  EXPECT_EQ(numberModeMove(moves, 0), std::nullopt);
  EXPECT_EQ(numberModeMove(moves, 25), std::nullopt);
  EXPECT_EQ(numberModeMove({1, 2, 3}, 20), std::nullopt) << "a short list";
}

TEST(LudoBoardRules, CrowdedSquares) {
  const auto two = squareLayout(SquareKind::Path, 2, 40);
  ASSERT_TRUE(two);
  EXPECT_EQ((*two)[0].x, -15);
  EXPECT_EQ((*two)[1].x, 15);
  EXPECT_FLOAT_EQ((*two)[0].scale, 0.8f);
  // Two tokens build on the given order of 40, as 40 + 301 and 40 + 302; the fifth of five below
  // gets a plain 305 and no marker order.
  EXPECT_EQ((*two)[0].order, 341);
  EXPECT_EQ((*two)[1].order, 342) << "the first in child order is drawn below";
  EXPECT_EQ((*two)[1].markerOrder, 341);
  const auto five = squareLayout(SquareKind::Path, 5, 40);
  ASSERT_TRUE(five);
  EXPECT_EQ((*five)[4].order, 305);
  EXPECT_FALSE((*five)[4].markerOrder);
  // A count the table does not hold gives no layout at all, and the limit depends on the kind:
  // five fit a path square but not a green or blue home.
  EXPECT_FALSE(squareLayout(SquareKind::Path, 8));
  EXPECT_FALSE(squareLayout(SquareKind::Path, 0));
  EXPECT_FALSE(squareLayout(SquareKind::HomeGreenBlue, 5));
  const auto lone = squareLayout(SquareKind::HomeGreenBlue, 1);
  EXPECT_FLOAT_EQ((*lone)[0].scale, 1.1f);
  EXPECT_EQ((*squareLayout(SquareKind::HomeRedYellow, 3))[0].y, -25);
  EXPECT_EQ((*squareLayout(SquareKind::HomeGreenBlue, 3))[0].y, -15);
  EXPECT_EQ((*squareLayout(SquareKind::HomeRedYellow, 4))[3].order, 304);
}

}  // namespace
}  // namespace LudoClassic
