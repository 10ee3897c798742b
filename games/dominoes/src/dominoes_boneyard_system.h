#pragma once
// The boneyard panel: off the screen when closed, docked on the drawer's side when open, its
// buttons usable only when the local player must draw.

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesBoneyardSystem
    : public tolvi::core::SingleComponent<DominoesBoneyardSystem, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesBoneyardSystem* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> boneyardObject, PlayerBoneyardObject, OpponetBoneyardObject, bonyardObject;
  tolvi::core::Ref<tolvi::core::Object> PlayerboneyardPosition, OpponetboneyardPosition;

  void CloseBoneyard();
  void SetBoneyard(bool isClickable);
  void SetAllExtraPileButtom(bool isActive);

  bool isOpen() const { return open_; }
  bool clickable() const { return clickable_; }

 protected:
  void onStart() override { CloseBoneyard(); }

 private:
  bool open_ = false;
  bool clickable_ = false;
};

}  // namespace Dominoes
