/*
 * Tags a cut half, caches its rigid body on waking and then keeps it spinning.
 */
#include "slicewave_sliced_fruit.h"

#include "slicewave_all_tags.h"
#include "tolvi/core/random.h"

namespace Slicewave {

void SlicedFruit::onWake() {
  object().setTag(AllTags::Sliced);
  body_ = getComponent<tolvi::physics::RigidBody>();
}

void SlicedFruit::onStart() {
  if (body_ != nullptr) body_->setAngularDrag(kAngularDrag);
}

void SlicedFruit::onFixedUpdate(double step) {
  // Equal bounds, as in the initial 0 and 0, leave no range to draw from, so no torque is applied.
  if (body_ == nullptr || minValue == maxValue) return;
  y = tolvi::core::Random::shared().intRange(minValue, maxValue);
  body_->addTorque({1, static_cast<float>(step) * static_cast<float>(y), 1});
}

}  // namespace Slicewave
