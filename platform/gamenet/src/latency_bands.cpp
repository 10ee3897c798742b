/*
 * Sorts a delay into a latency band and turns the band's slow rule into a new count. Band bounds
 * are indexes into the thresholds list, so one table of bands works with different limits. find()
 * refuses an incomplete list, then returns the first band that holds the delay.
 */
#include "tolvi/gamenet/latency_bands.h"

#include <algorithm>

namespace tolvi::gamenet {

bool LatencyBand::holds(std::int64_t delay, const std::vector<int>& thresholds) const {
  auto valid = [&](const BandBound& b) {
    return b.threshold >= 0 && static_cast<std::size_t>(b.threshold) < thresholds.size();
  };
  auto value = [&](const BandBound& b) -> std::int64_t { return thresholds[static_cast<std::size_t>(b.threshold)]; };
  // An index outside thresholds makes the band hold nothing; checking here keeps value() within
  // the vector. An absent bound leaves that side open.
  if ((from && !valid(*from)) || (to && !valid(*to))) return false;
  if (from) {
    const std::int64_t lower = value(*from);
    if (from->inclusive ? delay < lower : delay <= lower) return false;
  }
  if (to) {
    const std::int64_t upper = value(*to);
    if (to->inclusive ? delay > upper : delay >= upper) return false;
  }
  return true;
}

std::size_t LatencyBands::thresholdsNeeded() const {
  int highest = -1;
  for (const LatencyBand& band : bands) {
    if (band.from) highest = std::max(highest, band.from->threshold);
    if (band.to) highest = std::max(highest, band.to->threshold);
  }
  // Indexes start at 0, so a highest index of 4 needs 5 thresholds; bands without bounds give -1 +
  // 1 = 0.
  return static_cast<std::size_t>(highest + 1);
}

const LatencyBand* LatencyBands::find(std::int64_t delay) const {
  if (!complete()) return nullptr;
  for (const LatencyBand& band : bands) {
    // The pointer refers into bands, so changing that vector can invalidate it. Where bands
    // overlap, their order decides.
    if (band.holds(delay, thresholds)) return &band;
  }
  return nullptr;
}

// Looks and logs are matched to bands by position. The caller's middle rule covers the second and
// third bands; the first clears the slow count and the last two raise it.
std::vector<LatencyBand> fiveBands(const std::array<int, 5>& looks, SlowCount middle,
                                   const std::array<std::string, 5>& logs) {
  return {{atLeast(0), below(1), looks[0], SlowCount::Clear, logs[0]},
          {atLeast(1), below(2), looks[1], middle, logs[1]},
          {atLeast(2), below(3), looks[2], middle, logs[2]},
          {atLeast(3), below(4), looks[3], SlowCount::AddOne, logs[3]},
          {above(4), std::nullopt, looks[4], SlowCount::AddOne, logs[4]}};
}

// Negative counts are treated as 0, so AddOne turns -1 into 1 and LowerByOne stops at 0.
int applySlowCount(SlowCount rule, int count) {
  switch (rule) {
    case SlowCount::Keep: return std::max(count, 0);
    case SlowCount::Clear: return 0;
    case SlowCount::AddOne: return std::max(count, 0) + 1;
    case SlowCount::LowerByOne: return count > 0 ? count - 1 : 0;
  }
  return count;
}

}  // namespace tolvi::gamenet
