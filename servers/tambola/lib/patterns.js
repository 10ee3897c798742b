'use strict';
// The winning patterns, judged on a ticket's marked numbers. The type names are what the client
// shows on its claim buttons and sends back in a claim.

const PATTERNS = [
  { type: 'Early Five', key: 'early_Five', share: 0.1, holds: (grid, marked) => grid.flat().filter((n) => n > 0 && marked.has(n)).length >= 5 },
  { type: 'Top Line', key: 'top_Line', share: 0.12, holds: (grid, marked) => row(grid, 0).every((n) => marked.has(n)) },
  { type: 'Middle Line', key: 'middle_line', share: 0.12, holds: (grid, marked) => row(grid, 1).every((n) => marked.has(n)) },
  { type: 'Bottom Line', key: 'bottom_Line', share: 0.12, holds: (grid, marked) => row(grid, 2).every((n) => marked.has(n)) },
  { type: 'Corners', key: 'corners', share: 0.1, holds: (grid, marked) => corners(grid).every((n) => marked.has(n)) },
  { type: 'Full House', key: 'full_House', share: 0.44, holds: (grid, marked) => grid.flat().filter((n) => n > 0).every((n) => marked.has(n)) },
];

function row(grid, index) {
  return grid[index].filter((n) => n > 0);
}

// The first and last number of the top and the bottom row.
function corners(grid) {
  const top = row(grid, 0);
  const bottom = row(grid, 2);
  return [top[0], top[top.length - 1], bottom[0], bottom[bottom.length - 1]];
}

function byType(type) {
  return PATTERNS.find((p) => p.type === type) || null;
}

module.exports = { PATTERNS, byType, corners };
