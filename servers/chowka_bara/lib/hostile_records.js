'use strict';
// The game's own bad records, fed to the whole table after the shared hostile table
// (common/hostile.js): each is a message the client must log and drop, or read without harm.
// They are made for the table at hand, so that seats and tokens are the live ones.

const records = require('./records');

function entry(name, message) {
  return { name, event: 'res', args: [typeof message === 'string' ? message : JSON.stringify(message)] };
}

function hostileRecords(table) {
  const own = table ? table.owner.seat : 1;
  const bot = table ? (table.seats.find((s) => s.isBot && s.seated) || table.owner).seat : 2;
  const move = (fields) => ({ en: 'MOVE', Data: { ...records.move({ seat: own, pawn: 1, from: 0, to: 2, moveNumber: 2, victim: null, kill: false }).Data, ...fields } });
  const dice = (arr, count, seat = bot) => ({ en: 'DICE_ANIMATION_STARTED', Data: { currentTurn: seat, diseNumberArr: arr, diseRolledCount: count, isExtraTurn: false, numberFour: false, numberEight: false } });
  const finished = table ? table.owner.pawns.find((p) => p.finished) : null;
  return [
    entry('name key En', { En: 'TURN_INFO', Data: { currentTurn: own } }),
    entry('no en', { Data: { currentTurn: own } }),
    entry('name of another game', { en: 'USER_TURN_STARTED', Data: {} }),
    entry('payload under data', { en: 'COLLECT_BOOT', data: { Message: 'read from data', bootValue: 77 } }),
    entry('text where an int belongs', { en: 'TURN_INFO', Data: { currentTurn: String(own), diseNumberArr: [0], diseRolledCount: 0 } }),
    entry('null where an int belongs', { en: 'TURN_INFO', Data: { currentTurn: null } }),
    entry('int out of range', { en: 'TURN_MISSED', Data: { seatIndex: 4294967296, timeOut: 1 } }),
    entry('diseRolledCount past its list', dice([3], 5)),
    entry('diseRolledCount of 0', dice([3], 0)),
    entry('unknown seat in MOVE', move({ seatIndex: 9 })),
    entry('unknown pawn in MOVE', move({ pawn: 7 })),
    entry('unknown victim in MOVE', move({ isKill: true, killSeatIndex: 3 === own ? 2 : 3, killPawnNumber: 9 })),
    entry('pawnPositionNew 0', move({ pawnPositionNew: 0 })),
    entry('pawnPositionNew 30', move({ pawnPositionNew: 30 })),
    entry('MOVE for a finished token', move({ pawn: finished ? finished.pawnNumber : 4, pawnPositionNew: 25 })),
    entry('unknown seat in DICE_ANIMATION_STARTED', dice([3], 1, 7)),
    entry('unknown seat in TURN_MISSED', { en: 'TURN_MISSED', Data: { seatIndex: 8, timeOut: 1 } }),
    entry('unknown seat in TURN_INFO', { en: 'TURN_INFO', Data: { currentTurn: 6, diseNumberArr: [0], diseRolledCount: 0 } }),
    entry('NEW_USER for a seat nobody shows', { en: 'NEW_USER', Data: { seatIndex: 9, userName: 'Ghost', userId: 'ghost', pawnsArray: [] } }),
    entry('LEAVE_TABLE for a seat nobody shows', { en: 'LEAVE_TABLE', Data: { seatIndex: 9, userId: 'ghost' } }),
  ];
}

// Throw values the cowries cannot show, for a bot's seat: logged or shown without a flip.
function oddThrows(table) {
  const bot = table ? (table.seats.find((s) => s.isBot && s.seated) || table.owner).seat : 2;
  return [0, 5, 9].map((v) => entry(`throw value ${v}`, { en: 'DICE_ANIMATION_STARTED', Data: { currentTurn: bot, diseNumberArr: [v], diseRolledCount: 1, isExtraTurn: false, numberFour: false, numberEight: false } }));
}

module.exports = { hostileRecords, oddThrows };
