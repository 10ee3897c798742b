/*
 * Ends the run on one of two paths, chosen by the connection's isGameRunOnSdk flag, and logs the
 * caller's name with the choice.
 */
#include "poker_exit.h"

#include <string>

#include "poker_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Merge_Poker {

void ExitTheGame(std::string_view from) {
  auto* connection = Poker_SocketConnection::instance();
  // A missing connection counts as host mode, so the application's own quit needs a connection
  // whose flag is false.
  const bool hostMode = connection == nullptr || connection->isGameRunOnSdk;
  tolvi::core::logInfo("Poker || " + std::string(from) + " || exit" + (hostMode ? "" : " (developer mode: quit)"));
  if (!hostMode) {
    if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
    return;
  }
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
    bridge->OnClickQuite(false);
  } else {
    tolvi::core::logError("Poker || " + std::string(from) + " || no TolviGameManager for the host quit");
  }
}

}  // namespace Merge_Poker
