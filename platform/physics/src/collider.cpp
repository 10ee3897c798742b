/*
 * Ties a collider's life to the trigger world: enabling adds it, disabling or destruction removes
 * it, whichever comes first, as removal clears `world_`.
 */
#include "tolvi/physics/collider.h"

#include "body_space.h"
#include "tolvi/physics/physics_world.h"
#include "world_lookup.h"

namespace tolvi::physics {

Collider::~Collider() {
  if (world_ != nullptr) world_->bodies().remove(*this);
}

void Collider::onEnable() {
  if (PhysicsWorld* world = detail::worldFor(*this)) world->bodies().add(*this);
}

void Collider::onDisable() {
  if (world_ != nullptr) world_->bodies().remove(*this);
}

// In the world the cached owner answers; outside it the parents are searched for the nearest
// active, enabled body.
RigidBody* Collider::attachedBody() const {
  if (entry_ != nullptr) {
    detail::BodyEntry* owner = world_->bodies().ownerOf(*entry_);
    return owner != nullptr ? owner->body.get() : nullptr;
  }
  for (const core::Object* o = &object(); o != nullptr; o = o->parent()) {
    if (RigidBody* body = o->getComponent<RigidBody>(); body != nullptr && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

void BoxCollider::setSize(core::Vec3 size) {
  // A negative side becomes 0, which `place` treats as touching nothing.
  size_ = {size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y, size.z < 0 ? 0 : size.z};
}

}  // namespace tolvi::physics
