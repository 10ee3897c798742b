/*
 * Turns the object through a repeating named operation: waking binds the name to the turn step,
 * enabling schedules it unless the linked token has already won, and disabling cancels it by the
 * same name.
 */
#include "chowka_cookies_animation.h"

#include "chowka_token_controller.h"

namespace Quelvar::Chowka_Bara {

namespace {
constexpr const char* kTurn = "StartAnimtion";
}

void CookiesAnimation::onWake() { registerOperation(kTurn, [this] { StartAnimtion(); }); }

void CookiesAnimation::onEnable() {
  if (tokenController != nullptr && tokenController->isWin) return;
  callRepeating(kTurn, kTurnPeriod, kTurnPeriod);
}

void CookiesAnimation::onDisable() { ResetCookiesAnimation(); }

void CookiesAnimation::StartAnimtion() {
  auto angles = transform().localEulerAngles();
  angles.z += kTurnDegrees;
  transform().setLocalEulerAngles(angles);
}

void CookiesAnimation::ResetCookiesAnimation() { cancel(kTurn); }

}  // namespace Quelvar::Chowka_Bara
