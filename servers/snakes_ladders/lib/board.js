'use strict';
// The boards, shared with the client: the scene's settings document (assets/snakes_ladders/
// settings/DUZ.json) names per board number its ladders (from → to) and snakes (head → tail).
// Where a move lands after its walk is decided here.

const fs = require('fs');
const path = require('path');

const DOCUMENT = path.join(__dirname, '..', '..', '..', 'assets', 'snakes_ladders', 'settings', 'DUZ.json');
const CELLS = 100;

function loadBoards(file = DOCUMENT) {
  const document = JSON.parse(fs.readFileSync(file, 'utf8'));
  return (document.boards || []).map((board, number) => ({
    number,
    name: board.name || `Board ${number}`,
    ladders: new Map((board.ladders || []).map((l) => [l.from, l.to])),
    snakes: new Map((board.snakes || []).map((s) => [s.head, s.tail])),
  }));
}

const BOARDS = loadBoards();

function board(number) {
  return BOARDS[number] || BOARDS[0];
}

// The cell a pawn ends on after walking `dice` cells from `from`: {walked, end, ladder, snake}.
function land(number, from, dice) {
  const b = board(number);
  const walked = from + dice;
  if (b.ladders.has(walked)) return { walked, end: b.ladders.get(walked), ladder: true, snake: false };
  if (b.snakes.has(walked)) return { walked, end: b.snakes.get(walked), ladder: false, snake: true };
  return { walked, end: walked, ladder: false, snake: false };
}

module.exports = { CELLS, BOARDS, board, land, loadBoards };
