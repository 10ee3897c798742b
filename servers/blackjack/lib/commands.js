'use strict';
// The stdin commands of the Blackjack server: the shared fault commands (common/control.js:
// heartbeat, signup, reject, drop, disconnect, emit, hostile, quit) and the game's own.

const control = require('../../common/control');
const records = require('./records');
const scenarios = require('./scenarios');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function liveTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

const COMMANDS = {
  ...control.faultCommands(),
  push(game, { message }) {
    if (!message || typeof message !== 'object' || typeof message.eventName !== 'string') {
      return { error: 'push needs "message" {"eventName": NAME, "data": {...}}' };
    }
    return needsClient(game) || (game.link.send(message), {});
  },
  scenario(game, { name }) {
    if (!scenarios.isScenario(name)) return { error: `scenario is one of ${scenarios.NAMES.join(', ')}` };
    game.chooseScenario(name);
    return { scenario: name };
  },
  rejoin: (game) => needsClient(game) || (game.pushRejoin() ? {} : { error: 'no table' }),
  alert: (game, { msg }) => needsClient(game) || (game.link.send(records.alertPopup(String(msg))), {}),
  error: (game, { msg }) => needsClient(game) || (game.link.send(records.errorPopup(String(msg))), {}),
  // A bot leaves the table (LEAVE_TABLE for its seat).
  botLeave(game, { seat }) {
    const problem = liveTable(game);
    if (problem) return problem;
    const bot = game.table.player(seat);
    if (!bot || !bot.isBot || !bot.seated || bot.left) return { error: `no bot at seat ${seat}` };
    game.table.leave(bot, false);
    return {};
  },
  // An emoji from the player at `seat`.
  emoji(game, { seat, emoji }) {
    const problem = liveTable(game) || needsClient(game);
    if (problem) return problem;
    const player = game.table.player(seat);
    if (!player || !player.seated) return { error: `nobody at seat ${seat}` };
    game.table.emoji(player, Number(emoji));
    return {};
  },
  // The table's pending step (a held countdown or gap) runs now.
  release(game) {
    const problem = liveTable(game);
    if (problem) return problem;
    return game.table.releasePhase() ? { phase: game.table.phase } : { error: 'no step pending' };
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
