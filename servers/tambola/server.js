'use strict';
// The scripted Tambola game server: `node tambola/server.js --port 0 [options]`.
// See docs/tambola_server.md for the options, the stdin commands and the stdout lines.

const http = require('http');
const { Server } = require('socket.io');
const output = require('./lib/output');
const control = require('./lib/control');
const { GameServer } = require('./lib/game_server');
const { parseOptions, USAGE } = require('./lib/options');

function main(argv) {
  let options;
  try {
    options = parseOptions(argv);
  } catch (error) {
    process.stderr.write(`${error.message}\n${USAGE}\n`);
    process.exit(2);
  }
  if (options.help) {
    process.stdout.write(`${USAGE}\n`);
    return;
  }
  const game = new GameServer({ timers: options.timers, settings: options.settings, scenario: options.scenario });
  if (options.heartbeat) {
    const [mode, ms] = options.heartbeat.split(':');
    game.heartbeat = { mode, ms: Number(ms) || 0 };
  }
  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const io = new Server(httpServer, {
    path: '/socket.io/',
    serveClient: false,
    pingInterval: options.timers.pingInterval,
    pingTimeout: options.timers.pingTimeout,
  });
  game.attach(io);
  httpServer.on('error', (error) => {
    output.line({ event: 'error', message: error.message });
    process.exit(1);
  });
  httpServer.listen(options.port, '127.0.0.1', () => {
    output.listening(httpServer.address().port);
    control.listen(process.stdin, game);
  });
}

main(process.argv.slice(2));
