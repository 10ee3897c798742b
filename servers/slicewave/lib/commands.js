'use strict';
// The scripted Slicewave server's own stdin commands, beside the shared fault commands.

const output = require('../../common/output');
const { needsClient } = require('../../common/control');
const { applyChanges } = require('../../common/settings');
const { TABLES, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const COMMANDS = {
  // Any message {"EVENT", "data", ...} on "res" as its JSON text, or a raw `text` argument on
  // `event` (default "res").
  push(game, { message, event, text }) {
    if (text !== undefined) {
      const on = typeof event === 'string' ? event : 'res';
      return needsClient(game) || (game.link.emitRaw(on, [text]), output.line({ event: 'sent', name: on, raw: true }), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"EVENT": NAME, "data": ...} or "text"' };
    return needsClient(game) || (game.send(message.EVENT, message.data, { raw: message }), {});
  },
  // Timers of a kind wait (this table and the next ones) until released or fired.
  hold(game, { timer }) {
    game.heldKinds.add(String(timer));
    if (game.table) game.table.hold(String(timer));
    return { held: timer };
  },
  release(game, { timer }) {
    game.heldKinds.delete(String(timer));
    return { released: game.table ? game.table.release(String(timer)) : 0 };
  },
  // The held timers of a kind run at once; the kind stays held.
  fire(game, { timer }) {
    const n = game.table ? game.table.fire(String(timer)) : 0;
    return n ? { fired: n } : { error: `no ${timer} timer is held` };
  },
  timers(game, changes) {
    const problems = applyChanges(game.lengths, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.lengths };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes, { choices: TABLES.choices });
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
