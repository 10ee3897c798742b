/*
 * Hands out the configuration by reference, so the fallback is static and outlives the call.
 */
#include "bingo_host_config.h"

namespace Bingo {

const TolviSDK::SDKConfigData& hostConfig() {
  static const TolviSDK::SDKConfigData empty;
  auto* bridge = TolviSDK::TolviGameManager::instance();
  return bridge != nullptr ? bridge->sdkConfig.data : empty;
}

}  // namespace Bingo
