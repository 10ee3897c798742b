'use strict';
// Prepared board layouts for the tests: the 32 pieces of the start, some of them standing on
// other squares (nothing is captured, so every piece stays on the board and keeps its identity).
// Whether such a position could arise in a game does not matter.

const { startPieces } = require('./rules');

// Unique ids moved to [x, y].
const LAYOUTS = {
  standard: {},
  // Both sides may castle either way: the pieces between king and rooks stand forward.
  castle: {
    1: [2, 2], 2: [3, 2], 3: [5, 2], 5: [4, 2], 6: [6, 2],
    17: [2, 5], 18: [3, 5], 19: [5, 5], 21: [4, 5], 22: [6, 5],
  },
  // White's b-pawn on b7 (it captures to a8 or c8 and promotes); black's b-pawn on b5.
  promotion: { 9: [1, 6], 25: [1, 4] },
  // Black's b-pawn on b2 (it captures to a1 or c1 and promotes); white's b-pawn on b4.
  'promotion-black': { 25: [1, 1], 9: [1, 3] },
};

function names() {
  return Object.keys(LAYOUTS);
}

function layout(name) {
  const moves = LAYOUTS[name] || LAYOUTS.standard;
  const pieces = startPieces();
  for (const piece of pieces) {
    const to = moves[piece.uniqueId];
    if (to) {
      piece.x = to[0];
      piece.y = to[1];
    }
  }
  return pieces;
}

module.exports = { layout, names };
