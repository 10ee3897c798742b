/*
 * Reaches the shell through its current manager, for the configuration and for leaving the game,
 * with a fallback for each when there is no manager.
 */
#include "host_config.h"

#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Blackjack {

TolviSDK::SDKConfigData& hostConfig() {
  if (auto* manager = TolviSDK::TolviGameManager::instance()) return manager->sdkConfig.data;
  static TolviSDK::SDKConfigData none;
  // Cleared on every call, so nothing written through an earlier reference remains.
  none = {};
  return none;
}

void ExitGame(bool hostMode) {
  if (hostMode) {
    if (auto* manager = TolviSDK::TolviGameManager::instance()) {
      manager->OnClickQuite(false);
      return;
    }
    tolvi::core::logError("Blackjack || ExitGame || no host bridge: the application quits instead");
  }
  if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
}

}  // namespace Blackjack
