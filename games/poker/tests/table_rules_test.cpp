// The table's own arithmetic: the money texts, the raise ladder and the canvas match.

#include <gtest/gtest.h>

#include "poker_canvas_setting.h"
#include "poker_money.h"
#include "poker_raise_ladder.h"

namespace Merge_Poker {
namespace {

TEST(PokerMoney, Texts) {
  EXPECT_EQ(rupees(1250), "\u20B9 1250");
  EXPECT_EQ(rupees(12.5), "\u20B9 12.5");
  EXPECT_EQ(rupees(12.35), "\u20B9 12.35");
  EXPECT_EQ(rupees(12.349), "\u20B9 12.35");
  EXPECT_EQ(rupees(0), "\u20B9 0");
  // The caption form keeps both decimals once there is a fraction, so 12.5 gives 12.50 where
  // rupees gives 12.5; whole amounts show no decimals in either.
  EXPECT_EQ(rupeesCaption(12.5f), "\u20B9 12.50");
  EXPECT_EQ(rupeesCaption(30), "\u20B9 30");
  EXPECT_EQ(twoDecimalsWhenFractional(15.25f), "15.25");
  EXPECT_EQ(twoDecimalsWhenFractional(7), "7");
}

// Copies out every entry, so it suits short ladders only; the billion-sized one below is probed by
// index instead.
std::vector<float> entries(const RaiseLadder& ladder) {
  std::vector<float> out;
  for (std::size_t i = 0; i < ladder.size(); ++i) out.push_back(ladder.at(i));
  return out;
}

TEST(PokerRaiseLadder, EntriesEndAtTheMaximum) {
  EXPECT_EQ(entries(RaiseLadder(10, 20)),
            (std::vector<float>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  // Steps are one whole unit from the minimum and the maximum closes the list, so the last step
  // may be shorter: 15 to 15.5.
  EXPECT_EQ(entries(RaiseLadder(10, 15.5f)), (std::vector<float>{10, 11, 12, 13, 14, 15, 15.5f}));
  EXPECT_EQ(entries(RaiseLadder(10.25f, 12)), (std::vector<float>{10.25f, 11.25f, 12}));
  EXPECT_EQ(entries(RaiseLadder(10, 10)), (std::vector<float>{10}));
  // A minimum above the maximum leaves the maximum alone, and a NaN maximum still yields one
  // entry, so size() - 1 stays a valid index.
  EXPECT_EQ(entries(RaiseLadder(20, 10)), (std::vector<float>{10}));
  EXPECT_EQ(RaiseLadder(1, std::numeric_limits<float>::quiet_NaN()).size(), 1u);
  // A balance of a billion: the same arithmetic, nothing built.
  const RaiseLadder huge(20, 1e9f);
  // 1e9 - 20 is 999999980 steps, plus the starting entry. Floats near 1e9 are 64 apart, so the
  // second-last entry, 999999999, rounds to 1e9 as well.
  EXPECT_EQ(huge.size(), 999999981u);
  EXPECT_EQ(huge.at(0), 20);
  EXPECT_EQ(huge.at(huge.size() - 2), static_cast<float>(999999999.0));
  EXPECT_EQ(huge.at(huge.size() - 1), 1e9f);
  EXPECT_EQ(huge.at(huge.size() + 5), 1e9f);
}

TEST(PokerRaiseLadder, ClosestEntryKeepsTheLaterOnATie) {
  const RaiseLadder ladder(10, 20);
  struct Case {
    float amount;
    std::size_t index;
  };
  // 15.5 is equally far from 15 (index 5) and 16 (index 6), and the later wins; amounts outside
  // the ladder go to its nearer end.
  for (const Case c : {Case{15, 5}, Case{15.5f, 6}, Case{15.4f, 5}, Case{100, 10}, Case{0, 0}, Case{19.5f, 10}}) {
    EXPECT_EQ(ladder.closest(c.amount), c.index) << c.amount;
  }
  const RaiseLadder uneven(10, 15.5f);
  // The short last step has its own midpoint, 15.25 between 15 and 15.5.
  EXPECT_EQ(uneven.closest(15.25f), 6u);
  EXPECT_EQ(uneven.closest(15.2f), 5u);
  EXPECT_EQ(RaiseLadder(10, 10).closest(3), 0u);
}

TEST(PokerCanvas, TheMatchFitsTheWidthBelowASinglePrecisionAspectOf1Point4) {
  struct Case {
    int width, height;
    float match;
  };
  // Exactly 1.4 (1400x1000) still gives 0, and a zero height gives 0 although its aspect has no
  // finite value.
  for (const Case c : {Case{1920, 1080, 1}, Case{1024, 768, 0}, Case{1400, 1000, 0}, Case{1401, 1000, 1},
                       Case{800, 0, 0}}) {
    EXPECT_EQ(V52KD_CanvasSetting::SetMatchRatio(c.width, c.height), c.match) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace Merge_Poker
