#pragma once
// One square of the board. Its own image catches its taps; its three own children are the box
// image (which catches taps over a piece while the square is a target; the green image is its
// child), the mark of the last move and of a check, and the target dot. A piece standing on the
// square is its third child (index 2), so a square with a piece has four children.

#include "chess_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

class ChessPlayerController;

class ChessBoxProperties : public tolvi::core::Component {
 public:
  static constexpr int kOwnChildren = 3;
  static constexpr int kPieceIndex = 2;

  PositionXY positionXY;
  tolvi::core::Ref<tolvi::core::Object> selectedObj;  // the target dot
  tolvi::core::Ref<tolvi::core::Object> yellowObj;    // the last-move and check mark
  tolvi::core::Ref<tolvi::core::Object> greenImage;
  tolvi::core::Ref<tolvi::ui::Image> chessBoxImage;
  bool isGreen = false;

  tolvi::ui::Image* image() const { return getComponent<tolvi::ui::Image>(); }
  // The piece standing here (the third child), or none.
  ChessPlayerController* piece() const;

  void SelecterOn();
  void CheckMoveBoxClick();
};

}  // namespace Quick_Classic
