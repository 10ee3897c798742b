/*
 * Finds the piece on a square, offers the square as a move target and passes an accepted tap to
 * the manager. SelecterOn sets isGreen, and CheckMoveBoxClick does nothing without it.
 */
#include "chess_box_properties.h"

#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_player_controller.h"

namespace Quick_Classic {

ChessPlayerController* ChessBoxProperties::piece() const {
  // With only the own children present, index 2 is the dot, not a piece.
  if (object().childCount() <= kOwnChildren) return nullptr;
  tolvi::core::Object* child = object().child(kPieceIndex);
  return child != nullptr ? child->getComponent<ChessPlayerController>() : nullptr;
}

void ChessBoxProperties::SelecterOn() {
  SetShown(selectedObj, true);
  auto* gm = ChessGameManager::instance();
  if (gm != nullptr && gm->quickMode() && gm->selfFillImage && gm->selfFillImage->fillAmount() <= GamePanel::kLastMoment) {
    isGreen = false;
    return;
  }
  isGreen = true;
  if (chessBoxImage) chessBoxImage->setTouchTarget(true);
  // Over a piece the box image takes the taps; an empty square leaves them to its own image.
  if (object().childCount() >= kOwnChildren + 1) {
    if (ChessPlayerController* standing = piece()) standing->CatchTaps(false);
  } else if (chessBoxImage) {
    chessBoxImage->setTouchTarget(false);
  }
}

void ChessBoxProperties::CheckMoveBoxClick() {
  if (!isGreen) return;
  if (auto* gm = ChessGameManager::instance()) gm->CheckMove(positionXY);
}

}  // namespace Quick_Classic
