#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "tolvi/tween/ease.h"

namespace tolvi::tween {
namespace {

struct Point {
  Ease ease;
  float t;
  float expected;
};

// One point inside the curve per ease, computed by hand from the standard formulas.
const Point kMidpoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.5f, -0.0528837f},  // default amplitude 1.70158
    {Ease::OutElastic, 0.5f, 0.9783663f},
    {Ease::InOutElastic, 0.25f, 0.0257967f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    // No flash count: the flash eases are the plain ones.
    {Ease::Flash, 0.3f, 0.3f},
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    auto has = [e](const Point& p) { return static_cast<int>(p.ease) == e; };
    EXPECT_TRUE(std::any_of(std::begin(kMidpoints), std::end(kMidpoints), has)) << "ease " << e;
  }
  for (const Point& p : kMidpoints) {
    SCOPED_TRACE(std::string(easeName(p.ease)));
    EXPECT_EQ(evaluate(p.ease, 0), 0.0f);
    EXPECT_EQ(evaluate(p.ease, 1), 1.0f);
    EXPECT_NEAR(evaluate(p.ease, p.t), p.expected, 2e-6f);
    EXPECT_EQ(easeFromName(easeName(p.ease)), p.ease);
  }
  EXPECT_FALSE(easeFromName("OutWobble").has_value());
}

TEST(Ease, OvershootAmplitudeAndPeriodAreHonoured) {
  // Overshoot 0 turns InBack into a plain cubic.
  EXPECT_NEAR(evaluate(Ease::InBack, 0.5f, {0, 0}), 0.125f, 1e-6f);
  // Amplitude 2, default period: the first crest reaches 2.
  EXPECT_NEAR(evaluate(Ease::OutElastic, 0.1f, {2, 0}), 2.0f, 1e-5f);
  // Amplitude 1 and a 1.3 s period over a 3 s pass (the card deal).
  EXPECT_NEAR(evaluate(Ease::OutElastic, 0.2f, {1, 1.3f}, 3), 1.2427355f, 1e-5f);
  // An amplitude below 1 counts as 1.
  EXPECT_NEAR(evaluate(Ease::OutElastic, 0.5f, {0.2f, 0}), 1.015625f, 1e-6f);
}

TEST(Ease, TimeOutsideThePassIsClamped) {
  EXPECT_EQ(evaluate(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_EQ(evaluate(Ease::InQuad, 1.5f), 1.0f);
}

}  // namespace
}  // namespace tolvi::tween
