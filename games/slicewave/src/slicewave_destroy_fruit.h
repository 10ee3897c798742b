#pragma once
// A boundary that ends what reaches it: the root object of what touched it leaves the lists and
// is destroyed 1 s later, at once after a bomb strike. Its object is tagged "DownCol" (a fruit
// whose whole model touches it is missed).

#include "tolvi/core/component.h"
#include "tolvi/physics/collider.h"

namespace Slicewave {

class DestroyFruit : public tolvi::core::Component, public tolvi::physics::TriggerListener {
 public:
  static constexpr double kDestroyDelay = 1;
  std::string typeName() const override { return "DestroyFruit"; }

  void onTriggerEnter(tolvi::physics::Collider& other) override;

 protected:
  void onWake() override;
};

}  // namespace Slicewave
