/*
 * Computes the curves behind punches, shakes, jumps, paths and text reveals as plain functions of
 * their arguments; shakes also draw from the given random source. Punches and shakes become point
 * lists for `alongEvenly`, which gives each segment the same time. A `Polyline` gives time by
 * length instead and needs `measure` after its points change and before `at`.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace tolvi::tween::detail {

using core::Vec3;

std::vector<Vec3> punchPoints(Vec3 amount, int vibrato, float elasticity) {
  vibrato = std::clamp(vibrato, 0, 100);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vec3> points{Vec3{}, amount};
  for (int i = 1; i <= vibrato; ++i) {
    // Amount 8, vibrato 3 and elasticity 0.5 give the points 0, 8, -3, 4, -1, 0: the sizes are
    // 0.75, 0.5 and 0.25, the odd swings also halved and reversed.
    float size = 1.0f - static_cast<float>(i) / static_cast<float>(vibrato + 1);
    points.push_back(amount * (i % 2 == 1 ? -elasticity * size : size));
  }
  points.push_back(Vec3{});
  return points;
}

std::vector<Vec3> shakePoints(double duration, Vec3 strength, int vibrato, float randomness,
                              bool fadeOut, core::Random& random) {
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  // Vibrato counts shakes per second: 10 over 0.5 s makes 5, with sizes 1, 0.8, 0.6, 0.4 and 0.2
  // when fading.
  double wanted = std::max(vibrato, 0) * std::max(duration, 0.0);
  int count = static_cast<int>(std::clamp(std::lround(wanted), 1L, 1000L));
  std::vector<Vec3> points{Vec3{}};
  float angle = random.floatRange(0, 360);
  for (int i = 0; i < count; ++i) {
    // With randomness 0 each shake is exactly opposite the last, a swing along one line.
    if (i > 0) angle += 180 + random.floatRange(-randomness, randomness);
    float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    float c = std::cos(angle * core::kDegToRad), s = std::sin(angle * core::kDegToRad);
    points.push_back(Vec3{strength.x * c, strength.y * s, strength.z * c} * size);
  }
  points.push_back(Vec3{});
  return points;
}

Vec3 alongEvenly(const std::vector<Vec3>& points, float t) {
  if (points.empty()) return {};
  if (points.size() == 1) return points[0];
  float span = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  // Stopping at the last but one point keeps `i + 1` valid at t = 1. With 5 points, t = 0.6 gives
  // span 2.4: 0.4 of the way from point 2 to point 3.
  auto i = std::min(static_cast<std::size_t>(span), points.size() - 2);
  return Vec3::lerp(points[i], points[i + 1], span - static_cast<float>(i));
}

void Polyline::measure() {
  lengths.assign(points.size(), 0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    lengths[i] = lengths[i - 1] + Vec3::distance(points[i - 1], points[i]);
  }
}

Vec3 Polyline::at(float t) const {
  if (points.empty()) return {};
  float total = lengths.empty() ? 0 : lengths.back();
  // Covers a path whose points all coincide and one not measured yet; both would leave nothing to
  // divide by.
  if (total <= 0) return points.back();
  float d = std::clamp(t, 0.0f, 1.0f) * total;
  // Lengths 0, 3, 10 at t = 0.5 give d = 5 and i = 2, so 2/7 of the second segment. As
  // `lengths[0]` is 0 and d is not negative, `i` is at least 1; repeated points are stepped over.
  auto it = std::upper_bound(lengths.begin(), lengths.end(), d);
  if (it == lengths.end()) return points.back();
  auto i = static_cast<std::size_t>(it - lengths.begin());  // lengths[i-1] <= d < lengths[i]
  float seg = lengths[i] - lengths[i - 1];
  return Vec3::lerp(points[i - 1], points[i], seg > 0 ? (d - lengths[i - 1]) / seg : 1);
}

float jumpHeight(float t, float power, int jumps) {
  jumps = std::max(jumps, 1);
  t = std::clamp(t, 0.0f, 1.0f);
  float arcs = t * static_cast<float>(jumps);
  float q = arcs - std::floor(arcs);
  if (t >= 1) q = 0;
  // q(1 - q) peaks at 1/4, so the factor 4 makes the top equal to `power`. Two jumps at t = 0.25
  // give q = 0.5, the top of the first arc.
  return power * 4 * q * (1 - q);
}

namespace {

// Byte offsets of the ends of the visible characters of `text`.
std::vector<std::size_t> characterEnds(const std::string& text, bool richText) {
  std::vector<std::size_t> ends;
  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      std::size_t reopen = text.find('<', i + 1);
      // A '<' that meets another '<' or the end of the text before a '>' is an ordinary character.
      // `reopen` is npos, the largest value, when no other '<' follows.
      if (close != std::string::npos && close < reopen) {
        i = close + 1;
        continue;
      }
    }
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t next = i + 1;
    // Stops at a byte that does not continue the character, so a cut-off sequence does not swallow
    // the next one.
    while (next < text.size() && next < i + len &&
           (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
      ++next;
    }
    i = next;
    ends.push_back(i);
  }
  return ends;
}

// The first `n` visible characters with the tags that directly follow the last of them.
std::size_t cutAfter(const std::string& text, const std::vector<std::size_t>& ends, std::size_t n,
                     bool richText) {
  // With nothing revealed, leading tags stay out too; with everything revealed, trailing tags come
  // along.
  if (n == 0) return 0;
  if (n >= ends.size()) return text.size();
  std::size_t cut = ends[n - 1];
  // In "<b>ab</b>c" with n = 2 the cut moves from 5 to 9, so the closing tag is kept with its
  // text.
  while (richText && cut < text.size() && text[cut] == '<') {
    std::size_t close = text.find('>', cut + 1);
    std::size_t reopen = text.find('<', cut + 1);
    if (close == std::string::npos || close > reopen) break;
    cut = close + 1;
  }
  return cut;
}

}  // namespace

std::string revealText(const std::string& from, const std::string& to, float t, bool richText) {
  auto toEnds = characterEnds(to, richText);
  auto fromEnds = characterEnds(from, richText);
  // From "Hel" to "Hello" the reveal starts at 3 of 5 characters, so t = 0.5 shows "Hell".
  std::size_t first = to.starts_with(from) ? fromEnds.size() : 0;
  std::size_t total = toEnds.size();
  float share = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total - std::min(first, total));
  // The small addition keeps a share that rounding left just under a whole number from losing a
  // character.
  std::size_t n = std::min(total, first + static_cast<std::size_t>(share + 1e-4f));
  std::string out = to.substr(0, cutAfter(to, toEnds, n, richText));
  // Halfway from "abcd" to "wxyz" this gives "wxcd".
  if (n < fromEnds.size()) out += from.substr(cutAfter(from, fromEnds, n, richText));
  return out;
}

}  // namespace tolvi::tween::detail
