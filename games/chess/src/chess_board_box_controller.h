#pragma once
// The board: its element holds the 64 squares as its first children, in board order (rows from
// the top, y 7 down to 0, columns x 0 to 7 in each). For the black side it makes a half turn and
// counter-turns each square, so pieces and marks stay upright while their places mirror.

#include "tolvi/core/component.h"

namespace Quick_Classic {

class BoardBoxController : public tolvi::core::Component {
 public:
  static constexpr int kSquares = 64;

  // Numbers and names the squares ("y x"); with `isFirstSetUp` every live piece takes its square.
  void SetUpChessBoard(bool isFirstSetUp);
  void RotateBoard();
  void BoardReset();
};

}  // namespace Quick_Classic
