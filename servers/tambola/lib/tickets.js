'use strict';
// Tambola tickets: 3 rows of 9 columns, 15 numbers, 5 in each row, every column used at least
// once; column 0 holds 1-9, column c holds c*10 to c*10+9, column 8 holds 80-90, and the numbers
// of a column rise from top to bottom. An empty cell is 0.

const ROWS = 3;
const COLUMNS = 9;
const PER_ROW = 5;

function columnRange(column) {
  if (column === 0) return [1, 9];
  if (column === COLUMNS - 1) return [80, 90];
  return [column * 10, column * 10 + 9];
}

function columnOf(number) {
  if (number >= 90) return COLUMNS - 1;
  return Math.floor(number / 10);
}

// `rng()` is in [0, 1) (common/random.js).
function between(rng, from, to) {
  return from + Math.floor(rng() * (to - from + 1));
}

function shuffle(rng, list) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i -= 1) {
    const j = Math.floor(rng() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

function layout(rng) {
  for (;;) {
    const rows = [];
    for (let r = 0; r < ROWS; r += 1) {
      rows.push(shuffle(rng, [...Array(COLUMNS).keys()]).slice(0, PER_ROW).sort((a, b) => a - b));
    }
    const used = new Set(rows.flat());
    if (used.size === COLUMNS) return rows;
  }
}

function makeTicket(rng) {
  const rows = layout(rng);
  const grid = [...Array(ROWS)].map(() => Array(COLUMNS).fill(0));
  for (let c = 0; c < COLUMNS; c += 1) {
    const cells = [];
    for (let r = 0; r < ROWS; r += 1) if (rows[r].includes(c)) cells.push(r);
    const [from, to] = columnRange(c);
    const pool = shuffle(rng, [...Array(to - from + 1).keys()].map((i) => from + i));
    const numbers = pool.slice(0, cells.length).sort((a, b) => a - b);
    cells.forEach((r, i) => { grid[r][c] = numbers[i]; });
  }
  return grid;
}

function numbersOf(grid) {
  return grid.flat().filter((n) => n > 0);
}

module.exports = { ROWS, COLUMNS, PER_ROW, makeTicket, numbersOf, columnRange, columnOf, between, shuffle };
