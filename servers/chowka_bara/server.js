'use strict';
// The scripted Chowka Bara game server: `node chowka_bara/server.js --port 0 [options]`.
// See docs/chowka_bara_server.md for the options, the stdin commands, the stdout lines and the
// throw-list protocol.

const { runGameServer } = require('../common/game_process');
const { COMMANDS } = require('./lib/commands');
const { GameServer } = require('./lib/game_server');
const { parseOptions, USAGE } = require('./lib/options');

runGameServer({
  argv: process.argv.slice(2),
  parse: parseOptions,
  usage: USAGE,
  createGame: ({ config }) => new GameServer(config),
  commands: COMMANDS,
});
