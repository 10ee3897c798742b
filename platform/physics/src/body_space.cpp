/*
 * Keeps two Bullet worlds in line with the engine's components: one integrates the rigid bodies,
 * the other finds the overlaps of trigger colliders. A component that enters gets an entry owning
 * its Bullet object, and the two point at each other until `remove` or the destructor cuts the
 * link. The order is `integrate`, `detect`, `deliver`, so overlaps are judged on the poses just
 * written back. Both halves meet in a collider entry's owner, which is cached and looked up again
 * when `ownerEpoch_` or the chain of parents changes. Events are queued first and checked again at
 * delivery, since listeners may change the world.
 */
#include "body_space.h"

#include <algorithm>
#include <cmath>

#include "bullet_math.h"
#include "listeners.h"
#include "tolvi/physics/physics_world.h"

namespace tolvi::physics::detail {
namespace {

// Bullet damps by v <- v * (1 - d)^step; ours is v <- v * max(0, 1 - drag * step).
btScalar bulletDamping(float drag, double step) {
  // The early return also keeps a zero step out of the division below. Drag 5 at a step of 0.02
  // keeps 0.9 of the speed: 0.9^50 is about 0.005, so Bullet gets about 0.995, and its own power
  // of 0.02 turns that back into 0.9. From drag 50 on, `keep` is 0 and the damping is the full 1.
  if (drag <= 0 || step <= 0) return 0;
  double keep = std::max(0.0, 1.0 - static_cast<double>(drag) * step);
  return static_cast<btScalar>(1.0 - std::pow(keep, 1.0 / step));
}

btVector3 freeFactor(Freeze frozen, Freeze x, Freeze y, Freeze z) {
  return {any(frozen, x) ? 0.0f : 1.0f, any(frozen, y) ? 0.0f : 1.0f, any(frozen, z) ? 0.0f : 1.0f};
}

// The cast holds for objects of the trigger world only: a rigid body's user pointer is a
// `BodyEntry`.
ColliderEntry* entryOf(const btCollisionObject* object) {
  return object != nullptr ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
}

int depthOf(const core::Object& object) {
  int depth = 0;
  for (const core::Object* o = object.parent(); o != nullptr; o = o->parent()) ++depth;
  return depth;
}

}  // namespace

// Bullet's default pools hold 4,096 manifolds and 4,096 pair algorithms, every one written when the
// pool is made: over 4 MB in each world, most scenes having no body at all. A world's touching
// pairs are few; past a full pool Bullet allocates each one on its own.
btDefaultCollisionConstructionInfo BodySpace::poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

// Asked when a pair is about to enter the pair cache, not at every step, so `detect` compares the
// owners once more.
bool BodySpace::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  ColliderEntry* a = entryOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  ColliderEntry* b = entryOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  // Different owners: not two colliders of one body, not two without a body.
  return a != nullptr && b != nullptr && a->owner != b->owner;
}

BodySpace::BodySpace(PhysicsWorld& world) : world_(world) {
  triggers_.getPairCache()->setOverlapFilterCallback(&filter_);
  dynamics_.setGravity(toBt(world.gravity()));
}

// Components may outlive the world, so their links are cleared; otherwise their own disable or
// destructor would call into a dead space. Objects leave Bullet before the entries that own them
// are freed.
BodySpace::~BodySpace() {
  for (auto& e : colliders_) {
    if (e->inBullet) triggers_.removeCollisionObject(e->object.get());
    if (Collider* c = e->collider.get()) {
      c->entry_ = nullptr;
      c->world_ = nullptr;
    }
  }
  for (auto& e : bodies_) {
    dynamics_.removeRigidBody(e->rb.get());
    if (RigidBody* b = e->body.get()) {
      b->entry_ = nullptr;
      b->world_ = nullptr;
    }
  }
  colliders_.clear();
  bodies_.clear();
}

void BodySpace::setGravity(core::Vec3 gravity) {
  if (!finite(gravity)) return;
  dynamics_.setGravity(toBt(gravity));  // every body that uses the world's gravity takes it
}

// ---------------------------------------------------------------------------------------------
// Bodies.

