/*
 * Asks the server about the missed turns of userId, which must be set first; without both managers
 * nothing is sent.
 */
#include "chess_miss_turn_popup_2.h"

#include "chess_game_manager.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"

namespace Quick_Classic {

void MissTurnPopUp_2::MissTurnClick() {
  auto* gm = ChessGameManager::instance();
  auto* connection = SocketConnection::instance();
  if (gm == nullptr || connection == nullptr) return;
  connection->SendToSocket("MISS_TURN", SocketEventManager::MissTurnRequest(userId, gm->tableId));
}

// Clearing userId drops the old opponent before another takes the seat.
void MissTurnPopUp_2::Reset() {
  HideMarks();
  userId.clear();
}

}  // namespace Quick_Classic
