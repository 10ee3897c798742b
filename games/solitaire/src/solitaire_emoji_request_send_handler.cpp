/*
 * Sends the picked emoji number with senderId over the socket, and sends nothing while either the
 * event manager or the connection has no instance.
 */
#include "solitaire_emoji_request_send_handler.h"

#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_manager.h"

namespace Solitaire {

void EmojiRequestSendHandler::SendEmojiRequestOnEmojiClick(int number) {
  auto* requests = SolitaireSocketEventManager::Instance();
  auto* connection = SolitaireSocketConnection::instance();
  if (requests == nullptr || connection == nullptr) return;
  connection->DataSentToSocket(requests->SendEmojiRequestOnEmojiClick(senderId, number), "EMOJI");
}

}  // namespace Solitaire
