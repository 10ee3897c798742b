/*
 * Replays from the score board: hides it, resets the module, restores the buttons and table state,
 * then sends a new sign-up. The singletons are looked up on each click and skipped when absent.
 */
#include "solitaire_play_again.h"

#include <exception>
#include <string>

#include "solitaire_events.h"
#include "solitaire_reset.h"
#include "solitaire_scene_table.h"
#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_manager.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/log.h"

namespace Solitaire {

void SolitairePlayAgain::PlayAgainClick() {
  tolvi::core::logInfo(" Solitaire Reset ");
  table_.SetScoreBoard(false);
  if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
  auto* manager = SolitarireGameManager::instance();
  // Read after the reset, so the button follows the flag as the reset leaves it.
  table_.SetUndoButtonInteractable(manager != nullptr && manager->undoMove);
  table_.SetStockButton(true);
  table_.SetStockButtonInteractable(true);
  if (manager != nullptr) manager->tableState = TableState::TimerStart;
  if (auto* connection = SolitaireSocketConnection::instance()) {
    // A failure is logged and stops here, so the popup is still closed and the drag flag cleared.
    try {
      connection->DataSentToSocket(SolitaireSocketEventManager::SendSignUpData(), eventName(SolitaireEvents::SIGNUP));
    } catch (const std::exception& e) {
      tolvi::core::logError("SolitairePlayAgain || PlayAgainClick || " + std::string(e.what()));
    }
  }
  table_.SetTimeBonusPopup(false);
  if (manager != nullptr) manager->isDragged = false;
}

}  // namespace Solitaire
