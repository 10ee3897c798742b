/*
 * Clears the table for another game by passing the reset to whichever of the four components are
 * wired; an unset pointer skips only its own step, and isWin reaches the interface shell alone.
 */
#include "chowka_reset_chowka_bara.h"

#include "chowka_game_manager.h"
#include "chowka_game_start_timer_manage.h"
#include "chowka_ui_manager.h"
#include "chowka_winning_controller.h"

namespace Quelvar::Chowka_Bara {

void ResetChowkaBara::ResetAllGame(bool isWin) {
  if (gameManager != nullptr) gameManager->ResetGameManager();
  if (gameStartTimerManage != nullptr) gameStartTimerManage->ResetGameStartTimerManage();
  if (uiManager != nullptr) uiManager->ResetUIManager(isWin);
  if (winningController != nullptr) winningController->ResetWinningController();
}

}  // namespace Quelvar::Chowka_Bara
