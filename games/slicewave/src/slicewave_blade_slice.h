#pragma once
// One blade: two trails and two trigger colliders (a sphere and a box) that follow the finger.
// The colliders are on only in frames in which the blade moves faster than
// `BladeSpawn::minSliceVelocity`, so a resting blade cuts nothing.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/physics/collider.h"
#include "tolvi/ui/effects.h"

namespace Slicewave {

class BladeSlice : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "BladeSlice"; }

  tolvi::physics::SphereCollider* bladeCol = nullptr;
  tolvi::physics::BoxCollider* bladeBoxCol = nullptr;
  tolvi::ui::TrailRenderer* bladeTrail = nullptr;
  tolvi::ui::TrailRenderer* bladeChild = nullptr;
  bool isSlicing = false;
  float velocity = 0;
  tolvi::core::Vec3 direction{};

  void StartSlicing(tolvi::core::Vec3 currentPos);
  // `frameSeconds` is the frame's game time; a frame of no time counts any movement as fast.
  void ContinueSlicing(tolvi::core::Vec3 currentPos, double frameSeconds);
  void SetColliders(bool on);

 protected:
  void onWake() override;
  void onStart() override;
};

}  // namespace Slicewave
