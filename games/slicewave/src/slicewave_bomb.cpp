#include "slicewave_bomb.h"

#include "slicewave_all_tags.h"

namespace Slicewave {

void Bomb::onWake() { body_ = getComponent<tolvi::physics::RigidBody>(); }

void Bomb::onStart() {
  object().setTag(AllTags::Bomb);
  if (body_ == nullptr) body_ = getComponent<tolvi::physics::RigidBody>();
}

void Bomb::onFixedUpdate(double) {
  if (body_ != nullptr) body_->addTorque(kSpin);
}

}  // namespace Slicewave
