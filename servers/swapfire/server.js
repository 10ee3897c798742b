'use strict';
// The scripted Swapfire game server: `node swapfire/server.js --port 0 [options]`.
// See docs/swapfire_server.md for the options, the stdin commands and the stdout lines.

const { runGameServer } = require('../common/game_process');
const { faultCommands } = require('../common/control');
const { GameServer } = require('./lib/game_server');
const { COMMANDS } = require('./lib/commands');
const { parseOptions, USAGE } = require('./lib/options');

runGameServer({
  argv: process.argv.slice(2),
  parse: parseOptions,
  usage: USAGE,
  createGame: (options) => new GameServer({ timers: options.config.timers, settings: options.config.settings }),
  commands: { ...faultCommands(), ...COMMANDS },
});
