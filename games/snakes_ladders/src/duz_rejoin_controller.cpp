/*
 * Connects the kit's watchdog to the game through callbacks set in the constructor. Each callback
 * looks up the game manager when it runs instead of keeping a pointer, so this component can be
 * constructed before the manager's fields are filled. The timed checks begin with
 * `StartCheckAndReconnectFunction`, while `CloseAndReconnectCheck` makes the same decision once,
 * at the moment of the call.
 */
#include "duz_rejoin_controller.h"

#include "duz_game_manager.h"
#include "duz_loading_controller.h"
#include "duz_socket_handler.h"

namespace DUZ_MARLO_TOLVI {

namespace gamenet = tolvi::gamenet;

DUZ_MARLO_TOLVI_RejoinController::DUZ_MARLO_TOLVI_RejoinController() {
  gamenet::ReconnectWatchdogSettings& s = watchdog.settings;
  s.clock = tolvi::core::ClockKind::Game;
  s.firstDelay = 1;
  s.period = 1;
  s.network = gamenet::ReconnectWatchdogSettings::Network::WhenReconnectDue;
  // A missing manager or socket handler counts as nothing to reconnect, so a check made before the
  // scene is wired does nothing.
  watchdog.needsReconnect = [] {
    auto* manager = gameManager();
    if (manager == nullptr || manager->socketHandler == nullptr) return false;
    return gamenet::oneOf(manager->socketHandler->socketState, {SocketState::None, SocketState::Error, SocketState::Disconnect});
  };
  watchdog.networkAvailable = [] {
    auto* manager = gameManager();
    return manager == nullptr || manager->IsInternetAvailable();
  };
  watchdog.reconnect = [] {
    if (auto* manager = gameManager(); manager != nullptr && manager->socketHandler != nullptr) {
      manager->socketHandler->ConnectSocket();
    }
  };
  watchdog.onNoNetwork = [] {
    auto* manager = gameManager();
    if (manager == nullptr) return;
    // No reconnect is started on this path, so the "Reconnecting..." screen opened by `onPause`
    // has to go before the panel appears.
    if (manager->loadingController != nullptr) manager->loadingController->CloseLoadingScreen();
    manager->ShowNoInternetPanel();
    manager->ShowNetwork(4);
  };
  // The game closes for the background itself (onPause); the watchdog only reopens.
  watchdog.keepOpenInBackground = [] { return true; };
}

void DUZ_MARLO_TOLVI_RejoinController::onStart() { engine().setRunInBackground(false); }

void DUZ_MARLO_TOLVI_RejoinController::StartCheckAndReconnectFunction() { watchdog.start(); }

// Only `needsReconnect` is tested for being set; the other callbacks must stay assigned. With the
// state at Error and a network present it calls `reconnect`; in a state outside the three listed
// it does nothing.
void DUZ_MARLO_TOLVI_RejoinController::CloseAndReconnectCheck() {
  if (watchdog.needsReconnect && watchdog.needsReconnect()) {
    if (watchdog.networkAvailable()) {
      watchdog.reconnect();
    } else {
      watchdog.onNoNetwork();
    }
  }
}

void DUZ_MARLO_TOLVI_RejoinController::onPause(bool paused) {
  if (!paused) return;
  // Set before the manager check, so the flag records the pause even when there is no manager.
  isDisconnected = true;
  auto* manager = gameManager();
  if (manager == nullptr) return;
  if (manager->socketHandler != nullptr) manager->socketHandler->CloseSocketForceFully();
  if (manager->loadingController != nullptr) manager->loadingController->OpenLoadingScreen("Reconnecting...");
}

}  // namespace DUZ_MARLO_TOLVI
