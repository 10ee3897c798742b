'use strict';
// The scripted Swapfire server's own stdin commands, beside the shared fault commands.

const output = require('../../common/output');
const { needsClient } = require('../../common/control');
const { applyChanges } = require('../../common/settings');
const { TABLES, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');
const { isBoard } = require('./table');
const { BOT_TOOLS } = require('./tools');
const { hostileTools } = require('./hostile_tools');

const COMMANDS = {
  // Any message: {"message": {"en", "data"}} on the event `event` (default: its en), or a raw
  // `text` argument on `event`.
  push(game, { message, event, text }) {
    if (text !== undefined) {
      if (typeof event !== 'string') return { error: 'push with "text" needs "event"' };
      return needsClient(game) || (game.link.emitRaw(event, [text]), output.line({ event: 'sent', name: event, raw: true }), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, "data": ...} or "event" and "text"' };
    const name = event || (typeof message.en === 'string' ? message.en : undefined);
    if (typeof name !== 'string') return { error: 'push needs "event" when the message has no text "en"' };
    return needsClient(game) || (game.link.send(message, name), {});
  },
  // Timers of a kind wait (this table and the next ones) until released or fired.
  hold(game, { timer }) {
    game.heldKinds.add(String(timer));
    game.clock.hold(String(timer));
    return { held: timer };
  },
  release(game, { timer }) {
    game.heldKinds.delete(String(timer));
    game.clock.release(String(timer));
    return { released: timer };
  },
  // The earliest held timer of a kind runs at once; the kind stays held.
  fire(game, { timer }) {
    return game.clock.fire(String(timer)) ? { fired: 1 } : { error: `no ${timer} timer is pending` };
  },
  timers(game, changes) {
    const problems = applyChanges(game.lengths, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.lengths };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes, { choices: TABLES.choices });
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  // The table's board from now on, or without a table the next table's dealt board:
  // {"rows": 7 rows of 7 values 1 to 42}.
  board(game, { rows }) {
    if (!isBoard(rows)) return { error: 'board needs 7 rows of 7 values 1 to 42' };
    if (!game.table) {
      game.nextBoard = rows.map((row) => row.slice());
      return { next: game.nextBoard };
    }
    game.table.setBoard(rows);
    return { board: game.table.board };
  },
  // The players' points from now on: {"client": n, "bot": n} (either may be left out).
  points(game, changes) {
    if (!game.table) return { error: 'no table' };
    return game.table.setPoints(changes) ? { points: game.table.players.map((p) => p.points) }
      : { error: 'points needs whole numbers 0 or more' };
  },
  // The players' booster charge from now on: {"client": n, "bot": n} (either may be left out).
  charge(game, changes) {
    if (!game.table) return { error: 'no table' };
    return game.table.setCharge(changes) ? { charge: game.table.players.map((p) => p.charge) }
      : { error: 'charge needs whole numbers 0 or more' };
  },
  // The bot uses a tool now, with the checks of the client's requests: {"tool": one of BOT_TOOLS}
  // and for `hammer` the cell {"row", "column"} (else a random one).
  bot(game, { tool, row, column }) {
    if (!BOT_TOOLS.includes(tool)) return { error: `tool is one of ${BOT_TOOLS.join(', ')}` };
    if (!game.table) return { error: 'no table' };
    const cell = row === undefined && column === undefined ? null : { row, column };
    return game.table.botToolNow(tool, cell) ? { used: tool } : { error: `the bot may not use ${tool} now` };
  },
  // The tools' hostile answers for the table at hand: all, or {"name": one of them}.
  hostileTools(game, { name }) {
    if (!game.table) return { error: 'no table' };
    const all = hostileTools(game.table);
    const chosen = name === undefined ? all : all.filter((entry) => entry.name === name);
    if (chosen.length === 0) return { error: `name is one of ${all.map((entry) => entry.name).join(', ')}` };
    const missing = needsClient(game);
    if (missing) return missing;
    for (const entry of chosen) {
      game.send(entry.en, entry.data);
      output.line({ event: 'hostile', name: entry.name, on: entry.en });
    }
    return { sent: chosen.map((entry) => entry.name) };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
