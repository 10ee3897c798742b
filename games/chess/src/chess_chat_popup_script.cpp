/*
 * Sends a chosen phrase over the socket and shows received ones as short-lived bubbles made from a
 * template. Each bubble runs its own animation and removal, so several can be on screen together.
 */
#include "chess_chat_popup_script.h"

#include "chess_game_manager.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void ChatPopUpScript::SendMessageClick(const std::string& msg) {
  if (auto* connection = SocketConnection::instance()) {
    connection->SendToSocket("EMOJI", SocketEventManager::EmojiSendReq(senderId, no, msg));
  }
}

void ChatPopUpScript::ChatAnimation(const std::string& id, const std::string& msgText) {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr || !chatTemplate) return;
  // Any id other than the local player's goes to the opponent's side.
  core::Object* parent = id == gm->selfUserId ? gm->chatParentSelf.get() : gm->chatParentOppo.get();
  if (parent == nullptr) return;
  core::Object* bubble = core::instantiate(chatTemplate, parent);
  if (bubble == nullptr) return;
  if (core::Object* first = bubble->child(0)) {
    if (auto* text = first->getComponent<tolvi::ui::Text>()) text->setText(msgText, true);
  }
  bubble->transform().setLocalScale({0, 0, 0});
  // The bubble may be destroyed while it is still growing; the reference then turns empty and the
  // callback stops, where a plain pointer would dangle.
  core::Ref<core::Object> shown(bubble);
  tween::scale(bubble->transform(), 1.0f, 0.6).setEase(tween::Ease::OutBack).onComplete([shown] {
    if (!shown) return;
    tween::scale(shown->transform(), 0.0f, 1.2).setEase(tween::Ease::InBack);
    core::destroy(shown.get(), 1.0);
  });
}

}  // namespace Quick_Classic
