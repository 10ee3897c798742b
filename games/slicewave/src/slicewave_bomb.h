#pragma once
// One thrown bomb: its template index, the spawn point it flew from, and its spin at every
// fixed step. Freezing leaves it enabled.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave {

class Bomb : public tolvi::core::Component {
 public:
  static constexpr tolvi::core::Vec3 kSpin{5, 0, 5};

  std::string typeName() const override { return "Bomb"; }

  int myIndex = -1;
  tolvi::core::Ref<tolvi::core::Object> bombOrigin;
  float velocityY = 0;

  tolvi::physics::RigidBody* body() const { return body_; }

 protected:
  void onWake() override;
  void onStart() override;
  void onFixedUpdate(double step) override;

 private:
  tolvi::physics::RigidBody* body_ = nullptr;
};

}  // namespace Slicewave
