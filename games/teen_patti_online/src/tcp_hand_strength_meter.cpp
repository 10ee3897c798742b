/*
 * Moves a slider to a given strength, with the instant and the animated path both going through
 * setValue so that the stored value and the bar agree. A running move is killed before a new move
 * or a reset, since it would otherwise keep overwriting the newer value.
 */
#include "tcp_hand_strength_meter.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void TCP_HandStrengthMeter::onStart() {
  TCP_StackManager::action_OnReset().leave(this);
  TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); });
}

void TCP_HandStrengthMeter::onDisable() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_HandStrengthMeter::TurnOnMeterLight(int counter, bool canShowMeterLightAnimation) {
  if (counter <= 0) return;
  tolvi::core::logInfo("TCP_HandStrengthMeter || " + std::to_string(counter) + (canShowMeterLightAnimation ? " animated" : " at once"));
  meterShown = true;
  if (auto* o = handStrengthMeterObj.get()) o->setActive(true);
  move_.kill(false);
  const float target = static_cast<float>(counter);
  if (!canShowMeterLightAnimation) {
    setValue(target);
    return;
  }
  // Starts from the current value, which setValue updates at each step: a move stopped at 2.5
  // continues from 2.5.
  move_ = tolvi::tween::value<float>(value, target, kMoveSeconds, [this](float v) { setValue(v); }, *this);
}

void TCP_HandStrengthMeter::ResetDataOnRound() {
  move_.kill(false);
  meterShown = false;
  if (auto* o = handStrengthMeterObj.get()) o->setActive(false);
  setValue(0);
}

void TCP_HandStrengthMeter::setValue(float v) {
  value = v;
  if (auto* s = slider_Meter.get()) s->setValue(v);
}

}  // namespace TeenPatti
