'use strict';
// The stdin control loop: one JSON command a line, {"cmd": NAME, ...fields}, each answered by one
// stdout line {"ok": true|false, "cmd": NAME, ...}. A command is a function (game, fields) that
// returns an object merged into the answer, or {error} to refuse; a throw is a refusal too.
//
// `faultCommands` are the commands every server has; a game adds its own to them:
//   control.listen(process.stdin, game, { ...control.faultCommands(), scenario(game, f) {...} });
// They expect `game.faults` (faults.js) and `game.link` (link.js), and `game.hostile` (the game's
// hostile table, hostile.js) for "hostile".

const readline = require('readline');
const output = require('./output');
const modes = require('./modes');

function needsClient(game) {
  return game.link.connected ? null : { error: 'no client connected' };
}

// A fault mode read by `reader` from the command's fields into `game.faults[property]`.
function modeCommand(reader, property) {
  return (game, fields) => {
    const { value, error } = reader(fields);
    if (error) return { error };
    game.faults[property] = value;
    return { mode: value };
  };
}

function faultCommands() {
  return {
    heartbeat: modeCommand(modes.heartbeatMode, 'heartbeatMode'),
    signup: modeCommand(modes.signUpMode, 'signUpMode'),
    reject: modeCommand(modes.rejection, 'rejection'),
    drop: (game) => (game.link.dropTransport() ? {} : { error: 'no client connected' }),
    disconnect: (game) => (game.link.disconnectClient() ? {} : { error: 'no client connected' }),
    emit(game, { event, args }) {
      if (typeof event !== 'string' || !Array.isArray(args)) return { error: 'emit needs "event" and "args" [...]' };
      return game.link.emitRaw(event, args) ? {} : { error: 'no client connected' };
    },
    // Sends the hostile message of that name, or every one in the table's order but those named
    // in `skip`.
    hostile(game, { name, skip = [] }) {
      const table = game.hostile || [];
      if (!Array.isArray(skip)) return { error: 'skip is a list of names' };
      const chosen = name === undefined ? table.filter((entry) => !skip.includes(entry.name)) : table.filter((entry) => entry.name === name);
      if (chosen.length === 0) return { error: `hostile is one of ${table.map((entry) => entry.name).join(', ')}` };
      const missing = needsClient(game);
      if (missing) return missing;
      for (const entry of chosen) {
        game.link.emitRaw(entry.event, entry.args);
        output.line({ event: 'hostile', name: entry.name, on: entry.event });
      }
      return { sent: chosen.map((entry) => entry.name) };
    },
    quit() {
      setImmediate(() => process.exit(0));
      return {};
    },
  };
}

function run(game, commands, textLine) {
  let command;
  try {
    command = JSON.parse(textLine);
  } catch (error) {
    output.line({ ok: false, error: `not JSON: ${error.message}` });
    return;
  }
  const { cmd, ...fields } = command && typeof command === 'object' ? command : {};
  const handler = typeof cmd === 'string' && Object.prototype.hasOwnProperty.call(commands, cmd) ? commands[cmd] : null;
  if (!handler) {
    output.line({ ok: false, cmd: cmd === undefined ? null : cmd, error: `commands: ${Object.keys(commands).join(', ')}` });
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

// Reads commands from `stream` until it ends; the end of the stream does not stop the server.
function listen(stream, game, commands) {
  const lines = readline.createInterface({ input: stream, terminal: false });
  lines.on('line', (textLine) => {
    if (textLine.trim() !== '') run(game, commands, textLine);
  });
}

module.exports = { run, listen, faultCommands, needsClient };
