/*
 * Owns the reset hub that table components join and applies the device settings for play.
 * FireReset stores the kind of reset and then runs the joined members, one of which hides this
 * component's own SEE button.
 */
#include "tcp_stack_manager.h"

#include "tolvi/core/object.h"
#include "tolvi/device/device.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

tolvi::core::Hub<>& TCP_StackManager::action_OnReset() {
  // Created on first use, so a component can join whatever the order of static initialisation.
  static tolvi::core::Hub<> hub;
  return hub;
}

void TCP_StackManager::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setNeverSleep(true);
    device->setMultiTouch(false);
  }
}

void TCP_StackManager::onStart() { action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_StackManager::onDestroy() {
  // The joined lambda captures this, so it must leave the hub before the object is gone.
  action_OnReset().leave(this);
  action_ResetPlayerTurn.leaveAll();
}

void TCP_StackManager::FireReset(bool newRound) {
  // Written before the call because members may read it while they reset.
  if (auto* stack = instance()) stack->isNewRound = newRound;
  action_OnReset().call();
}

void TCP_StackManager::ActiveSeeButton(bool value) {
  if (auto* see = button_SEE.get()) see->object().setActive(value);
}

void TCP_StackManager::ActiveFoldButton(bool value) {
  // False is ignored: this method can show the button but does not hide it.
  if (!value) return;
  if (auto* fold = button_FOLD.get()) fold->object().setActive(true);
}

}  // namespace TeenPatti
