'use strict';
// The lines of a Bingo board (cell = row * 5 + column): five rows, five columns and the two
// diagonals. The centre cell (12) counts as covered from the start.

const CENTRE = 12;
const LINES = [];
for (let r = 0; r < 5; r += 1) LINES.push([0, 1, 2, 3, 4].map((c) => r * 5 + c));
for (let c = 0; c < 5; c += 1) LINES.push([0, 1, 2, 3, 4].map((r) => r * 5 + c));
LINES.push([0, 6, 12, 18, 24], [4, 8, 12, 16, 20]);

// The lines complete on `covered` (a Set of cells, the centre added) that are not in `claimed`
// (a Set of line indices), as indices.
function openLines(covered, claimed) {
  const has = (cell) => cell === CENTRE || covered.has(cell);
  return LINES.map((line, i) => i).filter((i) => !claimed.has(i) && LINES[i].every(has));
}

module.exports = { LINES, CENTRE, openLines };
