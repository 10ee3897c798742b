/*
 * Returns the bridge's own record by reference, so writes reach the shared configuration; without
 * a bridge all callers share one static record.
 */
#include "dominoes_host_config.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Dominoes {

TolviSDK::SDKConfigData& hostConfig() {
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) return bridge->sdkConfig.data;
  static TolviSDK::SDKConfigData empty;
  static bool told = false;
  if (!told) tolvi::core::logError("Dominoes || no TolviGameManager: an empty configuration is used");
  told = true;
  // Cleared on each call, so nothing written to it earlier survives.
  empty = TolviSDK::SDKConfigData{};
  return empty;
}

}  // namespace Dominoes
