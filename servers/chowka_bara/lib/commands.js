'use strict';
// The stdin commands of the Chowka Bara server: the shared fault commands (common/control.js:
// heartbeat, signup, reject, drop, disconnect, emit, hostile, quit) and the game's own.

const control = require('../../common/control');
const records = require('./records');
const scenarios = require('./scenarios');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

const COMMANDS = {
  ...control.faultCommands(),
  push(game, { message }) {
    if (!message || typeof message !== 'object' || typeof message.en !== 'string') return { error: 'push needs "message" {"en": NAME, "Data": {...}}' };
    return needsClient(game) || (game.link.send(message), {});
  },
  scenario(game, { name }) {
    if (!scenarios.isScenario(name)) return { error: `scenario is one of ${scenarios.NAMES.join(', ')}` };
    game.settings.scenario = name;
    game.endTable(`scenario ${name} chosen`);
    return { scenario: name };
  },
  // A seat leaves the table: LEAVE_TABLE for it to the client.
  leave(game, { seat }) {
    if (!game.table) return { error: 'no table' };
    const problem = game.table.leave(Number(seat));
    return problem ? { error: problem } : {};
  },
  alert(game, { seat, message, throw: throwOut = false }) {
    if (typeof message !== 'string') return { error: 'alert needs "message" (and may name "seat" and "throw")' };
    const at = seat === undefined && game.table ? game.table.owner.seat : Number(seat);
    return needsClient(game) || (game.link.send(records.alert(at, message, throwOut === true)), {});
  },
  rejoin: (game) => needsClient(game) || (game.table ? (game.sendRejoin(game.table), {}) : { error: 'no table' }),
  // Runs every pending timer of a kind now: a test holds a timer with a long value, then fires it.
  fire(game, { kind }) {
    if (!game.table) return { error: 'no table' };
    if (!(kind in HUMAN_TIMERS)) return { error: `kind is one of ${Object.keys(HUMAN_TIMERS).join(', ')}` };
    return { fired: game.table.fire(kind) };
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    if ('scenario' in changes) return { error: 'use the command "scenario"' };
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    if (!problems.length && game.table && 'throws' in changes) {
      game.table.scripted = String(changes.throws).split(',').filter((v) => v.trim() !== '').map(Number);
      game.settings.throws = '';
    }
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
