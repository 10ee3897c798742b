#pragma once
// Offset curves of punches, shakes, jumps and paths: polylines through points spaced evenly in
// time (punch, shake) or by length (path).

#include <string>
#include <vector>

#include "tolvi/core/math.h"
#include "tolvi/core/random.h"

namespace tolvi::tween::detail {

// Offsets from the start: 0, then the punch, then `vibrato` swings that shrink evenly, the odd
// ones reversed and scaled by `elasticity`, then back to 0.
std::vector<core::Vec3> punchPoints(core::Vec3 amount, int vibrato, float elasticity);

// Offsets from the start: 0, then round(vibrato x duration) (at least one) shakes, each turning
// by 180 degrees +- `randomness` from the last in the x-y plane (z follows the x swing), fading
// to nothing when `fadeOut`, then back to 0.
std::vector<core::Vec3> shakePoints(double duration, core::Vec3 strength, int vibrato,
                                    float randomness, bool fadeOut, core::Random& random);

// The point at `t` (clamped to [0, 1]) along evenly timed points.
core::Vec3 alongEvenly(const std::vector<core::Vec3>& points, float t);

// A path through `points` by length: the cumulative lengths are kept with it.
struct Polyline {
  std::vector<core::Vec3> points;
  std::vector<float> lengths;  // from the first point to each point
  void measure();
  core::Vec3 at(float t) const;  // by length, t clamped to [0, 1]
};

// Height of a jump at `t` of the whole move: `jumps` arcs of height `power`.
float jumpHeight(float t, float power, int jumps);

// Text reveal: the first n visible characters (UTF-8 code points; with `richText`, tags in angle
// brackets count as nothing and come along) of `to`, followed by the rest of `from` after its own
// first n. n runs from the length of the common start (when `to` begins with `from`) to all.
std::string revealText(const std::string& from, const std::string& to, float t, bool richText);

}  // namespace tolvi::tween::detail
