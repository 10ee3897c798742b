#pragma once
// Base of every component of the UI layer. Creating one moves the UI epoch on, which tells the
// tree walk of the UI system to look at components again (it caches what each node carries).
// Settings that decide the draw order or the touch structure (sorting orders, render modes,
// touch targets, mask graphics) move the shape version on, and canvas group values the group
// version: the frame walk keeps its structure while neither they nor the tree version move.

#include <cstdint>

#include "tolvi/core/component.h"

namespace tolvi::ui {

class UiComponent : public core::Component {
 public:
  UiComponent() { ++epoch_; }
  static std::uint64_t epoch() { return epoch_; }
  static void touchEpoch() { ++epoch_; }
  static std::uint64_t shapeVersion() { return shape_; }
  static void shapeChanged() { ++shape_; }
  static std::uint64_t groupVersion() { return groups_; }
  static void groupsChanged() { ++groups_; }

 private:
  static inline std::uint64_t epoch_ = 1;
  static inline std::uint64_t shape_ = 1;
  static inline std::uint64_t groups_ = 1;
};

}  // namespace tolvi::ui
