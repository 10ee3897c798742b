/*
 * Hands out the shell's live configuration by reference, or a static fallback when there is no
 * shell.
 */
#include "ludo_host_config.h"

#include "tolvi/shell/tolvi_game_manager.h"

namespace LudoClassic {

TolviSDK::SDKConfigData& hostConfig() {
  static TolviSDK::SDKConfigData empty;
  auto* host = TolviSDK::TolviGameManager::instance();
  if (host != nullptr) return host->sdkConfig.data;
  // Drops whatever an earlier caller wrote into the fallback.
  empty = {};
  return empty;
}

}  // namespace LudoClassic
