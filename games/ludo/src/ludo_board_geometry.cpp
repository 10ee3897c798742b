#include "ludo_board_geometry.h"

#include "ludo_board_rules.h"

namespace LudoClassic {

namespace {

struct GridCell {
  int x;
  int y;  // row from the top
};

// Home 0's side of the grid as drawn from the top left, clockwise from its start square.
constexpr std::array<GridCell, kTrackSquares> kTrack = {{
    {1, 6},  {2, 6},  {3, 6},  {4, 6},  {5, 6},  {6, 5},  {6, 4},  {6, 3},  {6, 2},  {6, 1},  {6, 0},
    {7, 0},  {8, 0},  {8, 1},  {8, 2},  {8, 3},  {8, 4},  {8, 5},  {9, 6},  {10, 6}, {11, 6}, {12, 6},
    {13, 6}, {14, 6}, {14, 7}, {14, 8}, {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8},  {8, 9},  {8, 10},
    {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14}, {6, 14}, {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9},
    {5, 8},  {4, 8},  {3, 8},  {2, 8},  {1, 8},  {0, 8},  {0, 7},  {0, 6},
}};
constexpr std::array<GridCell, 6> kHomeColumn = {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}};
constexpr std::array<GridCell, 4> kBase = {{{2, 2}, {4, 2}, {2, 4}, {4, 4}}};

// Home h's cells are home 0's turned a quarter clockwise h times about the centre.
GridCell turned(GridCell c, int home) {
  for (int k = 0; k < ((home % 4) + 4) % 4; ++k) c = {14 - c.y, c.x};
  return c;
}

// The grid drawn so that home 0's yard is at the bottom left: a quarter turn anticlockwise.
Cell onScreen(GridCell c) {
  const GridCell shown{c.y, 14 - c.x};
  return {static_cast<float>(shown.x - 7), static_cast<float>(7 - shown.y)};
}

}  // namespace

Cell trackCell(int trackIndex) {
  return onScreen(kTrack[static_cast<std::size_t>(((trackIndex % kTrackSquares) + kTrackSquares) % kTrackSquares)]);
}

int trackIndexOf(int home, int pathIndex) {
  if (pathIndex < 0 || pathIndex >= kTrackBeforeHomeColumn) return -1;
  return (13 * home + pathIndex) % kTrackSquares;
}

Cell pathCell(int home, int pathIndex) {
  const int track = trackIndexOf(home, pathIndex);
  if (track >= 0) return trackCell(track);
  const int column = pathIndex - kTrackBeforeHomeColumn;
  if (column < 0 || column >= static_cast<int>(kHomeColumn.size())) return {};
  return onScreen(turned(kHomeColumn[static_cast<std::size_t>(column)], home));
}

std::array<Cell, 4> baseCells(int home) {
  std::array<Cell, 4> out{};
  for (std::size_t k = 0; k < kBase.size(); ++k) out[k] = onScreen(turned(kBase[k], home));
  return out;
}

bool isStarSquare(int trackIndex) { return trackIndex >= 0 && (trackIndex % 13 == 0 || trackIndex % 13 == 8); }

}  // namespace LudoClassic
