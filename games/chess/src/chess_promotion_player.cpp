/*
 * Holds one offered piece and, on a click, passes its square, identity and two pictures to the
 * game manager. `UpdateMyValues` has to run before the click, or the default white queen is what
 * gets passed.
 */
#include "chess_promotion_player.h"

#include "chess_game_manager.h"

namespace Quick_Classic {

tolvi::ui::Image* PromotionPlayer::outline() const {
  tolvi::core::Object* second = object().child(1);
  return second != nullptr ? second->getComponent<tolvi::ui::Image>() : nullptr;
}

void PromotionPlayer::UpdateMyValues(int tm, int py, int pid, int x, int y) {
  teamColor = tm;
  pieceType = py;
  pieceId = pid;
  playerPositionXY = {x, y};
}

void PromotionPlayer::PromotionPlayerClick() {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return;
  if (pieceType >= Rook && pieceType <= Queen) {
    // The outline picture is changed before it is read below, so the exchange receives the outline
    // of the chosen piece.
    if (auto* line = outline()) line->setSprite(gm->outlineSprite(teamColor, pieceType));
  }
  auto* line = outline();
  gm->PlayerPromotionExchange(playerPositionXY.x, playerPositionXY.y, teamColor, pieceType, pieceId,
                              image() != nullptr ? image()->sprite() : nullptr, line != nullptr ? line->sprite() : nullptr);
}

}  // namespace Quick_Classic
