'use strict';
// The scripted Call Break game server: `node call_break/server.js --port 0 [options]`.
// See docs/call_break_server.md for the options, the stdin commands and the stdout lines.

const { runGameServer } = require('../common/game_process');
const { COMMANDS } = require('./lib/commands');
const { Hall } = require('../common/hall');
const { GameServer } = require('./lib/game_server');
const { parseOptions, USAGE } = require('./lib/options');

runGameServer({
  argv: process.argv.slice(2),
  parse: parseOptions,
  usage: USAGE,
  createGame: ({ config }) => {
    if (config.settings.players !== 'each') return new GameServer(config);
    // Each player's table deals from a seed of its own; the delays are the same for all.
    return new Hall({
      createPlayer: (index) => new GameServer({ timers: config.timers, settings: { ...config.settings, seed: config.settings.seed + 1000 * index } }),
      playerOf: GameServer.playerOf,
    });
  },
  commands: COMMANDS,
});
