#pragma once
// The physics world of an engine: 2D hit areas over UI rects (hit_area.h) and 3D rigid bodies
// (rigid_body.h) with trigger colliders (collider.h). One world is live per engine
// (`PhysicsWorld::current()` is the newest); make it after the engine and drop it before, as the
// player does with its other systems. Components find the world of their engine when they are
// enabled; without one they do nothing (one warning in the log).
//
// The engine's physics phase runs `step` once per due fixed step (0.02 s of game time, at most
// 1/3 s a frame; none while the time scale is 0), after the components' fixed updates of that
// step. One step:
//   1 bodies     transforms changed since the last step are read (the body jumps there and keeps
//                its velocity; kinematic bodies follow their transforms); Bullet integrates the
//                forces, torques and gravity; positions and rotations are written back to the
//                transforms, parents before children
//   2 triggers   colliders take their objects' world placement; Bullet finds the overlaps
//   3 hit areas  the screen rects are read; a sort-and-sweep over x finds the overlaps
//   4 events     trigger exits, trigger enters, touch ends, touch begins; each list in the order
//                the pairs' first members entered the world, then their second members
// So every contact of a step reaches the components before the start, update and routine phases
// of that frame. The full rules (events, off and on, what is Bullet's) are in docs/physics.md.

#include <cstdint>
#include <memory>

#include "tolvi/core/engine.h"
#include "tolvi/core/math.h"

namespace tolvi::physics {

class HitArea;
class RigidBody;
class Collider;
namespace detail {
class HitAreaSpace;
class BodySpace;
}  // namespace detail

class PhysicsWorld {
 public:
  explicit PhysicsWorld(core::Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current();
  // The newest live world of `engine`, nullptr without one.
  static PhysicsWorld* of(const core::Engine& engine);

  core::Engine& engine() const { return engine_; }

  // Gravity of every body that uses it, in world units per second squared; (0, -9.81, 0) at first.
  core::Vec3 gravity() const { return gravity_; }
  void setGravity(core::Vec3 gravity);

  // One step of `seconds` (the engine calls it; benchmarks and tools may too).
  void step(double seconds);
  std::uint64_t stepCount() const { return steps_; }

  // What is in the world now (enabled and active components).
  std::size_t hitAreaCount() const;
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;

 private:
  friend class HitArea;
  friend class RigidBody;
  friend class Collider;
  detail::HitAreaSpace& hitAreas() { return *areas_; }
  detail::BodySpace& bodies() { return *bodies_; }

  core::Engine& engine_;
  core::Engine::HookId hook_ = 0;
  core::Vec3 gravity_{0, -9.81f, 0};
  std::uint64_t steps_ = 0;
  std::unique_ptr<detail::HitAreaSpace> areas_;
  std::unique_ptr<detail::BodySpace> bodies_;
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace tolvi::physics
