'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the Solitaire table's.

const control = require('../../common/control');
const records = require('./records');
const hostileBoard = require('./hostile_board');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function needsTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

function sendIt(game, message, event) {
  return needsClient(game) || (game.link.send(message, event || message.EVENT), {});
}

const POPUP_EVENTS = ['SHOW_POPUP_SOCKET_EVENT', 'POPUP_ROOM_EVENT', 'ALERT_POPUP'];

const COMMANDS = {
  ...control.faultCommands(),
  // Any message (on its "EVENT" or the event named).
  push(game, { message, event }) {
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"EVENT": NAME, "data": ...} and may name "event"' };
    const name = event || message.EVENT;
    if (typeof name !== 'string') return { error: 'push needs an event name ("event" or the message\'s "EVENT")' };
    return sendIt(game, message, name);
  },
  // The next `count` sign-ups are answered by an ALERT_POPUP instead.
  signupAlert(game, { count = 1 }) {
    game.alertSignUps = Number(count) || 0;
    return { count: game.alertSignUps };
  },
  // Heartbeat replies are kept until released.
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  // The table's snapshot now, with any member changed (tableState, undoCard, autoPlayButton, ...);
  // `opponentQuit` marks the opponent "QUIT".
  rejoin(game, { opponentQuit = false, ...overrides }) {
    const problem = needsClient(game) || needsTable(game);
    if (problem) return problem;
    game.table.opponent.quit = Boolean(opponentQuit);
    return sendIt(game, records.rejoin(game.table, overrides));
  },
  seat: (game) => needsTable(game) || (game.table.seatOpponent() ? {} : { error: 'the table is not waiting' }),
  // The match clock ends now.
  finish: (game) => needsTable(game) || (game.table.timeUp() ? {} : { error: 'the match is not running' }),
  // A server popup of one of the three kinds.
  popup(game, { kind = 'SHOW_POPUP_SOCKET_EVENT', ...fields }) {
    if (!POPUP_EVENTS.includes(kind)) return { error: `kind is one of ${POPUP_EVENTS.join(', ')}` };
    return sendIt(game, records.popup(kind, fields));
  },
  // LEAVE_TABLE_RESPONSE for the client ("own"), the opponent, or any id.
  leave(game, { who = 'own', userId }) {
    const id = userId !== undefined ? userId : who === 'own' ? (game.user ? game.user.userId : '') : 'bot-meera';
    return sendIt(game, records.message('LEAVE_TABLE_RESPONSE', { userId: id, message: 'left the table' }));
  },
  // Timers of a kind wait until released (`hold` false) or the earliest of them is fired.
  hold(game, { kind, hold = true }) {
    const problem = needsTable(game);
    if (problem) return problem;
    if (!Object.prototype.hasOwnProperty.call(HUMAN_TIMERS, kind)) return { error: `kind is one of ${Object.keys(HUMAN_TIMERS).join(', ')}` };
    if (hold) game.table.clock.hold(kind);
    else game.table.clock.release(kind);
    return { kind, hold: Boolean(hold) };
  },
  // Board messages that name nothing, overflow the board or hold the wrong types (hostile_board.js):
  // the case named, or every one in order.
  hostileBoard(game, { name }) {
    const all = hostileBoard.cases(game.table);
    const chosen = name === undefined ? Object.keys(all) : [name];
    if (chosen.some((n) => !all[n])) return { error: `name is one of ${Object.keys(all).join(', ')}` };
    const missing = needsClient(game);
    if (missing) return missing;
    for (const n of chosen) for (const m of all[n]) game.link.send(m);
    return { sent: chosen };
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
