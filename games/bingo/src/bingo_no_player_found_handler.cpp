/*
 * Turns a press of the okay button into a leave-table request.
 */
#include "bingo_no_player_found_handler.h"

#include "bingo_socket_event_manager.h"

namespace Bingo {

void NoPlayerFoundHandler::NoPlayerOkayButtonClick() { SocketEventManager::SendLeaveTable(); }

}  // namespace Bingo
