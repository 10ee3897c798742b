#pragma once
// The raise amounts of the raise popup's slider: from the smallest raise in steps of 1.0 while
// below the maximum, then the maximum itself as the last entry (so the list ends at the maximum
// even when it is not a whole step away). Positions and amounts follow arithmetically from the
// three numbers, so a huge balance costs nothing: no list is ever built.

#include <cstddef>

namespace Merge_Poker {

class RaiseLadder {
 public:
  RaiseLadder() = default;
  RaiseLadder(float start, float maximum);

  float start() const { return start_; }
  float maximum() const { return maximum_; }
  // The number of entries (the slider's top position); at least 1.
  std::size_t size() const { return size_; }
  // Entry `index` (0 the smallest raise, size() - 1 the maximum); out of range: the nearest end.
  float at(std::size_t index) const;
  // The index of the entry closest to `amount`; of two at equal distance the later one.
  std::size_t closest(float amount) const;

 private:
  float start_ = 0;
  float maximum_ = 0;
  std::size_t size_ = 1;
};

}  // namespace Merge_Poker
