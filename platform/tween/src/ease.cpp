/*
 * Maps the elapsed fraction of a pass to a progress fraction, and converts curves to and from
 * their names. evaluate pins both ends and computes the chosen curve in between, with helpers for
 * the bounce and elastic families. Back and elastic curves may leave the range 0 to 1, so callers
 * have to accept overshoot. No state is kept between calls.
 */
#include "tolvi/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvi::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of equal steepness that meet at 1. As d * d equals n, the first reaches 1 at t =
// 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the second gives about
// 0.766.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Amplitude and phase shift of the elastic curves for a period given as a fraction of the pass.
struct Elastic {
  float amplitude, period, shift;
};

Elastic elastic(EaseParams p, double duration, float defaultFraction) {
  // The period is in the unit of duration: 0.5 over a duration of 2 becomes 0.25 of the pass.
  // Without a positive period or duration the curve's default applies, which also avoids dividing
  // by zero.
  float period = p.period > 0 && duration > 0 ? static_cast<float>(p.period / duration)
                                              : defaultFraction;
  // Elastic curves read overshoot as their amplitude. Below 1, asin would get an argument above 1
  // and return NaN.
  float amplitude = std::max(p.overshoot, 1.0f);
  // Shifts the sine so that the wave meets the curve's resting end. With amplitude 1 and period
  // 0.3 the shift is a quarter period, 0.075.
  float shift = period / (2 * kPi) * std::asin(1 / amplitude);
  return {amplitude, period, shift};
}

float pow2(float x) { return std::pow(2.0f, x); }

// Indexed by the numeric value of Ease, so the order here must follow the enum.
constexpr std::array<std::string_view, 35> kNames = {
    "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",
    "InOutExpo",  "InCirc",     "OutCirc",      "InOutCirc",  "InElastic", "OutElastic",
    "InOutElastic", "InBack",   "OutBack",      "InOutBack",  "InBounce",  "OutBounce",
    "InOutBounce", "Flash",     "InFlash",      "OutFlash",   "InOutFlash"};

}  // namespace

float evaluate(Ease ease, float t, EaseParams p, double duration) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Some formulas miss the ends slightly: InExpo would give 2^-10, about 0.001, at t = 0.
  // Returning t makes a pass begin and end exactly on its values.
  if (t == 0 || t == 1) return t;
  const float s = p.overshoot;
  switch (ease) {
    case Ease::Linear:
    case Ease::Flash: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
    case Ease::InFlash: return t * t;
    case Ease::OutQuad:
    case Ease::OutFlash: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
    case Ease::InOutFlash: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return pow2(10 * t - 10);
    case Ease::OutExpo: return 1 - pow2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? pow2(20 * t - 10) / 2 : (2 - pow2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: {
      Elastic e = elastic(p, duration, 0.3f);
      float u = t - 1;
      return -(e.amplitude * pow2(10 * u) * std::sin((u - e.shift) * 2 * kPi / e.period));
    }
    case Ease::OutElastic: {
      Elastic e = elastic(p, duration, 0.3f);
      return e.amplitude * pow2(-10 * t) * std::sin((t - e.shift) * 2 * kPi / e.period) + 1;
    }
    case Ease::InOutElastic: {
      Elastic e = elastic(p, duration, 0.45f);
      // u runs from -1 to 1, so a period of 0.45 covers 0.225 of the pass. Both branches approach
      // 0.5 at u = 0, so the halves join without a jump.
      float u = 2 * t - 1;
      float wave = std::sin((u - e.shift) * 2 * kPi / e.period);
      if (u < 0) return -0.5f * e.amplitude * pow2(10 * u) * wave;
      return 0.5f * e.amplitude * pow2(-10 * u) * wave + 1;
    }
    // Goes below 0 while t < s / (s + 1): with s = 1, t = 0.25 gives -0.03125.
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // The halves join at 0.5 whatever c is, since at t = 0.5 the first bracket is c + 1 - c.
      float c = s * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

// The match is exact, case included: "linear" yields nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace tolvi::tween
