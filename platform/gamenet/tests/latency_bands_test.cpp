// Latency bands as data: several games' band rules, their boundary gaps, and the slow count.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "game_liveness.h"

namespace tolvi::gamenet::testing {
namespace {

TEST(LatencyBands, EachGamesTableGradesItsBoundaries) {
  struct Case {
    const char* game;
    LatencyBands bands;
    std::int64_t delay;
    std::optional<int> look;  // none: no band, nothing changes
  };
  const Case cases[] = {
      // Call Break: the scene's 0, 200, 400, 600, 900 (P0 = 100 shows the gap below P0).
      {"call break", callBreakBands({100, 200, 400, 600, 900}), 99, std::nullopt},
      {"call break", callBreakBands({100, 200, 400, 600, 900}), 100, Good},
      {"call break", callBreakBands(), 200, Normal1},
      {"call break", callBreakBands(), 599, Normal2},
      {"call break", callBreakBands(), 600, Low},
      {"call break", callBreakBands(), 900, std::nullopt},
      {"call break", callBreakBands(), 901, Bad},
      // Snakes and Ladders: exclusive lower bounds in the upper bands.
      {"snakes", snakesBands({50, 200, 400, 600}), 49, std::nullopt},
      {"snakes", snakesBands({50, 200, 400, 600}), 199, 0},
      {"snakes", snakesBands({50, 200, 400, 600}), 200, std::nullopt},
      {"snakes", snakesBands({50, 200, 400, 600}), 201, 1},
      {"snakes", snakesBands({50, 200, 400, 600}), 400, std::nullopt},
      {"snakes", snakesBands({50, 200, 400, 600}), 401, 2},
      {"snakes", snakesBands({50, 200, 400, 600}), 600, std::nullopt},
      {"snakes", snakesBands({50, 200, 400, 600}), 601, 3},
      // Poker's own examples with 0, 100, 200, 400, 1000.
      {"poker", colourBands({0, 100, 200, 400, 1000}), 50, 0},
      {"poker", colourBands({0, 100, 200, 400, 1000}), 150, 1},
      {"poker", colourBands({0, 100, 200, 400, 1000}), 399, 2},
      {"poker", colourBands({0, 100, 200, 400, 1000}), 999, 3},
      {"poker", colourBands({0, 100, 200, 400, 1000}), 1000, NoNetwork},
      // Teen Patti and Ludo: a latency below T0 is the no-network look too.
      {"teen patti", colourBands({20, 100, 200, 400, 1000}), 19, NoNetwork},
      {"teen patti", colourBands({20, 100, 200, 400, 1000}), 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.delay));
    const LatencyBand* band = c.bands.find(c.delay);
    ASSERT_EQ(band != nullptr, c.look.has_value());
    if (band) {
      EXPECT_EQ(band->look, *c.look);
    }
  }
}

// The common five-band table the games build with `fiveBands` is the one the boundary cases above
// grade: Call Break's, and with kept slow counts in the middle, Chess's.
TEST(LatencyBands, FiveBandsIsTheTableTheBoundariesAreTestedOn) {
  const auto same = [](const std::vector<LatencyBand>& a, const std::vector<LatencyBand>& b) {
    if (a.size() != b.size()) return false;
    const auto bound = [](const std::optional<BandBound>& x, const std::optional<BandBound>& y) {
      return x.has_value() == y.has_value() && (!x || (x->threshold == y->threshold && x->inclusive == y->inclusive));
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!bound(a[i].from, b[i].from) || !bound(a[i].to, b[i].to) || a[i].look != b[i].look || a[i].slow != b[i].slow ||
          a[i].log != b[i].log) {
        return false;
      }
    }
    return true;
  };
  const std::array<std::string, 5> logs = {"", "", " very Avarage Network ", "  Low  Network ", "  very Low  Network "};
  EXPECT_TRUE(same(fiveBands({Good, Normal1, Normal2, Low, Bad}, SlowCount::LowerByOne, logs), callBreakBands().bands));
  EXPECT_TRUE(same(fiveBands({Good, Normal1, Normal2, Low, Bad}, SlowCount::Keep, logs), chessBands({}).bands));
}

TEST(LatencyBands, MissingThresholdsGradeNothing) {
  LatencyBands bands = callBreakBands({0, 200});
  EXPECT_EQ(bands.thresholdsNeeded(), 5u);
  EXPECT_FALSE(bands.complete());
  EXPECT_EQ(bands.find(100), nullptr);
  LatencyBands snakes = snakesBands({0, 200, 400, 600});
  EXPECT_TRUE(snakes.complete());  // four are enough for four bands
}

TEST(LatencyBands, SlowCountRulesNeverGoBelowZero) {
  struct Case {
    SlowCount rule;
    int before;
    int after;
  };
  const Case cases[] = {{SlowCount::Keep, 3, 3},       {SlowCount::Keep, -1, 0},      {SlowCount::Clear, 5, 0},
                        {SlowCount::AddOne, 2, 3},     {SlowCount::LowerByOne, 3, 2}, {SlowCount::LowerByOne, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(applySlowCount(c.rule, c.before), c.after) << static_cast<int>(c.rule) << " from " << c.before;
  }
}

}  // namespace
}  // namespace tolvi::gamenet::testing
