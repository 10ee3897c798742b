/*
 * Ends the game through the manager's ExitGame; with no manager the click does nothing.
 */
#include "bingo_alert_popup_handler.h"

#include "bingo_game_manager.h"

namespace Bingo {

void AlertPopUpHandler::AlertOkayButton() {
  if (auto* manager = GameManager::Instance()) manager->ExitGame();
}

}  // namespace Bingo
