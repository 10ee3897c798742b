#pragma once
// Where the Ludo board's squares stand: a 15 x 15 grid with the 52 squares of the common track,
// and for each home its start (13 squares apart along the track), its five squares up the home
// column and its last square. Home 0 sits at the bottom left and the homes follow clockwise.
//
// Rules:
// - Path index i of home h: below 51 the track square (13 h + i) mod 52; 51 to 55 the home column;
//   56 the home's last square. So every home's path holds 57 squares and shares the track.
// - The start squares and the squares eight past them are the star squares.
// - Cells are grid units, (0, 0) the board's centre, y up.

#include <array>

namespace LudoClassic {

inline constexpr int kTrackSquares = 52;
inline constexpr int kHomes = 4;
inline constexpr int kTrackBeforeHomeColumn = 51;

struct Cell {
  float x = 0;
  float y = 0;
};

Cell trackCell(int trackIndex);
// The square of a home's path (0 to 56); the track index for i below 51, else -1.
int trackIndexOf(int home, int pathIndex);
Cell pathCell(int home, int pathIndex);
// The four base places of a home.
std::array<Cell, 4> baseCells(int home);
bool isStarSquare(int trackIndex);

}  // namespace LudoClassic
