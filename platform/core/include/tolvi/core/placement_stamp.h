#pragma once
// Tells whether an object's world placement may have changed since it was stamped: the stamp
// keeps the objects from it up to its root and the version of each one's transform (a change of
// any local value, or of a parent, breaks the match). A world place worked out once is then kept
// until the stamp no longer matches; a chain deeper than the stamp holds never matches.

#include <array>

#include "tolvi/core/object.h"

namespace tolvi::core {

class PlacementStamp {
 public:
  bool matches(const Object& object) const;
  void take(const Object& object);

 private:
  static constexpr int kDepth = 16;
  struct Level {
    const Object* object = nullptr;
    unsigned version = 0;
  };
  std::array<Level, kDepth> levels_{};
  int depth_ = -1;  // none taken, or too deep
};

}  // namespace tolvi::core
