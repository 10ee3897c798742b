'use strict';
// The stdin commands of the Call Break server: the shared fault commands (common/control.js:
// heartbeat, signup, reject, drop, disconnect, emit, hostile, quit) and the game's own.

const control = require('../../common/control');
const records = require('./records');
const scenarios = require('./scenarios');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

// Each command returns an object to merge into the answer, or {error}.
const COMMANDS = {
  ...control.faultCommands(),
  push(game, { message, event }) {
    if (!message || typeof message !== 'object' || typeof (event || message.en) !== 'string') {
      return { error: 'push needs "message" {"en": NAME, ...} (and may name "event")' };
    }
    return needsClient(game) || (game.link.send(message, event || message.en), {});
  },
  scenario(game, { name, via }) {
    if (!scenarios.isScenario(name)) return { error: `scenario is one of ${scenarios.NAMES.join(', ')}` };
    if (via !== undefined) {
      const problems = applyChanges(game.settings, DEFAULT_SETTINGS, { via });
      if (problems.length) return { error: problems.join('; ') };
    }
    game.chooseScenario(name);
    return { scenario: name, via: game.settings.via };
  },
  rejoinPopup(game, { userId, token }) {
    return needsClient(game) || (game.offerOlderGame({ userId, token }), {});
  },
  rejoin: (game) => needsClient(game) || (game.pushRejoin() ? {} : { error: 'no table' }),
  popup(game, { type, ...fields }) {
    if (typeof type !== 'string') return { error: 'popup needs "type" (topToastPopup, toastPopup, commonPopup, scoreBoardPopup or any text)' };
    return needsClient(game) || (game.link.send(records.showPopup(type, fields)), {});
  },
  // The server sends the client away from its table: LEAVE_TABLE for its seat with "LEFT".
  kick(game) {
    if (!game.table || game.table.closed) return { error: 'no table' };
    game.table.clientLeave();
    game.table = null;
    return {};
  },
  away(game) {
    if (!game.table || !game.table.live()) return { error: 'no table' };
    game.table.markAway();
    return {};
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    if ('scenario' in changes) return { error: 'use the command "scenario"' };
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
