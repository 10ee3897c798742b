/*
 * Picks between the host's quit and the application's own, and logs the caller and the route
 * before either runs.
 */
#include "chess_exit.h"

#include <string>

#include "chess_socket_connection.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"
#include "tolvi/shell/tolvi_game_manager.h"

namespace Quick_Classic {

void ExitTheGame(std::string_view from) {
  auto* connection = SocketConnection::instance();
  // A missing connection counts as host mode, so an exit requested before one exists still goes to
  // the host.
  const bool hostMode = connection == nullptr || connection->isGameRunOnSDK;
  tolvi::core::logInfo("Chess || " + std::string(from) + " || exit" + (hostMode ? "" : " (developer mode: quit)"));
  if (!hostMode) {
    if (auto* activity = tolvi::host::HostBridge::current()) activity->quitApplication();
    return;
  }
  if (auto* bridge = TolviSDK::TolviGameManager::instance()) {
    bridge->OnClickQuite(false);
  } else {
    tolvi::core::logError("Chess || " + std::string(from) + " || no TolviGameManager for the host quit");
  }
}

}  // namespace Quick_Classic
