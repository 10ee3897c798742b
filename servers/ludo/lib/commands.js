'use strict';
// The stdin commands: the shared fault commands (heartbeat, signup, reject, drop, disconnect,
// emit, hostile, quit) and the game's own.

const { faultCommands, needsClient } = require('../../common/control');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');
const records = require('./records');

const COMMANDS = {
  ...faultCommands(),
  // Any inner message {"en", "data"}, sent as the server sends its own.
  push(game, { message }) {
    if (!message || typeof message !== 'object' || typeof message.en !== 'string') return { error: 'push needs "message" {"en", "data"}' };
    return needsClient(game) || (game.send(message), {});
  },
  // A "commonPopup" SHOW_POPUP with `buttons` (0..3) buttons, without colours when `plain`.
  popup(game, { buttons, plain }) {
    return needsClient(game) || (game.send(records.commonPopup(Number(buttons) || 0, Boolean(plain))), {});
  },
  // Fires the table's pending timers of one kind (all without a kind) at once.
  release(game, { kind }) {
    if (!game.table) return { error: 'no table' };
    return { fired: game.table.release(kind) };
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
