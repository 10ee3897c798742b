#include "slicewave_fruit_controller.h"

#include "slicewave_all_tags.h"

namespace Slicewave {

void FruitController::onWake() {
  object().setTag(AllTags::Fruit);
  body_ = getComponent<tolvi::physics::RigidBody>();
}

void FruitController::onStart() {
  if (body_ == nullptr) body_ = getComponent<tolvi::physics::RigidBody>();
}

void FruitController::onFixedUpdate(double) {
  if (body_ != nullptr) body_->addTorque(kSpin);
}

}  // namespace Slicewave
