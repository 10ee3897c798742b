/*
 * Sets the finished mark before starting the connection, since an attempt made earlier would show
 * the tutorial again; without a connection the screen just hides.
 */
#include "chess_ftue_handler.h"

#include "chess_game_manager.h"
#include "chess_socket_connection.h"

namespace Quick_Classic {

void FTUEHandler::SkipButtonClick() {
  auto* connection = SocketConnection::instance();
  if (connection != nullptr) connection->IsFtueFinished = true;
  if (auto* gm = ChessGameManager::instance()) SetShown(gm->ftuePanelParent, false);
  if (connection != nullptr) connection->StartConnection();
}

}  // namespace Quick_Classic
