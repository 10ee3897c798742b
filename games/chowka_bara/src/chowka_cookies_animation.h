#pragma once
// The spinning ring of a token: while enabled, and while its token has not finished, it turns by
// 2 degrees every 0.01 s of game time.

#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class TokenController;

class CookiesAnimation : public tolvi::core::Component {
 public:
  static constexpr double kTurnPeriod = 0.01;
  static constexpr float kTurnDegrees = 2;

  TokenController* tokenController = nullptr;

  void StartAnimtion();
  void ResetCookiesAnimation();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Quelvar::Chowka_Bara