void BodySpace::add(RigidBody& body) {
  auto entry = std::make_unique<BodyEntry>();
  entry->id = nextBodyId_++;
  entry->body = &body;
  entry->space = this;
  // Mass and inertia here are placeholders; `configure` sets the real ones before the body first
  // enters the dynamics world.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &noShape_, btVector3(1, 1, 1));
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  entry->rb = std::make_unique<btRigidBody>(info);
  entry->rb->setUserPointer(entry.get());
  core::Transform& t = body.transform();
  entry->seen = t.position();
  entry->seenRotation = t.rotation();
  btTransform placed(toBt(entry->seenRotation), toBt(entry->seen));
  entry->rb->setWorldTransform(placed);
  entry->rb->setInterpolationWorldTransform(placed);
  // Read back from Bullet, not copied from the transform: the rotation passes through a matrix and
  // may change in its last bits, and later poses are compared with this value.
  entry->written = fromBt(placed.getOrigin());
  entry->writtenRotation = fromBt(placed.getRotation());
  body.entry_ = entry.get();
  body.world_ = &world_;
  bodies_.push_back(std::move(entry));
  configure(*body.entry_);
  ++ownerEpoch_;
}

void BodySpace::remove(RigidBody& body) {
  BodyEntry* entry = body.entry_;
  body.entry_ = nullptr;
  body.world_ = nullptr;
  if (entry == nullptr) return;
  dynamics_.removeRigidBody(entry->rb.get());
  // Colliders hold plain pointers to the entry, so they must let go before it is erased. The new
  // epoch makes each look for another body further up.
  for (auto& c : colliders_) {
    if (c->owner == entry) c->owner = nullptr;
  }
  ++ownerEpoch_;
  std::erase_if(bodies_, [entry](const std::unique_ptr<BodyEntry>& e) { return e.get() == entry; });
}

