#pragma once
// The board layout's sizes: the step length D and tile width by the number of tiles on the board,
// the first row's length and the spinner arms' capacity with their overrides of D, the tall-screen
// rule and the tile scale. Pure functions of the chain's counts.
//
// Rules:
// - Bands of n tiles: 1-2 D 1.2, 3 1.1, 4-5 1.0, 6-10 0.9, 11-14 0.7, 15-18 0.6, 19-28 0.5 (widths
//   0.72 ... 0.33); another n keeps the current values. A tall screen takes D - D/10.
// - A row length or capacity's override of D replaces it without the tall-screen reduction.
// - Tall screens: ratio = height / width; 2.0 < r < 2.3 scales the board to 0.9, 1.75 < r < 1.8
//   to 0.8 (the bounds excluded); both set the tall flag.
// - A tile is scaled to D, or D + D/10 on a tall screen, while the board holds at most 28 tiles.

#include <optional>

namespace Dominoes {

struct SizeBand {
  float dist = 0;
  float width = 0;
};

// The band of `tiles`, or none outside 1 to 28.
std::optional<SizeBand> sizeBand(int tiles);

struct RowCount {
  int rowLength = 0;    // FirstRowCount(0)
  int armCapacity = 0;  // FirstRowCount(1)
  float dist = 0;       // D after the call
};

// `tiles`: main chain and arm tiles; `extension`: the row extension S (-1 to 2); `armTiles`: k;
// `spinnerInColumn`: the spinner stands in a column with its upper arm in use; `dist` the current D.
RowCount firstRowCount(int tiles, int extension, int armTiles, bool spinnerInColumn, bool tallScreen, float dist);

struct TallScreen {
  bool high = false;
  float boardScale = 1;
};

TallScreen tallScreenRule(float height, float width);

// The scale a placed tile tweens to, or none past 28 tiles.
std::optional<float> tileScale(int tiles, float dist, bool tallScreen);

}  // namespace Dominoes
