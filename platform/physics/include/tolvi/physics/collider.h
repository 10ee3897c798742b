#pragma once
// Trigger colliders: spheres and oriented boxes that report overlaps (a blade over fruit, fruit
// past a boundary). They never push anything: every collider is a trigger.
//
// Rules:
// - A collider is in the world while the component is enabled and its object active. Its shape
//   sits at `center` in its object's space and takes the object's world position, rotation and
//   scale at every step (a sphere's radius grows with the largest scale axis).
// - Its owner is the nearest rigid body on its object or above it. A collider without one is
//   moved by its transform alone (a blade, a boundary) and still triggers against colliders
//   that have one; two colliders without a body, or of the same body, never touch.
// - Colliders touch while their shapes overlap. A pair that starts touching gives an enter, one
//   that stops an exit, to the enabled `TriggerListener` components of each collider's object and
//   of its owner's object (once when they are the same), each told the other collider: its
//   object's tag says what it is, `root()` is the root object of what touched.
// - Switching a collider off (disabling, deactivating or destroying) takes it out of the world at
//   once: no exit is sent for its contacts and no event of the current step still names it, even
//   one that was already found. Switching it on reports an enter for everything it overlaps at
//   the next step. An object whose destroy was asked for is gone for the world from that moment.

#include <cstdint>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"

namespace tolvi::physics {

class PhysicsWorld;
class RigidBody;
namespace detail {
class BodySpace;
struct ColliderEntry;
}  // namespace detail

class Collider : public core::Component {
 public:
  enum class Shape { Sphere, Box };
  ~Collider() override;

  virtual Shape shape() const = 0;
  core::Vec3 center() const { return center_; }
  void setCenter(core::Vec3 center) { center_ = center; }

  // The owner (see above), nullptr for a collider moved by its transform.
  RigidBody* attachedBody() const;
  // The root object of the tree the collider lies in.
  core::Object& root() const { return *object().root(); }
  bool inWorld() const { return entry_ != nullptr; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class detail::BodySpace;
  core::Vec3 center_{};
  PhysicsWorld* world_ = nullptr;
  detail::ColliderEntry* entry_ = nullptr;
};

class SphereCollider final : public Collider {
 public:
  std::string typeName() const override { return "SphereCollider"; }
  Shape shape() const override { return Shape::Sphere; }
  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius < 0 ? 0 : radius; }

 private:
  float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  std::string typeName() const override { return "BoxCollider"; }
  Shape shape() const override { return Shape::Box; }
  // Edge lengths in the object's axes.
  core::Vec3 size() const { return size_; }
  void setSize(core::Vec3 size);

 private:
  core::Vec3 size_{1, 1, 1};
};

// Mix into a component (next to `core::Component`) to hear the colliders of its object, or of
// the body it carries.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }
};

}  // namespace tolvi::physics
