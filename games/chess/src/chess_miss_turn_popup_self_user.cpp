/*
 * Pops the missed-turn marks up and away again, and asks the server about selfUserId.
 */
#include "chess_miss_turn_popup_self_user.h"

#include "chess_game_manager.h"
#include "chess_socket_connection.h"
#include "chess_socket_event_manager.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

// Marks are only added: after a call with 3, a call with 1 leaves three until HideMarks runs.
void MissTurnPopUp::ShowMisses(int missTurnNum) {
  Show(true);
  if (missTurnNum >= 1 && missTurnNum <= 3) {
    for (int i = 0; i < missTurnNum; ++i) SetShown(marks[static_cast<std::size_t>(i)], true);
  }
  core::Transform& t = transform();
  // From zero the popup grows for 0.5 s, then shrinks for 1.2 s; its object stays shown at scale
  // zero.
  t.setLocalScale({0, 0, 0});
  // The popup may be gone before the first tween ends, so the callback tests a Ref.
  core::Ref<MissTurnPopUp> self(this);
  tween::scale(t, 1.0f, 0.5).setEase(tween::Ease::OutBack).onComplete([self] {
    if (self) tween::scale(self->transform(), 0.0f, 1.2).setEase(tween::Ease::InBack);
  });
}

void MissTurnPopUp::HideMarks() {
  for (const auto& mark : marks) SetShown(mark, false);
}

void MissTurnPopUpSelfUser::MissTurnSelfClick() {
  auto* gm = ChessGameManager::instance();
  auto* connection = SocketConnection::instance();
  if (gm == nullptr || connection == nullptr) return;
  connection->SendToSocket("MISS_TURN", SocketEventManager::MissTurnRequest(selfUserId, gm->tableId));
}

void MissTurnPopUpSelfUser::Reset() {
  HideMarks();
  selfUserId.clear();
}

}  // namespace Quick_Classic
