#pragma once
// The board: the 25 cells in board order (position 12 the centre).
//
// Rules:
// - `BingoBoard` deals the first 25 numbers of a list to the cells in order; more are ignored and
//   logged, fewer leave the rest as they are.
// - `OnResponseSelectBall(ball, addScore)` answers every cell holding the ball.
// - `ResetBoard`: every cell reset, the centre's star shown.

#include <vector>

#include "bingo_select_button_click.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace Bingo {

class BoardHandler : public tolvi::core::Component {
 public:
  static constexpr int kCells = 25;
  static constexpr int kCentre = 12;

  std::vector<tolvi::core::Ref<SelectButtonClick>> listOfSelectButtonScript;

  void BingoBoard(const std::vector<int>& board);
  void BoardNumberPrint(int k, const std::vector<int>& numberList);
  void OnResponseSelectBall(int ball, int addScore);
  void ResetBoard();
  // The cell at a position, or null for a position off the board.
  SelectButtonClick* cell(int position) const;
};

}  // namespace Bingo
