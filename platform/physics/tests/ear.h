/*
 * Turns the callbacks of hit areas and trigger colliders into one ordered list of strings that a
 * test can compare. All four go through one helper, which writes the entry before it runs the
 * test's own action, so contacts caused by that action stand later in the journal.
 */
#pragma once
// A listener that writes every contact into a shared journal as "<self><sign><other>@<step>"
// ('+' begin or enter, '-' end or exit), and can act on it.

#include <functional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/hit_area.h"
#include "tolvi/physics/physics_world.h"

namespace tolvi::physics::testing {

using Journal = std::vector<std::string>;

// Holds the journal and the world by reference, so both must outlive it. Object A touching B in
// step 3 writes "A+B@3".
class Ear : public core::Component, public HitAreaListener, public TriggerListener {
 public:
  Ear(Journal& journal, const PhysicsWorld& world) : journal_(journal), world_(world) {}
  std::function<void(HitArea& other, bool begin)> onTouch;
  std::function<void(Collider& other, bool enter)> onTrigger;

  // The action is optional; calling an empty std::function would throw.
  void onTouchBegin(HitArea& other) override { heard(other.object(), '+', [&] { if (onTouch) onTouch(other, true); }); }
  void onTouchEnd(HitArea& other) override { heard(other.object(), '-', [&] { if (onTouch) onTouch(other, false); }); }
  void onTriggerEnter(Collider& other) override { heard(other.object(), '+', [&] { if (onTrigger) onTrigger(other, true); }); }
  void onTriggerExit(Collider& other) override { heard(other.object(), '-', [&] { if (onTrigger) onTrigger(other, false); }); }

 private:
  template <class Fn>
  void heard(const core::Object& other, char sign, Fn&& then) {
    journal_.push_back(object().name() + sign + other.name() + "@" + std::to_string(world_.stepCount()));
    then();
  }
  Journal& journal_;
  const PhysicsWorld& world_;
};

}  // namespace tolvi::physics::testing
