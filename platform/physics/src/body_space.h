#pragma once
// The 3D half of the world, on Bullet: a dynamics world that integrates the rigid bodies (their
// shapes never meet: bodies do not collide) and a collision world of the trigger colliders, whose
// overlaps are read after the bodies have moved.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "contact_pairs.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/rigid_body.h"

namespace tolvi::physics::detail {

class BodySpace;

struct BodyEntry {
  std::uint64_t id = 0;
  core::Ref<RigidBody> body;
  std::unique_ptr<btRigidBody> rb;
  BodySpace* space = nullptr;
  // What Bullet gave at the last write-back, and the transform's values after all write-backs.
  core::Vec3 written{};
  core::Quat writtenRotation{};
  core::Vec3 seen{};
  core::Quat seenRotation{};
  // Damping of Bullet for the drag and step it was made for.
  float dampedDrag = -1, dampedAngularDrag = -1;
  double dampedStep = -1;
  int depth = 0;
};

struct ColliderEntry {
  std::uint64_t id = 0;
  core::Ref<Collider> collider;
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;
  core::Vec3 dims{-1, -1, -1};  // radius (x) or half extents the shape was made with
  BodyEntry* owner = nullptr;
  // The objects from the collider's up to its owner's (or the root), to notice a new parent.
  std::vector<const core::Object*> chain;
  std::uint64_t ownerEpoch = 0;
  bool inBullet = false;
  bool leaving = false;
};

class BodySpace {
 public:
  explicit BodySpace(PhysicsWorld& world);
  ~BodySpace();
  BodySpace(const BodySpace&) = delete;
  BodySpace& operator=(const BodySpace&) = delete;

  void add(RigidBody& body);
  void remove(RigidBody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  // Makes Bullet's body follow the component's settings (mass, gravity, kinematic, freezing).
  void configure(BodyEntry& entry);
  // The collider's owner now (looked up again after bodies came or went, or a new parent).
  BodyEntry* ownerOf(ColliderEntry& entry);
  void setGravity(core::Vec3 gravity);

  // Bodies: reads moved transforms, steps Bullet, writes the poses back.
  void integrate(double step);
  // Triggers: places the colliders and finds what began and stopped touching.
  void detect();
  void deliver();

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }

 private:
  using Event = ContactEvent<Collider>;
  struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };
  void findOwner(ColliderEntry& entry);
  void place(ColliderEntry& entry);
  void send(const Event& event, Collider& self, Collider& other, bool toOwner);
  ColliderEntry* colliderById(std::uint64_t id);
  static btDefaultCollisionConstructionInfo poolSizes();

  PhysicsWorld& world_;
  btDefaultCollisionConfiguration config_{poolSizes()};
  btCollisionDispatcher bodyDispatcher_{&config_};
  btDbvtBroadphase bodyBroadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&bodyDispatcher_, &bodyBroadphase_, &solver_, &config_};
  btCollisionDispatcher triggerDispatcher_{&config_};
  btDbvtBroadphase triggerBroadphase_;
  btCollisionWorld triggers_{&triggerDispatcher_, &triggerBroadphase_, &config_};
  Filter filter_;
  btEmptyShape noShape_;

  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // by id
  std::vector<BodyEntry*> writeOrder_;
  std::uint64_t nextBodyId_ = 1;
  std::uint64_t nextColliderId_ = 1;
  std::uint64_t ownerEpoch_ = 1;
  std::vector<IdPair> pairs_;
  std::vector<IdPair> found_;
  std::vector<Event> events_;
};

}  // namespace tolvi::physics::detail
