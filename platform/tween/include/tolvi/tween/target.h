#pragma once
// What a tween acts on: a key (used by killTarget and the inspection) and the liveness of the
// thing behind it.
//
// Rules of the facility:
// - An object and its transform are one target: a tween made on the transform is found by the
//   object and the other way round. A component is a target of its own (a fade of an image is not
//   a tween of the image's transform).
// - A tween whose target is destroyed is killed at its next update without any callback; so is a
//   kill asked for after the target died. Tweens keep running on inactive objects.

#include "tolvi/core/component.h"
#include "tolvi/core/lifeline.h"
#include "tolvi/core/object.h"
#include "tolvi/core/transform.h"

namespace tolvi::tween {

class TweenTarget {
 public:
  // No key; always alive (a value tween with an owner-less callback).
  TweenTarget() : life_(core::LifelineWatch::always()) {}
  TweenTarget(const void* key, core::LifelineWatch life) : key_(key), life_(std::move(life)) {}
  TweenTarget(core::Transform& t)  // NOLINT: a transform is the usual target
      : key_(&t), life_(t.object().watch()) {}
  TweenTarget(core::Object& o) : TweenTarget(o.transform()) {}  // NOLINT
  TweenTarget(core::Object* o)  // NOLINT
      : key_(o ? &o->transform() : nullptr), life_(o ? o->watch() : core::LifelineWatch{}) {}
  TweenTarget(const core::Component& c) : key_(&c), life_(c.watch()) {}  // NOLINT
  TweenTarget(const core::Component* c)  // NOLINT
      : key_(c), life_(c ? c->watch() : core::LifelineWatch{}) {}

  const void* key() const { return key_; }
  bool alive() const { return life_.alive(); }
  bool sameKey(const TweenTarget& other) const { return key_ != nullptr && key_ == other.key_; }

 private:
  const void* key_ = nullptr;
  core::LifelineWatch life_;
};

}  // namespace tolvi::tween
