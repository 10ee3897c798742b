/*
 * Runs one fixed sequence over the handlers: the old connection is dropped before the table is
 * reset, and the new one opens after that. A null handler skips its own steps and the rest still
 * run.
 */
#include "chowka_play_again_manager.h"

#include "chowka_match_making_handler.h"
#include "chowka_reset_chowka_bara.h"
#include "chowka_socket_handler.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"

namespace Quelvar::Chowka_Bara {

void PlayAgainManager::PlayAgain() {
  if (socketHandler != nullptr) socketHandler->ForcefullySocketDisconnect();
  if (uiManager != nullptr && uiManager->matchMakingPanel != nullptr) uiManager->matchMakingPanel->setActive(true);
  if (resetGame != nullptr) resetGame->ResetAllGame(true);
  if (uiManager != nullptr && uiManager->settingBtn != nullptr) uiManager->settingBtn->setInteractable(false);
  if (matchMakingHandler != nullptr) matchMakingHandler->AnimationStart();
  object().setActive(false);
  if (socketHandler != nullptr) {
    // Set before SocketConnecting, so code running inside that call already finds the Connecting
    // state.
    socketHandler->setSocketState(SocketState::Connecting);
    socketHandler->SocketConnecting();
  }
  if (uiManager != nullptr) uiManager->BtnEventsSubscribe();
  if (winningController != nullptr) winningController->ResetWinningController();
}

}  // namespace Quelvar::Chowka_Bara
