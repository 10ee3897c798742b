/*
 * Ties the exit panel to the reset hub and the socket: while enabled, a ResetAll closes the panel
 * the way "no" does, and "yes" only sends the request and logs its acknowledgement.
 */
#include "poker_exit_panel_handler.h"

#include "poker_event_manager.h"
#include "poker_socket_connection.h"
#include "poker_socket_event_manager.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

void Poker_ExitPanelHandler::onEnable() { Poker_EventManager::ResetAll.join(this, [this] { OnClickNoButton(); }); }

// Leaves under the same key, this, that onEnable joined with; the joined lambda captures this
// object.
void Poker_ExitPanelHandler::onDisable() { Poker_EventManager::ResetAll.leave(this); }

void Poker_ExitPanelHandler::OnClickNoButton() { table->CloseExitPanel(); }

void Poker_ExitPanelHandler::OnClickYesButton() {
  auto* connection = Poker_SocketConnection::instance();
  if (connection == nullptr) return;
  connection->SendData(
      Poker_SocketEventManager::LEAVE_TABLE(),
      [](const std::string& ack) { tolvi::core::logInfo("Leave_Table ACK :- " + ack); }, Poker_CustomEvents::LEAVE_TABLE);
}

}  // namespace Merge_Poker
