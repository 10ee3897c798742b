#pragma once
// The board's geometry: from the chain to every tile's target position, rotation and scale. The
// main chain forms an S: a first row centred on the board whose left end turns up into the left
// column and whose right end turns down into the right column; the spinner's arms run above and
// below it (turning sideways past their capacity), or beside its column when it stands in one.
//
// Rules:
// - The row's length and D come from the size bands (dominoes_board_layout.h); a spinner that
//   would end a row half lengthens the row by one per side, one at a column's elbow shortens it.
// - A double takes half a step: rotated 0 in the row, 90 in a column or on an arm.
// - The columns mirror row positions through the board's own x (x' = 2*x0 - x), so the S meets
//   the row's ends wherever the board stands.
// - Pure: the caller applies the new chain order, the tiles' directions and the first tile's
//   joined value, then starts the tweens.

#include <vector>

namespace Dominoes {

struct LayoutTile {
  int upper = 0;           // the pips as named
  int lower = 0;
  int attachedTO = -1;     // the value it joins by (the caller's field, may be recomputed)
  bool left = false;       // on the left side of the chain (on the arms: the upper arm)
  bool spinner = false;
  bool armTile = false;    // joined to the spinner's arms
  bool vertical = false;   // out: the split's direction
  float x = 0, y = 0;      // out: the target position
  float rotation = 0;      // out: degrees about z
  float scale = 0;         // out: 0 when the board holds more than 28 tiles (no scaling)
  bool placed = false;     // out: a target was given

  bool isDouble() const { return upper == lower; }
  bool joinsUpper() const { return attachedTO == upper; }
};

struct LayoutBoard {
  std::vector<LayoutTile> chain;  // the main chain in placement order (the row extension may reorder it)
  std::vector<LayoutTile> arms;   // the spinner's arm tiles in placement order
  bool spinnerFixed = false;
  bool highRatio = false;
  float x0 = 0, y0 = 0;           // the board manager's position
};

struct LayoutResult {
  // order[i] is the input index of the tile now at chain index i.
  std::vector<int> order;
  float dist = 0;
  float width = 0;
  int extension = 0;      // S
  int rowLength = 0;
  int armCapacity = 0;
  bool spinnerInColumn = false;
  bool columnMode = false;  // the spinner stands in a column and its upper arm holds a tile
  float xvalForSpinner = 0;
  float yvalForSpinner = 0;
};

// Lays out the whole board: fills every tile's outputs and reorders `board.chain`.
LayoutResult layOutBoard(LayoutBoard& board);

}  // namespace Dominoes
