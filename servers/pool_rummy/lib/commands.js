'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the Pool Rummy table's.

const control = require('../../common/control');
const records = require('./records');
const { popup } = require('./game_server');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function needsTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

const COMMANDS = {
  ...control.faultCommands(),
  // Any message (on its "en" or the event named).
  push(game, { message, event }) {
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} and may name "event"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs an event name ("event" or the message\'s "en")' };
    return needsClient(game) || (game.link.send(message, name), {});
  },
  // SHOW_POP of a type (member name or digits) with the dialog's parts given.
  popup(game, fields) {
    return needsClient(game) || (game.link.send(popup(fields || {})), {});
  },
  // RESUFFAL_CARD now: the closed deck made anew from the open deck under its top.
  reshuffle(game) {
    const t = game.table;
    if (!t || !t.live()) return { error: 'no table' };
    t.closedDeck.push(...t.open.splice(0, Math.max(0, t.open.length - 1)));
    t.send('RESUFFAL_CARD', { closedDeck: [], opendDeck: t.open.slice(-2) });
    return { open: t.open.length, closed: t.closedDeck.length };
  },
  // The next `count` sign-ups are answered by a server popup instead.
  signupPopup(game, { count = 1 }) {
    game.popupSignUps = Number(count) || 0;
    return { count: game.popupSignUps };
  },
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  // The held answers of hand requests go out now.
  release: (game) => needsTable(game) || { released: game.table.releaseAnswers() },
  // The road again after a `pauseAt` state.
  resume: (game) => needsTable(game) || { resumed: game.table.resume() },
  // REJOIN_TABLE snapshots with bad parts: a state no member names, wrong types deep inside.
  hostileRejoin: (game) => needsClient(game) || { sent: game.sendHostileRejoins() },
  start: (game) => needsTable(game) || (game.table.release() ? {} : { error: 'the table is not waiting' }),
  // LEAVE_TABLE for the client's own seat.
  leave: (game) => needsClient(game) || needsTable(game) || (game.table.ownLeave(), {}),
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

module.exports = { COMMANDS, records };
