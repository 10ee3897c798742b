#pragma once
// Latency bands: a game's rule for grading one reply delay, written as data. A band is a range
// between two of the game's thresholds (or open on one side), each bound inclusive or exclusive,
// with what a delay in it does: the picture the game shows (`look`, the game's own number), what
// happens to the slow count, and an optional log line.
//
// Rules:
// - Bands are tested in their order; the first that holds the delay wins. A delay in no band
//   changes nothing (the gaps some games pin, such as "exactly P4" or "below P0").
// - A band names thresholds by index. When the game gave fewer thresholds than its bands name,
//   nothing is graded (`complete()` is false) and the caller says so.
// - The slow count never goes below zero.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvi::gamenet {

// What a graded reply does to the slow count.
enum class SlowCount { Keep, Clear, AddOne, LowerByOne };

// One bound of a band: a threshold index, inclusive or not.
struct BandBound {
  int threshold = 0;
  bool inclusive = true;
};

struct LatencyBand {
  std::optional<BandBound> from;  // none: no lower bound
  std::optional<BandBound> to;    // none: no upper bound
  int look = 0;
  SlowCount slow = SlowCount::Keep;
  std::string log;  // logged (info) when a delay lands here; empty: nothing

  bool holds(std::int64_t delay, const std::vector<int>& thresholds) const;
};

// "P_i <= d" and "d < P_j" style bounds, for readable band tables.
inline BandBound atLeast(int threshold) { return {threshold, true}; }
inline BandBound above(int threshold) { return {threshold, false}; }
inline BandBound below(int threshold) { return {threshold, false}; }
inline BandBound atMost(int threshold) { return {threshold, true}; }

struct LatencyBands {
  std::vector<int> thresholds;  // milliseconds, rising
  std::vector<LatencyBand> bands;

  // Thresholds the bands name: the highest index + 1.
  std::size_t thresholdsNeeded() const;
  bool complete() const { return thresholds.size() >= thresholdsNeeded(); }
  // The band that holds `delay`, or null (also when incomplete).
  const LatencyBand* find(std::int64_t delay) const;
};

// Applies a band's slow-count rule.
int applySlowCount(SlowCount rule, int count);

// The five bands most games grade by, over thresholds P0..P4: [P0, P1), [P1, P2), [P2, P3),
// [P3, P4) and above P4 (below P0 and exactly P4 are in none). `looks` are the game's pictures
// for the five; the first band clears the slow count, the two middle ones apply `middle`, the
// last two add one; `logs` are the lines each band logs ("" for none).
std::vector<LatencyBand> fiveBands(const std::array<int, 5>& looks, SlowCount middle = SlowCount::LowerByOne,
                                   const std::array<std::string, 5>& logs = {});

}  // namespace tolvi::gamenet
