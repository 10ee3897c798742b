/*
 * Sends the chosen emoji number with the sender and table ids held by the game manager.
 */
#include "emoji_handler.h"

#include "game_manager.h"
#include "ludo_number_event_manager.h"
#include "socket_connection.h"

namespace LudoClassic {

void EmojiHandler::InsidePopUpEmojiClick(int emojiNo) {
  auto* builder = LudoNumberEventManager::instance();
  auto* manager = GameManager::instace();
  auto* connection = SocketConnection::instance();
  // The builder, the ids and the socket are all needed, so a click without one of them sends
  // nothing.
  if (builder == nullptr || manager == nullptr || connection == nullptr) return;
  connection->SendDataToSocket(builder->EmojiSendReq(manager->emojiSenderId, emojiNo, manager->emojiTableId),
                               [](const std::string&) {}, eventName(LudoNumberEventList::EMOJI));
}

}  // namespace LudoClassic
