'use strict';
// The scripted Dominoes game server: `node dominoes/server.js --port 0 [options]`.
// See docs/dominoes_server.md for the options, the stdin commands and the stdout lines.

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
