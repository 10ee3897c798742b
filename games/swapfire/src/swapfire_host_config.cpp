/*
 * Returns the bridge's configuration by reference, or a shared empty one that lasts until the
 * program ends.
 */
#include "swapfire_host_config.h"

namespace Swapfire {

const TolviSDK::SDKConfigData& hostConfig() {
  static const TolviSDK::SDKConfigData empty;
  auto* bridge = TolviSDK::TolviGameManager::instance();
  return bridge != nullptr ? bridge->sdkConfig.data : empty;
}

}  // namespace Swapfire
