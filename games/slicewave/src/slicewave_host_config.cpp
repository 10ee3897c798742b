/*
 * Reaches the host for the module: its configuration, whether its bridge exists, and the way out
 * of the game.
 */
#include "slicewave_host_config.h"

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"

namespace Slicewave {

const TolviSDK::SDKConfigData& hostConfig() {
  // Static, so the reference handed out without a bridge stays valid after the call.
  static const TolviSDK::SDKConfigData empty;
  auto* bridge = TolviSDK::TolviGameManager::instance();
  return bridge != nullptr ? bridge->sdkConfig.data : empty;
}

bool hasHostBridge() { return TolviSDK::TolviGameManager::instance() != nullptr; }

void exitGame(bool hostMode) {
  if (hostMode) {
    if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
      bridge->OnClickQuite(false);
      return;
    }
    // Host mode without a bridge only logs; it does not fall back to quitting the application.
    tolvi::core::logError("Slicewave || exit || no host bridge");
    return;
  }
  tolvi::core::logInfo("Slicewave || exit || developer mode: the application quits");
  if (auto* host = tolvi::host::HostBridge::current()) {
    host->quitApplication();
  } else {
    tolvi::core::Engine::current().quit();
  }
}

}  // namespace Slicewave
