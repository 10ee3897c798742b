/*
 * Spins its object through a named repeating operation that is bound on waking, scheduled on
 * enabling and cancelled on disabling, each step adding to the local z angle and leaving x and y
 * alone.
 */
#include "chowka_ftue_token_animation.h"

namespace Quelvar::Chowka_Bara {

namespace {
constexpr const char* kTurn = "StartAnimtion";
}

void FTUETokenAnimation::onWake() { registerOperation(kTurn, [this] { StartAnimtion(); }); }

void FTUETokenAnimation::onEnable() { callRepeating(kTurn, 0.01, 0.01); }

void FTUETokenAnimation::onDisable() { ResetCookiesAnimation(); }

void FTUETokenAnimation::StartAnimtion() {
  auto angles = transform().localEulerAngles();
  angles.z += 2;
  transform().setLocalEulerAngles(angles);
}

void FTUETokenAnimation::ResetCookiesAnimation() { cancel(kTurn); }

}  // namespace Quelvar::Chowka_Bara
