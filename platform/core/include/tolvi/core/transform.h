#pragma once
// Placement of an object: local position, rotation and scale relative to its parent, and the
// derived world values. World values compose as position = parent.position +
// parent.rotation * (parent.scale * local); rotation and scale multiply down the chain (no shear).
// Layout code (rect transforms) writes local values through the same setters.

#include <cstdint>
#include <functional>

#include "tolvi/core/math.h"

namespace tolvi::core {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  // Product of the scales down the chain.
  Vec3 lossyScale() const;

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Increments whenever a local value of this transform changes (layout and renderers cache on it).
  unsigned version() const { return version_; }
  // Increments whenever a local value of any transform changes (caches of world placements skip
  // their check while it stands still).
  static std::uint64_t changes() { return changes_; }

  Object& object() const { return owner_; }

 private:
  void changed() {
    ++version_;
    ++changes_;
  }
  static inline std::uint64_t changes_ = 0;
  Object& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  unsigned version_ = 0;
};

}  // namespace tolvi::core
