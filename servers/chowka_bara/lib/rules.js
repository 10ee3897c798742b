'use strict';
// The rules of the board as the server applies them. A token's place is its tile index on its
// owner's path (0 the start, 1 to 15 the outer ring, 16 to 23 the inner ring, 24 the centre);
// messages carry the position, the tile plus one (1 to 25).
//
// - A throw d moves a token when tile + d <= 24 and the token is not home.
// - A seat that has not killed yet goes round the outer ring again: past tile 15 it comes back to
//   tile 0 and on (tile + d - 16). A seat that has killed enters the inner ring.
// - Landing on another seat's token outside the safe cells (the four starts and the centre) sends
//   that token back to its start; the mover's seat may then enter the inner ring.
// - Throws: the number of the four cowries that fall open, 1 to 4, or 8 when all fall closed; a 4
//   or an 8 earns another throw.

const HOME = 24;
const OUTER = 16;
const GRID = 5;

// Seat 1's path in grid cells (column, row from the bottom), as the client draws it.
const RED_PATH = [
  [2, 0], [3, 0], [4, 0], [4, 1], [4, 2], [4, 3], [4, 4], [3, 4], [2, 4], [1, 4], [0, 4], [0, 3], [0, 2],
  [0, 1], [0, 0], [1, 0], [1, 1], [1, 2], [1, 3], [2, 3], [3, 3], [3, 2], [3, 1], [2, 1], [2, 2],
];
const SAFE_CELLS = new Set(['2,0', '4,2', '2,4', '0,2', '2,2']);

// Quarter turns of a seat's path: seats sit round the board, two seats opposite each other.
function rotation(seat, size) {
  return ((seat - 1) * (4 / size)) % 4;
}

function cellOf(seat, size, tile) {
  let [c, r] = RED_PATH[tile];
  for (let i = 0; i < rotation(seat, size); i += 1) [c, r] = [GRID - 1 - r, c];
  return `${c},${r}`;
}

function usable(pawn, d) {
  return !pawn.finished && d > 0 && pawn.tile + d <= HOME;
}

function landing(tile, d, kill) {
  const to = tile + d;
  return !kill && to >= OUTER ? to - OUTER : to;
}

function throwValue(rng) {
  let open = 0;
  for (let i = 0; i < 4; i += 1) if (rng() < 0.5) open += 1;
  return open === 0 ? 8 : open;
}

const earnsAnother = (value) => value === 4 || value === 8;

module.exports = { HOME, OUTER, RED_PATH, SAFE_CELLS, cellOf, usable, landing, throwValue, earnsAnother, rotation };
