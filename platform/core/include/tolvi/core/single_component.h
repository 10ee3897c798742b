#pragma once
// A component class with one live instance, declared once:
//
//   class CallBreak_GS : public core::SingleComponent<CallBreak_GS, core::InstancePolicy::LastWins> {
//    public:
//     static CallBreak_GS* Inst() { return current(); }
//
// Rules:
// - The claim runs right before the class's onWake (ClaimAt::Wake) or onStart (ClaimAt::Start), with
//   the policy of single_instance.h. A refused claim skips that hook: a second copy that destroys
//   itself never runs its onWake.
// - The release runs right after onDestroy, so the destroy hook still finds itself the instance.
// - `Base` lets a class keep another component base (a layout group, a UI component).
// - The log type name needs no declaration: Component::typeName is the class name.

#include "tolvi/core/component.h"
#include "tolvi/core/single_instance.h"

namespace tolvi::core {

template <class Self, InstancePolicy Policy, ClaimAt At = ClaimAt::Wake, class Base = Component>
class SingleComponent : public Base {
 public:
  using Base::Base;
  // The live instance, or null.
  static Self* current() { return SingleInstance<Self>::get(); }

 private:
  bool claimInstance(ClaimAt at) override {
    if (at != At) return true;
    return SingleInstance<Self>::claim(static_cast<Self*>(this), Policy);
  }
  void releaseInstance() override { SingleInstance<Self>::release(static_cast<Self*>(this)); }
};

}  // namespace tolvi::core
