#pragma once
// The board's sizes for a canvas width, as the game manager lays out the grid, and the table id
// as the board shows it.
//
// Rules:
// - a = canvas width - 30, but 1006 whenever that is above 1010 (1006 is the widest board).
// - The background is a by a, the cell holder a - s by a - s (s: the grid's horizontal spacing),
//   the header strip's anchored y a + 20, and a cell c by c with
//   c = (a - s * (rows + 1) - 30) / rows. At 1080 wide with spacing 10 and 7 rows: 1006, 996, 128.
// - The table id shows as "#" and its last 8 characters; a shorter id shows whole.

#include <string>
#include <string_view>

namespace Swapfire {

struct BoardLayout {
  float board = 0;   // the background's side
  float holder = 0;  // the cell holder's side
  float header = 0;  // the header strip's anchored y
  float cell = 0;    // a cell's side; 0 without rows
};

BoardLayout boardLayoutFor(float canvasWidth, float spacing, int rows);

std::string tableIdText(std::string_view tableId);

}  // namespace Swapfire
