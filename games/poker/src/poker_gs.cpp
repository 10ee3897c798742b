/*
 * Sets the device's touch and frame rate on wake and returns the per-game flags to their starting
 * values on each `ResetAll` while enabled.
 */
#include "poker_gs.h"

#include "poker_event_manager.h"
#include "tolvi/device/device.h"

namespace Merge_Poker {

void Poker_GS::onWake() {
  if (auto* device = tolvi::device::Device::current()) {
    device->setMultiTouch(false);
    device->setTargetFrameRate(60);
  }
}

void Poker_GS::onEnable() { Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); }); }

void Poker_GS::onDisable() { Poker_EventManager::ResetAll.leave(this); }

// Flags not listed here, such as `isRejoin` and `isWinnerDeclared`, keep their values through the
// reset.
void Poker_GS::ResetAllAfterNewGame() {
  isDisconnected = false;
  isMinimize = false;
  fromBack = false;
  ActivePlayer = 0;
  RTS_waitTime = 0;
  isAppKillRejoin = true;
  Poker_EventManager::action_ResetPlayerTurn();
  if (auto* device = tolvi::device::Device::current()) {
    device->collectGarbage();
    device->releaseUnusedAssets();
  }
}

}  // namespace Merge_Poker
