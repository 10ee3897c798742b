/*
 * Handles the exit popup's two answers: yes either ends the module at once or sends a leave
 * request, depending on whether the table shows an end screen, and no just hides the popup.
 */
#include "bingo_exit_popup_handler.h"

#include "bingo_game_manager.h"
#include "bingo_socket_event_manager.h"
#include "tolvi/core/log.h"

namespace Bingo {

void ExitPopUpHandler::OnYesExitClick() {
  auto* manager = GameManager::Instance();
  if (GameManager::table().WinnerOrScoreBoardShowing()) {
    tolvi::core::logInfo(" active in hirarchy yes click ");
    if (manager != nullptr) manager->ExitGame();
    return;
  }
  SocketEventManager::SendLeaveTable();
}

void ExitPopUpHandler::OnNoExitClick() {
  if (auto* manager = GameManager::Instance()) manager->ShowExitPopup(false);
}

}  // namespace Bingo
