/*
 * Switches the scene's reconnection panels, start error popup and sign-up request. Panels go
 * through one helper that accepts null, so a screen that was not assigned is skipped.
 */
#include "ludo_number_ui_manager.h"

#include "ftue_manager.h"
#include "game_manager.h"
#include "socket_connection.h"

namespace LudoClassic {

namespace {

void show(tolvi::core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

}  // namespace

void LudoNumberUiManager::ReconntionAnimation() {
  show(reconnationPanel, true);
  if (auto* ftue = FTUEManager::instance()) show(ftue->FTUEReconnationPanel, true);
}

void LudoNumberUiManager::StopReconntionAnimation() {
  show(reconnationPanel, false);
  if (auto* ftue = FTUEManager::instance()) show(ftue->FTUEReconnationPanel, false);
}

// An active popup under an inactive parent counts as not showing.
bool LudoNumberUiManager::signUpPopupShowing() const { return SignUpPopup != nullptr && SignUpPopup->activeInHierarchy(); }

void LudoNumberUiManager::ShowStartError(const std::string& message) {
  if (startErrorText != nullptr) startErrorText->setText(message);
  show(startErrorPopup, true);
}

void LudoNumberUiManager::SendSignUp() {
  auto* connection = SocketConnection::instance();
  // A press without a connection, or in any state but Connect, is dropped, not queued; the player
  // has to press again.
  if (connection == nullptr || connection->socketState != SocketState::Connect) return;
  if (auto* manager = GameManager::instace()) manager->Signup();
}

}  // namespace LudoClassic
