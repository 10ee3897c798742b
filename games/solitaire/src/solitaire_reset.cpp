/*
 * Runs the reset in three ordered steps, leaving out the event receiver's step when no receiver
 * exists at that moment.
 */
#include "solitaire_reset.h"

#include "solitaire_socket_event_handler.h"
#include "tolvi/core/log.h"

namespace Solitaire {

void SolitaireReset::ResetAllGame() {
  tolvi::core::logInfo(" Solitaire Reset || All Reser Funtion ");
  table->ResetGame();
  if (auto* receiver = SolitaireSocketEventHandler::instance()) receiver->ResetGame();
  table->ResetScreens();
}

}  // namespace Solitaire
