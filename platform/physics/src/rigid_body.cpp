/*
 * Passes a body's settings, velocities and pushes on to its Bullet body while it is in a world.
 * Settings are kept in the component, so they can be changed outside a world too. Velocities live
 * only in the Bullet body: without an entry they read as zero, and setting them or pushing does
 * nothing. Kinematic bodies ignore both as well.
 */
#include "tolvi/physics/rigid_body.h"

#include <cmath>

#include "body_space.h"
#include "bullet_math.h"
#include "tolvi/core/log.h"
#include "tolvi/physics/physics_world.h"
#include "world_lookup.h"

namespace tolvi::physics {

using detail::finite;
using detail::fromBt;
using detail::toBt;

namespace {
// A value that is not a number would spread through Bullet into the transforms.
bool refused(const RigidBody& body, bool ok, const char* what) {
  if (!ok) core::logError(body.object().path() + " || RigidBody." + what + " || not a finite value; ignored");
  return !ok;
}

// `want` on the free axes (factor 1); frozen axes keep what they have (zero).
btVector3 onFreeAxes(const btVector3& want, const btVector3& now, const btVector3& free) {
  // Worked per axis: with x frozen, free is (0, 1, 1), so wanting (3, 4, 0) while now is zero
  // gives (0, 4, 0).
  return want * free + now * (btVector3(1, 1, 1) - free);
}
}  // namespace

RigidBody::~RigidBody() {
  if (world_ != nullptr) world_->bodies().remove(*this);
}

void RigidBody::onEnable() {
  if (PhysicsWorld* world = detail::worldFor(*this)) world->bodies().add(*this);
}

void RigidBody::onDisable() {
  if (world_ != nullptr) world_->bodies().remove(*this);
}

void RigidBody::applySettings() {
  if (entry_ != nullptr) entry_->space->configure(*entry_);
}

void RigidBody::setMass(float mass) {
  if (refused(*this, std::isfinite(mass), "setMass")) return;
  // Bullet takes a mass of zero for a static body, and addForce divides by the inverse mass; the
  // floor keeps zero and negative values from getting that far.
  mass_ = mass > 1e-7f ? mass : 1e-7f;
  applySettings();
}

void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  applySettings();
}

void RigidBody::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  applySettings();
}

void RigidBody::setDrag(float drag) {
  if (!refused(*this, std::isfinite(drag), "setDrag")) drag_ = drag > 0 ? drag : 0;
}
void RigidBody::setAngularDrag(float drag) {
  if (!refused(*this, std::isfinite(drag), "setAngularDrag")) angularDrag_ = drag > 0 ? drag : 0;
}
void RigidBody::setMaxAngularSpeed(float radiansPerSecond) {
  // Only NaN is refused here, so infinity is accepted, unlike in the other setters.
  if (refused(*this, !std::isnan(radiansPerSecond), "setMaxAngularSpeed")) return;
  maxAngularSpeed_ = radiansPerSecond > 0 ? radiansPerSecond : 0;
}

core::Vec3 RigidBody::inertiaTensor() const {
  // One component that is not positive drops the whole tensor: (2, 0, 2) on a body of mass 4 reads
  // as (4, 4, 4). Setting a zero tensor thus goes back to following the mass.
  if (inertia_.x > 0 && inertia_.y > 0 && inertia_.z > 0) return inertia_;
  return {mass_, mass_, mass_};
}

void RigidBody::setInertiaTensor(core::Vec3 inertia) {
  if (refused(*this, finite(inertia), "setInertiaTensor")) return;
  inertia_ = inertia;
  applySettings();
}

void RigidBody::setFrozen(Freeze axes) {
  frozen_ = axes;
  applySettings();
}

core::Vec3 RigidBody::velocity() const {
  return entry_ != nullptr ? fromBt(entry_->rb->getLinearVelocity()) : core::Vec3{};
}

void RigidBody::setVelocity(core::Vec3 velocity) {
  if (entry_ == nullptr || kinematic_ || refused(*this, finite(velocity), "setVelocity")) return;
  btRigidBody& rb = *entry_->rb;
  // Bullet's velocity setters do not apply the axis factors, while its force and impulse calls do,
  // so frozen axes are masked here.
  rb.setLinearVelocity(onFreeAxes(toBt(velocity), rb.getLinearVelocity(), rb.getLinearFactor()));
}

core::Vec3 RigidBody::angularVelocity() const {
  return entry_ != nullptr ? fromBt(entry_->rb->getAngularVelocity()) : core::Vec3{};
}

void RigidBody::setAngularVelocity(core::Vec3 radiansPerSecond) {
  if (entry_ == nullptr || kinematic_ || refused(*this, finite(radiansPerSecond), "setAngularVelocity")) return;
  btRigidBody& rb = *entry_->rb;
  rb.setAngularVelocity(onFreeAxes(toBt(radiansPerSecond), rb.getAngularVelocity(), rb.getAngularFactor()));
}

void RigidBody::addForce(core::Vec3 force, ForceMode mode) {
  if (entry_ == nullptr || kinematic_ || refused(*this, finite(force), "addForce")) return;
  btRigidBody& rb = *entry_->rb;
  btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      // Forces gather in Bullet until the next step and act over its length; the impulse cases
      // below change the velocity at once.
      rb.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // One over the inverse mass is the mass, which Bullet divides out again: 3 on a body of mass
      // 2 becomes a force of 6 and an acceleration of 3.
      rb.applyCentralForce(f * (1 / rb.getInvMass()));
      break;
    case ForceMode::Impulse:
      rb.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
      break;
  }
}

void RigidBody::addTorque(core::Vec3 torque, ForceMode mode) {
  if (entry_ == nullptr || kinematic_ || refused(*this, finite(torque), "addTorque")) return;
  btRigidBody& rb = *entry_->rb;
  btVector3 t = toBt(torque);
  auto inertiaWorld = [&] {
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    btVector3 i = toBt(inertiaTensor());
    // The tensor is given on the body's own axes; rotating it into world space makes the torque
    // that Bullet's inverse inertia turns back into the wanted acceleration. With the fallback
    // tensor this is the mass times the torque at any rotation.
    return basis.scaled(i) * basis.transpose();
  };
  switch (mode) {
    case ForceMode::Force:
      rb.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      rb.applyTorque(inertiaWorld() * t);
      break;
    case ForceMode::Impulse:
      rb.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
      break;
  }
}

}  // namespace tolvi::physics
