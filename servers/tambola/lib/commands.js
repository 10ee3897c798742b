'use strict';
// The scripted Tambola server's own stdin commands, beside the shared fault commands.

const output = require('../../common/output');
const { needsClient } = require('../../common/control');
const { applyChanges } = require('../../common/settings');
const { TABLES, HUMAN_TIMERS, DEFAULT_SETTINGS, SCENARIOS } = require('./settings');

function needsTable(game) {
  return game.table ? null : { error: 'no table' };
}

const COMMANDS = {
  // Any message: {"message": {"en", "data", "message"}} on the event `event` (default: its en),
  // or a raw `text` argument on `event`.
  push(game, { message, event, text }) {
    if (text !== undefined) {
      if (typeof event !== 'string') return { error: 'push with "text" needs "event"' };
      return needsClient(game) || (game.link.emitRaw(event, [text]), output.line({ event: 'sent', name: event, raw: true }), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} or "event" and "text"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs "event" when the message has no "en"' };
    return needsClient(game) || (game.link.send(message, name), {});
  },
  // The next sign-up's table: main, or a prepared rejoin state.
  scenario(game, { name, left, total, earlier }) {
    if (!SCENARIOS.includes(name)) return { error: `scenario is one of ${SCENARIOS.join(', ')}` };
    game.scenario = { name, left, total, earlier };
    return { scenario: name };
  },
  // Timers of a kind wait until fired or released.
  hold: (game, { timer }) => (game.clock.hold(String(timer)), { held: timer }),
  release: (game, { timer }) => (game.clock.release(String(timer)), { released: timer }),
  fire: (game, { timer }) => (game.clock.fire(String(timer)) ? {} : { error: `no ${timer} timer is pending` }),
  // A bot claims the pattern now.
  botClaim(game, { type }) {
    return needsTable(game) || (game.table.botClaim(type) ? {} : { error: `no open pattern ${type} or no bot` });
  },
  finish: (game) => needsTable(game) || (game.table.finish(), {}),
  rejoin: (game, { earlier }) => needsTable(game) || (game.table.rejoin(earlier === undefined ? 4 : earlier), {}),
  timers(game, changes) {
    const problems = applyChanges(game.lengths, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.lengths };
  },
  // The running table takes the changes too (its claims, bots' claims, ...).
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes, { choices: TABLES.choices });
    if (problems.length) return { error: problems.join('; ') };
    if (game.table) applyChanges(game.table.settings, DEFAULT_SETTINGS, changes, { choices: TABLES.choices });
    return { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
