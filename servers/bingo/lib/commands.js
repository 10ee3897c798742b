'use strict';
// The scripted Bingo server's own stdin commands, beside the shared fault commands.

const output = require('../../common/output');
const { needsClient } = require('../../common/control');
const { applyChanges } = require('../../common/settings');
const { TABLES, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const COMMANDS = {
  // Any message: {"message": {"en", "data"}} on the event `event` (default: its en), or a raw
  // `text` argument on `event`.
  push(game, { message, event, text }) {
    if (text !== undefined) {
      if (typeof event !== 'string') return { error: 'push with "text" needs "event"' };
      return needsClient(game) || (game.link.emitRaw(event, [text]), output.line({ event: 'sent', name: event, raw: true }), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, "data": ...} or "event" and "text"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs "event" when the message has no "en"' };
    return needsClient(game) || (game.link.send(message, name), {});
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
  // The next snapshot gets `with` merged in (objects key by key): a test's prepared rejoin state.
  rejoin(game, { with: patch }) {
    game.rejoinPatch = patch && typeof patch === 'object' ? patch : {};
    return { rejoin: true };
  },
  // A power granted at once (its icon held), as a full bar would.
  grant(game, { power }) {
    if (!game.table) return { error: 'no table' };
    game.table.powers.push(String(power));
    return { powers: game.table.powers };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
