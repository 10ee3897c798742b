'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the online Teen Patti server's.

const control = require('../../common/control');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');
const { message } = require('./game_server');

const { needsClient } = control;

const COMMANDS = {
  ...control.faultCommands(),
  // One message: {"cmd":"push","event":NAME,"body":{...}} (the body's JSON text is the argument).
  push(game, { event, body = {} }) {
    if (typeof event !== 'string') return { error: 'push needs "event" and may give "body" {...}' };
    return needsClient(game) || (game.link.send(message(event, body && typeof body === 'object' ? body : {})), {});
  },
  // Heartbeat answers are kept until released.
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ connected: game.link.connected, tables: game.tableCount, user: game.user }),
};

module.exports = { COMMANDS };
