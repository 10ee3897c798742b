'use strict';
// The game's own hostile messages, beside the shared table (common/hostile.js): each names a seat,
// pawn, cell, board or timer the client must check before it uses it. Built from the live table
// (a bot's pawn and its cell), each {name, event, args} with its text as the "res" argument.

const boards = require('./board');
const records = require('./records');

function text(en, Data) {
  return JSON.stringify({ en, Data });
}

function gameHostile(game) {
  const table = game.table;
  const bot = table ? table.seats.findIndex((p) => p.isBot && !p.left) + 1 : 2;
  // Each walk of its own pawn, so that no later message stops an earlier walk.
  const cellOf = (pawn) => (table && bot > 0 ? table.seats[bot - 1].pawns[pawn - 1] || 0 : 0);
  // A pawn whose walk of the turn's dice ends on no snake's head (the client walks it, then finds
  // no snake there).
  const plain = [1, 4].find((pawn) => {
    if (!table) return true;
    const landing = boards.land(table.board, cellOf(pawn), table.dice);
    return landing.walked <= boards.CELLS && !landing.snake && !landing.ladder;
  }) || 1;
  const move = (fields) => text('MOVE', {
    seatIndex: bot, pawn: 1, userMoveLeft: 0, score: 0, pawnPosition: cellOf(fields.pawn || 1), isLadder: false, isSnake: false,
    isKill: false, killSeatIndex: 0, killPawnNumber: 0, killScore: 0, bonusPoint: 0, scoreDifference: 0, allUserScore: [], ...fields,
  });
  const entries = [
    ['null res', null],
    ['res that is no JSON', 'SNAKES{'],
    ['unknown en', text('SNAKE_CHARMER', {})],
    ['null Data', '{"en":"MOVE","Data":null}'],
    ['MOVE of seat 9', move({ seatIndex: 9 })],
    ['MOVE of pawn 0', move({ pawn: 0 })],
    ['MOVE of pawn 5', move({ pawn: 5 })],
    ['MOVE to cell 150', move({ pawn: 2, pawnPosition: 150, isLadder: true })],
    ['isSnake off a snake head', move({ pawn: plain, pawnPosition: Math.max(1, cellOf(plain)), isSnake: true, scoreDifference: 3 })],
    ['kill of seat 9', move({ pawn: 3, isKill: true, killSeatIndex: 9, killPawnNumber: 1, killScore: 10 })],
    ['score of seat 9', move({ pawn: 7, allUserScore: [{ score: 5, seatIndex: 9 }] })],
    ['TURN_INFO of seat 9', text('TURN_INFO', { currentTurn: 9, totalTime: 15, remainingTime: 15, diseNumber: 3, isExtraTurn: false, diseNumberArray: [3] })],
    ['NEW_USER at seat 9', text('NEW_USER', { userId: 'x', userName: 'Ghost', seatIndex: 9, pawnsArray: [{ pawnNumber: 1, pawnPosition: 0 }] })],
    ['LEAVE_TABLE of seat 9', text('LEAVE_TABLE', { seatIndex: 9, userId: 'x', playerChooseToExit: true })],
    ['TURN_MISSED of seat 9', text('TURN_MISSED', { seatIndex: 9, timeOut: 2 })],
    ['timer 5.0', '{"en":"GAME_START","Data":{"timer":5.0}}'],
    ['timer as text', '{"en":"GAME_START","Data":{"timer":"5"}}'],
    ['SHOW_POPUP of the wrong types', text('SHOW_POPUP', { isPopup: 'yes', title: 7, message: ['x'] })],
  ];
  if (table) {
    const snapshot = records.rejoinTable(table);
    snapshot.Data.gameBoardNo = 7;
    entries.push(['gameBoardNo 7', JSON.stringify(snapshot)]);
    const winner = records.winnerDeclare(table, table.seats.filter((_, i) => i + 1 !== table.ownSeat).map((p) => ({
      userId: p.userId, userName: p.userName, seatIndex: table.seats.indexOf(p) + 1, score: p.score, isWinner: false, isLeave: p.left, userProfile: '',
    })), false);
    entries.push(['WINNER_DECLARE without the own row', JSON.stringify(winner)]);
  }
  return entries.map(([name, argument]) => ({ name, event: 'res', args: [argument] }));
}

module.exports = { gameHostile };
