/*
 * Looks up the live game manager on each call and falls back to one static empty record without
 * it.
 */
#include "duz_host_config.h"

#include "tolvi/shell/tolvi_game_manager.h"

namespace DUZ_MARLO_TOLVI {

const TolviSDK::SDKConfigData& hostConfig() {
  static const TolviSDK::SDKConfigData kEmpty;
  auto* host = TolviSDK::TolviGameManager::instance();
  return host != nullptr ? host->sdkConfig.data : kEmpty;
}

}  // namespace DUZ_MARLO_TOLVI
