/*
 * Derives each square's coordinates from its place among the board's children, and turns the board
 * for the other side. Reordering the children would therefore move the squares' coordinates.
 */
#include "chess_board_box_controller.h"

#include <string>

#include "chess_box_properties.h"
#include "chess_game_manager.h"
#include "chess_player_controller.h"
#include "tolvi/core/math.h"

namespace Quick_Classic {

namespace core = tolvi::core;

void BoardBoxController::SetUpChessBoard(bool isFirstSetUp) {
  for (int i = 0; i < kSquares; ++i) {
    core::Object* child = object().child(i);
    auto* box = child != nullptr ? child->getComponent<ChessBoxProperties>() : nullptr;
    if (box == nullptr) continue;
    // Child 0 is x 0, y 7 and child 63 is x 7, y 0; child 10 gives x 2, y 6.
    const int x = i % 8;
    const int y = 7 - i / 8;
    child->setName(std::to_string(y) + " " + std::to_string(x));
    box->positionXY = {x, y};
  }
  if (!isFirstSetUp) return;
  if (auto* gm = ChessGameManager::instance()) {
    for (ChessPlayerController* piece : gm->allPlayer) piece->UpdatePosition();
  }
}

void BoardBoxController::RotateBoard() {
  // The turn is added to the present rotation, so a second call without BoardReset brings the
  // board back to where it began.
  transform().setLocalRotation(transform().localRotation() * core::Quat::euler({0, 0, 180}));
  for (int i = 0; i < kSquares && i < object().childCount(); ++i) {
    core::Transform& square = object().child(i)->transform();
    square.setLocalRotation(square.localRotation() * core::Quat::euler({0, 0, -180}));
  }
}

void BoardBoxController::BoardReset() {
  transform().setLocalRotation(core::Quat{});
  for (int i = 0; i < kSquares && i < object().childCount(); ++i) object().child(i)->transform().setLocalRotation(core::Quat{});
}

}  // namespace Quick_Classic
