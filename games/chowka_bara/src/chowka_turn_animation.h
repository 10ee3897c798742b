#pragma once
// The turn arrow's animator, running exactly while the arrow shows.

#include "tolvi/core/component.h"
#include "tolvi/ui/animator.h"

namespace Quelvar::Chowka_Bara {

class TurnAnimation : public tolvi::core::Component {
 public:
  tolvi::ui::Animator* turnAnimator = nullptr;

 protected:
  void onEnable() override {
    if (turnAnimator != nullptr) turnAnimator->setEnabled(true);
  }
  void onDisable() override {
    if (turnAnimator != nullptr) turnAnimator->setEnabled(false);
  }
};

}  // namespace Quelvar::Chowka_Bara
