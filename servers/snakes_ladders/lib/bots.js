'use strict';
// What a bot (and the server for a client whose turn ran out, with "autoPlay") picks: the movable
// pawn whose move scores most (a ladder's top, a kill, cell 100), a snake's head last; ties go to
// the pawn furthest ahead.

const boards = require('./board');

function value(table, seat, pawn) {
  const from = table.seats[seat - 1].pawns[pawn - 1];
  const landing = boards.land(table.board, from, table.dice);
  let score = landing.end - from;
  if (landing.end === boards.CELLS) score += 40;
  for (let s = 1; s <= table.size; s += 1) {
    if (s !== seat && table.seats[s - 1].pawns.includes(landing.end) && landing.end > 0) score += 30;
  }
  return score * 1000 + from;
}

function choosePawn(table, seat) {
  const movable = table.movablePawns(seat);
  let best = movable[0];
  for (const m of movable) {
    if (value(table, seat, m.pawn) > value(table, seat, best.pawn)) best = m;
  }
  return best.pawn;
}

module.exports = { choosePawn };