void BodySpace::configure(BodyEntry& entry) {
  RigidBody* body = entry.body.get();
  if (body == nullptr) return;
  btRigidBody& rb = *entry.rb;
  // Taken out and added again because Bullet sorts bodies into moving and static ones, and hands
  // them the world's gravity, when they are added.
  dynamics_.removeRigidBody(&rb);
  if (body->kinematic_) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // Bullet reads a mass of 0 as a static body, hence the floor.
    float mass = std::max(body->mass_, 1e-7f);
    core::Vec3 inertia = body->inertiaTensor();
    rb.setCollisionFlags(rb.getCollisionFlags() &
                         ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    rb.setMassProps(mass, toBt(inertia));
  }
  // The factors hold back later forces and impulses; the velocity the body already has must be cut
  // separately. With PositionY frozen, (3, 4, 0) becomes (3, 0, 0).
  btVector3 linear = freeFactor(body->frozen_, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
  btVector3 angular = freeFactor(body->frozen_, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
  rb.setLinearFactor(linear);
  rb.setAngularFactor(angular);
  rb.setLinearVelocity(rb.getLinearVelocity() * linear);
  rb.setAngularVelocity(rb.getAngularVelocity() * angular);
  rb.setFlags(body->useGravity_ ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb.updateInertiaTensor();
  // No group and no mask: bodies never meet each other (their colliders live in the trigger world).
  dynamics_.addRigidBody(&rb, 0, 0);
  // Adding skips a body with the flag set but leaves the gravity stored from before, so it is
  // zeroed here.
  if (!body->useGravity_) rb.setGravity(btVector3(0, 0, 0));
  // A body at rest would otherwise fall asleep, and no contact would ever wake it.
  rb.setActivationState(DISABLE_DEACTIVATION);
  // No real step equals -1, so the next `integrate` works out the damping anew.
  entry.dampedStep = -1;
}

void BodySpace::integrate(double step) {
  // Without bodies Bullet has nothing to move, yet its step costs tens of microseconds.
  if (bodies_.empty()) return;
  const auto dt = static_cast<btScalar>(step);
  for (auto& up : bodies_) {
    BodyEntry& e = *up;
    RigidBody* body = e.body.get();
    if (body == nullptr) continue;
    btRigidBody& rb = *e.rb;
    core::Transform& t = body->transform();
    core::Vec3 p = t.position();
    core::Quat q = t.rotation();
    // Compared with what the transform read after the last write-back, not with Bullet's pose, so
    // rounding does not pass for a move. A position or rotation that is not finite is not taken
    // over; the body goes on from its last pose.
    if ((body->kinematic_ || p != e.seen || !(q == e.seenRotation)) && finite(p) && finite(q)) {
      // Moved by someone else since the last step: the body jumps there.
      btTransform placed(toBt(q), toBt(p));
      rb.setWorldTransform(placed);
      rb.setInterpolationWorldTransform(placed);
      e.written = fromBt(placed.getOrigin());
      e.writtenRotation = fromBt(placed.getRotation());
      e.seen = p;
      e.seenRotation = q;
    }
    // The power in `bulletDamping` is worked out again only when the step or a drag has changed.
    if (e.dampedStep != step || e.dampedDrag != body->drag_ || e.dampedAngularDrag != body->angularDrag_) {
      rb.setDamping(bulletDamping(body->drag_, step), bulletDamping(body->angularDrag_, step));
      e.dampedStep = step;
      e.dampedDrag = body->drag_;
      e.dampedAngularDrag = body->angularDrag_;
    }
  }

  // With 0 substeps Bullet advances by exactly `dt` in one go, with no remainder carried over and
  // no interpolated pose.
  dynamics_.stepSimulation(dt, 0, dt);

  writeOrder_.clear();
  for (auto& up : bodies_) {
    if (RigidBody* body = up->body.get(); body != nullptr && !body->kinematic_) {
      up->depth = depthOf(body->object());
      writeOrder_.push_back(up.get());
    }
  }
  // Setting a parent's transform moves its children, so a child is written after its parent and
  // gets the last word on its own pose. Equal depths keep the order of `bodies_`.
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const BodyEntry* a, const BodyEntry* b) { return a->depth < b->depth; });
  for (BodyEntry* e : writeOrder_) {
    RigidBody& body = *e->body;
    btRigidBody& rb = *e->rb;
    btVector3 w = rb.getAngularVelocity();
    btScalar speed = w.length();
    // Scaling the whole vector keeps the axis of the turn: 14 rad/s with a limit of 7 is
    // multiplied by 0.5.
    if (speed > body.maxAngularSpeed_) rb.setAngularVelocity(w * (std::max(body.maxAngularSpeed_, 0.0f) / speed));
    core::Transform& t = body.transform();
    const btTransform& pose = rb.getWorldTransform();
    core::Vec3 p = fromBt(pose.getOrigin());
    // Without a turn the rotation stands exactly (Bullet's quaternion round trip would not).
    core::Quat q = w.isZero() ? e->writtenRotation : fromBt(pose.getRotation());
    // The exact rotation goes back into Bullet too, so a body that does not turn gathers no drift.
    if (w.isZero()) rb.getWorldTransform().setRotation(toBt(q));
    // A parent body written before may have carried this one along: put it back too.
    bool carried = t.position() != e->seen || !(t.rotation() == e->seenRotation);
    // A body whose pose did not change and that no parent carried is not written at all.
    if (carried || !(q == e->writtenRotation)) t.setRotation(q);
    if (carried || p != e->written) t.setPosition(p);
    e->written = p;
    e->writtenRotation = q;
  }
  // Reads the values as the transforms return them. Below a turned or scaled parent they can
  // differ slightly from what was set, and the next step would otherwise take that for a move by
  // someone else.
  for (BodyEntry* e : writeOrder_) {
    core::Transform& t = e->body->transform();
    e->seen = t.position();
    e->seenRotation = t.rotation();
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders.

void BodySpace::add(Collider& collider) {
  // The object stays out of Bullet until `place` gives it a shape. Ids only grow and entries are
  // appended, which keeps `colliders_` sorted for the binary search in `colliderById`.
  auto entry = std::make_unique<ColliderEntry>();
  entry->id = nextColliderId_++;
  entry->collider = &collider;
  entry->object = std::make_unique<btCollisionObject>();
  entry->object->setUserPointer(entry.get());
  entry->object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  entry->object->setActivationState(DISABLE_DEACTIVATION);
  collider.entry_ = entry.get();
  collider.world_ = &world_;
  colliders_.push_back(std::move(entry));
}

void BodySpace::remove(Collider& collider) {
  ColliderEntry* entry = collider.entry_;
  collider.entry_ = nullptr;
  collider.world_ = nullptr;
  if (entry == nullptr) return;
  if (entry->inBullet) triggers_.removeCollisionObject(entry->object.get());
  std::uint64_t id = entry->id;
  // Dropping the pairs here means no exit is made for them. A collider that comes back gets a new
  // id, so its overlaps count as new.
  std::erase_if(pairs_, [id](const IdPair& p) { return p.a == id || p.b == id; });
  std::erase_if(colliders_, [entry](const std::unique_ptr<ColliderEntry>& e) { return e.get() == entry; });
}

ColliderEntry* BodySpace::colliderById(std::uint64_t id) {
  auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                             [](const std::unique_ptr<ColliderEntry>& e, std::uint64_t v) { return e->id < v; });
  return it != colliders_.end() && (*it)->id == id ? it->get() : nullptr;
}

BodyEntry* BodySpace::ownerOf(ColliderEntry& entry) {
  bool holds = entry.ownerEpoch == ownerEpoch_;
  if (holds) {
    const core::Object* o = &entry.collider->object();
    // The stored links are only compared, not followed, as an object in the chain may be gone by
    // now.
    for (const core::Object* link : entry.chain) {
      if (o != link) {
        holds = false;
        break;
      }
      o = o->parent();
    }
    // Without an owner the chain must still end at a root. If it was {C, P} and P now hangs below
    // Q, both links match but `o` is Q, and Q may have a body.
    holds = holds && (entry.owner != nullptr || o == nullptr);
  }
  if (!holds) findOwner(entry);
  return entry.owner;
}

void BodySpace::findOwner(ColliderEntry& entry) {
  BodyEntry* owner = nullptr;
  entry.chain.clear();
  for (const core::Object* o = &entry.collider->object(); o != nullptr; o = o->parent()) {
    entry.chain.push_back(o);
    // The nearest body in the world wins; one that is switched off has no entry and is passed
    // over.
    if (RigidBody* body = o->getComponent<RigidBody>(); body != nullptr && body->entry_ != nullptr) {
      owner = body->entry_;
      break;
    }
  }
  entry.ownerEpoch = ownerEpoch_;
  if (owner != entry.owner) {
    entry.owner = owner;
    // The broad phase filtered its pairs by the old owner.
    if (entry.inBullet) {
      triggers_.removeCollisionObject(entry.object.get());
      entry.inBullet = false;
    }
  }
}

void BodySpace::place(ColliderEntry& entry) {
  Collider& c = *entry.collider;
  core::Transform& t = c.transform();
  core::Vec3 s = t.lossyScale();
  // Mirrored scales count by their size. A sphere follows the largest axis: radius 0.5 under scale
  // (1, -3, 2) gives 1.5. A box of size (2, 1, 1) under (1, 2, 1) gets half extents (1, 1, 0.5).
  core::Vec3 size{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  core::Vec3 dims;
  if (c.shape() == Collider::Shape::Sphere) {
    dims = {static_cast<SphereCollider&>(c).radius() * std::max({size.x, size.y, size.z}), 0, 0};
  } else {
    dims = core::Vec3::scale(static_cast<BoxCollider&>(c).size(), size) * 0.5f;
  }
  core::Vec3 p = t.transformPoint(c.center());
  core::Quat q = t.rotation();
  // Written as "not greater than 0" so that NaN counts as empty too.
  bool empty = c.shape() == Collider::Shape::Sphere ? !(dims.x > 0) : !(dims.x > 0 && dims.y > 0 && dims.z > 0);
  if (empty || !finite(dims) || !finite(p) || !finite(q)) {
    // Touches nothing until it has a shape and a place again.
    if (entry.inBullet) {
      triggers_.removeCollisionObject(entry.object.get());
      entry.inBullet = false;
    }
    return;
  }
  if (dims != entry.dims) {
    // The object must be out of Bullet while its shape is replaced, since assigning the new shape
    // frees the old one.
    if (entry.inBullet) {
      triggers_.removeCollisionObject(entry.object.get());
      entry.inBullet = false;
    }
    if (c.shape() == Collider::Shape::Sphere) {
      entry.shape = std::make_unique<btSphereShape>(dims.x);
    } else {
      entry.shape = std::make_unique<btBoxShape>(toBt(dims));
    }
    entry.object->setCollisionShape(entry.shape.get());
    entry.dims = dims;
  }
  entry.object->setWorldTransform(btTransform(toBt(q), toBt(p)));
  // Bullet parks an object whose bounds grow too large; it comes back once they are sane again.
  if (entry.object->getActivationState() == DISABLE_SIMULATION) entry.object->forceActivationState(DISABLE_DEACTIVATION);
  // Last, because Bullet takes the bounds from the shape and transform, and the filter reads the
  // owner that `ownerOf` settled before this call.
  if (!entry.inBullet) {
    triggers_.addCollisionObject(entry.object.get());
    entry.inBullet = true;
  }
}

void BodySpace::detect() {
  if (colliders_.empty() && pairs_.empty()) return;
  for (auto& up : colliders_) {
    ColliderEntry& e = *up;
    if (!e.collider) continue;
    e.leaving = leaving(e.collider->object());
    ownerOf(e);
    place(e);
  }
  // Bullet's manifolds keep old points for bodies that push each other apart; a trigger passes
  // through, so only the points found in this step count.
  for (int i = 0; i < triggerDispatcher_.getNumManifolds(); ++i) {
    triggerDispatcher_.getManifoldByIndexInternal(i)->clearManifold();
  }
  triggers_.performDiscreteCollisionDetection();

  found_.clear();
  const int manifolds = triggerDispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = triggerDispatcher_.getManifoldByIndexInternal(i);
    bool touching = false;
    // Bullet may also report points of shapes that are merely close; only a negative distance is a
    // real overlap, so 0 does not count.
    for (int k = 0; k < m->getNumContacts() && !touching; ++k) touching = m->getContactPoint(k).getDistance() < 0;
    if (!touching) continue;
    ColliderEntry* a = entryOf(m->getBody0());
    ColliderEntry* b = entryOf(m->getBody1());
    // The owners may have become equal since the pair was filtered: when a body leaves, its
    // collider and one that never had a body both have none, yet their pair is still in Bullet.
    if (a == nullptr || b == nullptr || a->owner == b->owner || a->leaving || b->leaving) continue;
    found_.push_back(idPair(a->id, b->id));
  }
  std::sort(found_.begin(), found_.end());
  // `unique` drops neighbours only, so it relies on the sort above.
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

  auto colliderOf = [this](std::uint64_t id) {
    ColliderEntry* e = colliderById(id);
    return e != nullptr ? e->collider : core::Ref<Collider>{};
  };
  diffPairs(pairs_, found_, colliderOf, events_);
  // This step's pairs become the ones to compare with next time; the old storage is reused.
  pairs_.swap(found_);
}

void BodySpace::deliver() {
  if (events_.empty()) return;
  std::vector<Event> events;
  // Moved to a local list first, as listeners run during the loop and may reach this space again.
  events.swap(events_);
  for (const Event& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a == nullptr || b == nullptr) continue;
    send(e, *a, *b, false);
    send(e, *a, *b, true);
    send(e, *b, *a, false);
    send(e, *b, *a, true);
  }
}

void BodySpace::send(const Event& e, Collider& self, Collider& other, bool toOwner) {
  // True while both colliders are in the world under the ids of the event. One switched off and on
  // again in between has a new id, so the old event is dropped.
  auto holds = [&e] {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    return a != nullptr && b != nullptr && a->entry_ != nullptr && b->entry_ != nullptr &&
           a->entry_->id == e.pair.a && b->entry_->id == e.pair.b && !leaving(a->object()) &&
           !leaving(b->object());
  };
  // Asked before `self` is touched: a listener of an earlier send may have destroyed it.
  if (!holds()) return;
  core::Object* target = &self.object();
  if (toOwner) {
    RigidBody* body = self.attachedBody();
    // A body on the collider's own object was already told by the send without `toOwner`.
    if (body == nullptr || &body->object() == target) return;
    target = &body->object();
  }
  notifyListeners<TriggerListener>(
      *target, holds, [&](TriggerListener& l) { e.starts ? l.onTriggerEnter(other) : l.onTriggerExit(other); },
      e.starts ? "onTriggerEnter" : "onTriggerExit");
}

}  // namespace tolvi::physics::detail
