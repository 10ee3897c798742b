'use strict';
// The control channel: one JSON command a line on stdin, {"cmd": NAME, ...}, each answered by one
// stdout line {"ok": true|false, "cmd": NAME, ...}.

const readline = require('readline');
const output = require('./output');
const { SCENARIOS } = require('./game_server');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

function needsClient(game) {
  return game.link.connected ? null : { error: 'no client connected' };
}

function needsTable(game) {
  return game.table ? null : { error: 'no table' };
}

const COMMANDS = {
  // Any message: {"message": {"en", "data", "message"}} on the event `event` (default: its en),
  // or a raw `text` argument.
  push(game, { message, event, text }) {
    if (text !== undefined) {
      if (typeof event !== 'string') return { error: 'push with "text" needs "event"' };
      return needsClient(game) || (game.link.emitRaw(event, [text]), {});
    }
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} or "event" and "text"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs "event" when the message has no "en"' };
    return needsClient(game) || (game.link.emitRaw(name, [JSON.stringify(message)]), output.line({ event: 'sent', name, raw: true }), {});
  },
  emit(game, { event, args }) {
    if (typeof event !== 'string' || !Array.isArray(args)) return { error: 'emit needs "event" and "args" [...]' };
    return game.link.emitRaw(event, args) ? {} : { error: 'no client connected' };
  },
  // The next sign-up's table: main, or a prepared rejoin state.
  scenario(game, { name, left, total, earlier }) {
    if (!SCENARIOS.includes(name)) return { error: `scenario is one of ${SCENARIOS.join(', ')}` };
    game.scenario = { name, left, total, earlier };
    return { scenario: name };
  },
  heartbeat(game, { mode, ms }) {
    if (!['answer', 'slow', 'silent'].includes(mode)) return { error: 'heartbeat mode is answer, slow or silent' };
    game.heartbeat = { mode, ms: Number(ms) || 0 };
    return { mode };
  },
  drop(game) {
    if (!game.link.connected) return { error: 'no client connected' };
    game.link.socket.conn.close();
    return {};
  },
  disconnect(game) {
    if (!game.link.connected) return { error: 'no client connected' };
    game.link.socket.disconnect(true);
    return {};
  },
  hold: (game, { timer }) => (game.timers.hold(String(timer)), { held: timer }),
  release: (game, { timer }) => (game.timers.release(String(timer)), { released: timer }),
  fire: (game, { timer }) => (game.timers.fire(String(timer)) ? {} : { error: `no ${timer} timer is pending` }),
  // A bot claims the pattern now.
  botClaim(game, { type }) {
    return needsTable(game) || (game.table.botClaim(type) ? {} : { error: `no open pattern ${type} or no bot` });
  },
  // The game ends now with WINNING.
  finish: (game) => needsTable(game) || (game.table.finish(), {}),
  rejoin: (game, { earlier }) => needsTable(game) || (game.table.rejoin(earlier === undefined ? 4 : earlier), {}),
  timers(game, changes) {
    const problems = applyChanges(game.lengths, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.lengths };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
  quit() {
    setImmediate(() => process.exit(0));
    return {};
  },
};

function run(game, textLine) {
  let command;
  try {
    command = JSON.parse(textLine);
  } catch (error) {
    output.line({ ok: false, error: `not JSON: ${error.message}` });
    return;
  }
  const { cmd, ...fields } = command && typeof command === 'object' ? command : {};
  const handler = typeof cmd === 'string' && Object.prototype.hasOwnProperty.call(COMMANDS, cmd) ? COMMANDS[cmd] : null;
  if (!handler) {
    output.line({ ok: false, cmd: cmd === undefined ? null : cmd, error: `commands: ${Object.keys(COMMANDS).join(', ')}` });
    return;
  }
  let result;
  try {
    result = handler(game, fields) || {};
  } catch (failure) {
    result = { error: failure.message };
  }
  const { error, ...answer } = result;
  output.line(error ? { ok: false, cmd, error } : { ok: true, cmd, ...answer });
}

function listen(stream, game) {
  const lines = readline.createInterface({ input: stream, terminal: false });
  lines.on('line', (textLine) => {
    if (textLine.trim() !== '') run(game, textLine);
  });
}

module.exports = { run, listen, COMMANDS };
