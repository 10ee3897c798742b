/*
 * Turns a canvas width into the sizes of the square board and cuts a table id down for display;
 * both functions work from their arguments alone.
 */
#include "swapfire_board_layout.h"

namespace Swapfire {

BoardLayout boardLayoutFor(float canvasWidth, float spacing, int rows) {
  BoardLayout out;
  float a = canvasWidth - 30;
  if (a > 1010) a = 1006;
  out.board = a;
  out.holder = a - spacing;
  out.header = a + 20;
  // Without rows the cell keeps its default 0 and nothing is divided by zero.
  if (rows > 0) out.cell = (a - spacing * static_cast<float>(rows + 1) - 30) / static_cast<float>(rows);
  return out;
}

std::string tableIdText(std::string_view tableId) {
  constexpr std::size_t kShown = 8;
  return "#" + std::string(tableId.size() > kShown ? tableId.substr(tableId.size() - kShown) : tableId);
}

}  // namespace Swapfire
