/*
 * Deals numbers to the board's cells, passes accepted balls to them and resets them. Each
 * operation works on the one cell list, whose index is the board position.
 */
#include "bingo_board_handler.h"

#include "tolvi/core/log.h"

namespace Bingo {

void BoardHandler::BingoBoard(const std::vector<int>& board) {
  if (board.size() != static_cast<std::size_t>(kCells)) {
    tolvi::core::logWarning("BoardHandler || BingoBoard || " + std::to_string(board.size()) + " numbers for " +
                            std::to_string(kCells) + " cells");
  }
  // The loop stops at the shorter of the board and the list: 24 numbers fill positions 0 to 23 and
  // leave 24 untouched.
  for (int i = 0; i < kCells && i < static_cast<int>(board.size()); ++i) BoardNumberPrint(i, board);
}

void BoardHandler::BoardNumberPrint(int k, const std::vector<int>& numberList) {
  SelectButtonClick* target = cell(k);
  if (target == nullptr || k >= static_cast<int>(numberList.size())) return;
  target->BallNumberText(numberList[static_cast<std::size_t>(k)]);
}

void BoardHandler::OnResponseSelectBall(int ball, int addScore) {
  for (auto& c : listOfSelectButtonScript) {
    // The search does not stop at the first match, so a number held by two dealt cells would be
    // answered in both.
    if (c && c->dealt() && c->ballNumber == ball) c->Answer(addScore);
  }
}

void BoardHandler::ResetBoard() {
  for (std::size_t i = 0; i < listOfSelectButtonScript.size(); ++i) {
    if (auto& c = listOfSelectButtonScript[i]) c->ResetCell(static_cast<int>(i) == kCentre);
  }
}

// Positions can come from outside, as with the covering of winning cells, so callers must expect
// null.
SelectButtonClick* BoardHandler::cell(int position) const {
  if (position < 0 || position >= static_cast<int>(listOfSelectButtonScript.size())) return nullptr;
  return listOfSelectButtonScript[static_cast<std::size_t>(position)].get();
}

}  // namespace Bingo
