#include "poker_raise_ladder.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Merge_Poker {

namespace {

// Whole steps of 1.0 from `start` that stay below `maximum`, counted in double precision (a
// single-precision count stops growing past 2^24).
std::size_t stepsBelow(float start, float maximum) {
  if (!std::isfinite(start) || !std::isfinite(maximum) || !(start < maximum)) return 0;
  const double steps = std::ceil(static_cast<double>(maximum) - static_cast<double>(start));
  const double cap = static_cast<double>(std::numeric_limits<std::size_t>::max() / 2);
  return static_cast<std::size_t>(steps < cap ? steps : cap);
}

}  // namespace

RaiseLadder::RaiseLadder(float start, float maximum)
    : start_(start), maximum_(maximum), size_(stepsBelow(start, maximum) + 1) {}

float RaiseLadder::at(std::size_t index) const {
  if (index + 1 >= size_) return maximum_;
  return static_cast<float>(static_cast<double>(start_) + static_cast<double>(index));
}

std::size_t RaiseLadder::closest(float amount) const {
  if (size_ == 1) return 0;
  const std::size_t last = size_ - 1;
  // The steps before the maximum are evenly spaced: the nearest one is found by rounding.
  std::size_t best = 0;
  const double offset = static_cast<double>(amount) - static_cast<double>(start_);
  if (offset > 0) {
    const double nearest = std::floor(offset + 0.5);  // a tie goes to the later entry
    best = nearest >= static_cast<double>(last - 1) ? last - 1 : static_cast<std::size_t>(nearest);
  }
  const auto distance = [&](std::size_t i) { return std::fabs(static_cast<double>(at(i)) - static_cast<double>(amount)); };
  // Neighbours settle float rounding; the maximum wins a tie as the later entry.
  for (std::size_t i : {best > 0 ? best - 1 : best, best + 1 <= last ? best + 1 : best, last}) {
    if (distance(i) < distance(best) || (distance(i) == distance(best) && i > best)) best = i;
  }
  return best;
}

}  // namespace Merge_Poker
