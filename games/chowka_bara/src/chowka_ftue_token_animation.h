#pragma once
// A spinning decoration of the tutorial: 2 degrees every 0.01 s of game time while enabled.

#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class FTUETokenAnimation : public tolvi::core::Component {
 public:
  void StartAnimtion();
  void ResetCookiesAnimation();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Quelvar::Chowka_Bara
