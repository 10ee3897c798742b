/*
 * Records an object and its ancestors with their transform versions, so that a later check can
 * tell whether the chain or a version has changed.
 */
#include "tolvi/core/placement_stamp.h"

namespace tolvi::core {

bool PlacementStamp::matches(const Object& object) const {
  int level = 0;
  for (const Object* o = &object; o != nullptr; o = o->parent(), ++level) {
    if (level >= depth_) return false;
    const Level& kept = levels_[static_cast<std::size_t>(level)];
    if (kept.object != o || kept.version != o->transform().version()) return false;
  }
  // Fails when the chain has become shorter than the one taken.
  return level == depth_;
}

void PlacementStamp::take(const Object& object) {
  depth_ = 0;
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (depth_ == kDepth) {
      // The chain is too long to keep: with -1, matches returns false at its first level.
      depth_ = -1;
      return;
    }
    levels_[static_cast<std::size_t>(depth_++)] = {o, o->transform().version()};
  }
}

}  // namespace tolvi::core
