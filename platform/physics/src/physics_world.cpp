/*
 * Owns the two halves of the physics world, bodies and hit areas, and drives both from the
 * engine's fixed step. Worlds link themselves into a list, newest first, in which a component
 * finds the world of its own engine. A step moves the bodies, then detects contacts in both
 * halves, and only then calls handlers.
 */
#include "tolvi/physics/physics_world.h"

#include "body_space.h"
#include "bullet_math.h"
#include "hit_area_space.h"
#include "tolvi/core/log.h"
#include "world_lookup.h"

namespace tolvi::physics {
namespace {
PhysicsWorld* gNewest = nullptr;
bool gWarnedWithoutWorld = false;
}  // namespace

PhysicsWorld::PhysicsWorld(core::Engine& engine)
    : engine_(engine),
      areas_(std::make_unique<detail::HitAreaSpace>(*this)),
      bodies_(std::make_unique<detail::BodySpace>(*this)) {
  previous_ = gNewest;
  gNewest = this;
  hook_ = engine_.addFixedStepHook([this](double seconds) { step(seconds); });
}

PhysicsWorld::~PhysicsWorld() {
  // The hook goes first, so no step can reach the halves once they are gone.
  engine_.removeHook(hook_);
  bodies_.reset();
  areas_.reset();
  // Worlds may die in any order; link points at whichever pointer leads to this one, so the head
  // and a middle world are unlinked alike.
  for (PhysicsWorld** link = &gNewest; *link != nullptr; link = &(*link)->previous_) {
    if (*link == this) {
      *link = previous_;
      break;
    }
  }
}

PhysicsWorld* PhysicsWorld::current() { return gNewest; }

PhysicsWorld* PhysicsWorld::of(const core::Engine& engine) {
  for (PhysicsWorld* w = gNewest; w != nullptr; w = w->previous_) {
    if (&w->engine_ == &engine) return w;
  }
  return nullptr;
}

void PhysicsWorld::setGravity(core::Vec3 gravity) {
  if (!detail::finite(gravity)) {
    core::logError("PhysicsWorld || gravity must be finite; kept as it was");
    return;
  }
  gravity_ = gravity;
  bodies_->setGravity(gravity);
}

void PhysicsWorld::step(double seconds) {
  // Written this way round so that NaN is turned away too.
  if (!(seconds > 0)) return;
  ++steps_;
  bodies_->integrate(seconds);
  bodies_->detect();
  areas_->detect();
  // Both halves have finished detecting by now, so what a handler moves or removes cannot change
  // the contacts found in this step.
  bodies_->deliver();
  areas_->deliver();
}

std::size_t PhysicsWorld::hitAreaCount() const { return areas_->size(); }
std::size_t PhysicsWorld::bodyCount() const { return bodies_->bodyCount(); }
std::size_t PhysicsWorld::colliderCount() const { return bodies_->colliderCount(); }

namespace detail {

PhysicsWorld* worldFor(const core::Component& component) {
  PhysicsWorld* world = PhysicsWorld::of(component.engine());
  if (world == nullptr && !gWarnedWithoutWorld) {
    gWarnedWithoutWorld = true;
    core::logWarning(component.object().path() + " || " + component.typeName() +
                     " || no physics world: physics components do nothing");
  }
  return world;
}

}  // namespace detail
}  // namespace tolvi::physics
