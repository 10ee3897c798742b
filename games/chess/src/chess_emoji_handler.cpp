/*
 * Sends the chosen index together with the sender id and text held here; without a connection a
 * click does nothing.
 */
#include "chess_emoji_handler.h"

#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"

namespace Quick_Classic {

void EmojiHandler::InsidePopUpEmojiClick(int emojiNo) {
  if (auto* connection = SocketConnection::instance()) {
    connection->SendToSocket("EMOJI", SocketEventManager::EmojiSendReq(senderId, emojiNo, msgText));
  }
}

}  // namespace Quick_Classic
