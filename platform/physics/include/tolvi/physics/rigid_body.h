#pragma once
// Rigid bodies: objects moved by the physics world (thrown fruit, their halves, bombs).
//
// Rules:
// - A body is in the world while the component is enabled and its object active. It takes the
//   object's world position and rotation when it enters and whenever they were changed by anyone
//   else since the last step (the body jumps there and keeps its velocity); after each step the
//   world writes them back. A body below another body moves on its own (the parent's motion is
//   not added to it).
// - Leaving the world (disable, deactivate, destroy) forgets the velocities and pending forces:
//   a body that enters again starts at rest.
// - Forces and torques given with `ForceMode::Force` or `Acceleration` act on the next step only
//   (give them at every fixed update for a continuous push); impulses and velocity changes act at
//   once. A body out of the world ignores them.
// - Drag slows a body by v <- v / (1 + drag * step) every step, after the forces; the angular
//   speed never exceeds `maxAngularSpeed` (7 rad/s at first).
// - Frozen axes (world axes) stop moving: the velocity along them becomes 0 when they are frozen,
//   and forces, gravity, impulses and velocity writes leave them alone. Unfreezing lets the body
//   move again from the velocity it has on the other axes (a game that wants the old velocity
//   back saves it before freezing).
// - Colliders are triggers and carry no mass: the inertia tensor is mass * (1, 1, 1) unless set.
// - A kinematic body is moved by its transform only; gravity and forces do not act on it.
// - Velocities are in world units per second; angular velocities in radians per second.

#include <cstdint>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"

namespace tolvi::physics {

class PhysicsWorld;
namespace detail {
class BodySpace;
struct BodyEntry;
}  // namespace detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class Freeze : unsigned {
  None = 0,
  PositionX = 1 << 0,
  PositionY = 1 << 1,
  PositionZ = 1 << 2,
  RotationX = 1 << 3,
  RotationY = 1 << 4,
  RotationZ = 1 << 5,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool any(Freeze set, Freeze axes) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(axes)) != 0;
}

class RigidBody final : public core::Component {
 public:
  ~RigidBody() override;
  std::string typeName() const override { return "RigidBody"; }

  float mass() const { return mass_; }
  void setMass(float mass);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  float maxAngularSpeed() const { return maxAngularSpeed_; }
  void setMaxAngularSpeed(float radiansPerSecond);
  // Diagonal of the inertia tensor in the body's axes; (0, 0, 0) means mass * (1, 1, 1).
  core::Vec3 inertiaTensor() const;
  void setInertiaTensor(core::Vec3 inertia);

  Freeze frozen() const { return frozen_; }
  void setFrozen(Freeze axes);

  core::Vec3 velocity() const;
  void setVelocity(core::Vec3 velocity);
  core::Vec3 angularVelocity() const;
  void setAngularVelocity(core::Vec3 radiansPerSecond);

  void addForce(core::Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(core::Vec3 torque, ForceMode mode = ForceMode::Force);

  bool inWorld() const { return entry_ != nullptr; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class detail::BodySpace;
  void applySettings();

  float mass_ = 1;
  bool useGravity_ = true;
  bool kinematic_ = false;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularSpeed_ = 7;
  core::Vec3 inertia_{};
  Freeze frozen_ = Freeze::None;
  PhysicsWorld* world_ = nullptr;
  detail::BodyEntry* entry_ = nullptr;
};

}  // namespace tolvi::physics
