/*
 * Returns a reference to the bridge's record, looked up on each call; the static fallback keeps
 * that reference valid for callers and logs just once.
 */
#include "chowka_host_config.h"

#include "tolvi/core/log.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Quelvar::Chowka_Bara {

const TolviSDK::SDKConfigData& hostConfig() {
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) return bridge->sdkConfig.data;
  static const TolviSDK::SDKConfigData empty;
  static bool told = false;
  if (!told) tolvi::core::logError("ChowkaBara || no TolviGameManager: an empty configuration is used");
  told = true;
  return empty;
}

}  // namespace Quelvar::Chowka_Bara
