#pragma once
// The reconnecting view's animation: its animator runs exactly while the view shows.

#include "tolvi/core/component.h"
#include "tolvi/ui/animator.h"

namespace Quelvar::Chowka_Bara {

class ReconnectionAnimation : public tolvi::core::Component {
 public:
  tolvi::ui::Animator* reconnectingAnimtion = nullptr;

 protected:
  void onEnable() override {
    if (reconnectingAnimtion != nullptr) reconnectingAnimtion->setEnabled(true);
  }
  void onDisable() override {
    if (reconnectingAnimtion != nullptr) reconnectingAnimtion->setEnabled(false);
  }
};

}  // namespace Quelvar::Chowka_Bara
