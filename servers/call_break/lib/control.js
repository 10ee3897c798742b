'use strict';
// The control channel: one JSON command a line on stdin, {"cmd": NAME, ...}, each answered by one
// stdout line {"ok": true|false, "cmd": NAME, ...}.

const readline = require('readline');
const output = require('./output');
const records = require('./records');
const scenarios = require('./scenarios');
const modes = require('./modes');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

function needsClient(game) {
  return game.link.connected ? null : { error: 'no client connected' };
}

// A fault mode read by `reader` from the command's fields into the game's `property`.
function modeCommand(reader, property) {
  return (game, fields) => {
    const { value, error } = reader(fields);
    if (error) return { error };
    game[property] = value;
    return { mode: value };
  };
}

// Each command returns an object to merge into the answer, or {error}.
const COMMANDS = {
  push(game, { message, event }) {
    if (!message || typeof message !== 'object' || typeof (event || message.en) !== 'string') {
      return { error: 'push needs "message" {"en": NAME, ...} (and may name "event")' };
    }
    return needsClient(game) || (game.link.send(message, event || message.en), {});
  },
  emit(game, { event, args }) {
    if (typeof event !== 'string' || !Array.isArray(args)) return { error: 'emit needs "event" and "args" [...]' };
    return game.link.emitRaw(event, args) ? {} : { error: 'no client connected' };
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
  heartbeat: modeCommand(modes.heartbeatMode, 'heartbeat'),
  signup: modeCommand(modes.signUpMode, 'signUpMode'),
  reject: modeCommand(modes.rejection, 'rejection'),
  drop: (game) => (game.dropTransport() ? {} : { error: 'no client connected' }),
  disconnect: (game) => (game.disconnectClient() ? {} : { error: 'no client connected' }),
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
