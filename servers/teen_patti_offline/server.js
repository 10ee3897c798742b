'use strict';
// The scripted server of the single-device Teen Patti table: `node teen_patti_offline/server.js
// --port 0 [options]`. It answers the sign-up and the heartbeat; the table plays on the device.
// See docs/teen_patti_offline_server.md for the options, the stdin commands and the stdout lines.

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
