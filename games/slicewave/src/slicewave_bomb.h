#pragma once
// One thrown bomb: its template index, the spawn point it flew from, its spin at every fixed
// step, and the strike when a live blade touches it while this player's match runs. Freezing
// leaves it enabled.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave {

class Bomb : public tolvi::core::Component, public tolvi::physics::TriggerListener {
 public:
  static constexpr tolvi::core::Vec3 kSpin{5, 0, 5};
  static constexpr double kReportAfter = 0.21;
  static constexpr double kDestroyAfter = 4.5;

  std::string typeName() const override { return "Bomb"; }

  int myIndex = -1;
  tolvi::core::Ref<tolvi::core::Object> bombOrigin;
  float velocityY = 0;

  tolvi::physics::RigidBody* body() const { return body_; }
  void onTriggerEnter(tolvi::physics::Collider& other) override;

 protected:
  void onWake() override;
  void onStart() override;
  void onFixedUpdate(double step) override;

 private:
  void Strike(tolvi::core::Object& blade);
  tolvi::core::Routine SendStrike();
  tolvi::physics::RigidBody* body_ = nullptr;
};

}  // namespace Slicewave
