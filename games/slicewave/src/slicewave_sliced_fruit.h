#pragma once
// One half of a cut fruit: angular drag 5 and, every fixed step, a torque (1, step * r, 1) with r
// drawn from its spin range (the upper bound excluded; a negative range counts down).

#include "tolvi/core/component.h"
#include "tolvi/physics/rigid_body.h"

namespace Slicewave {

class SlicedFruit : public tolvi::core::Component {
 public:
  static constexpr float kAngularDrag = 5;
  std::string typeName() const override { return "SlicedFruit"; }

  int minValue = 0;
  int maxValue = 0;
  int y = 0;  // the last spin drawn
  tolvi::physics::RigidBody* body() const { return body_; }

 protected:
  void onWake() override;
  void onStart() override;
  void onFixedUpdate(double step) override;

 private:
  tolvi::physics::RigidBody* body_ = nullptr;
};

}  // namespace Slicewave
