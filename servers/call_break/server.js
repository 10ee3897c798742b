'use strict';
// The scripted Call Break game server: `node call_break/server.js --port 0 [options]`.
// See docs/call_break_server.md for the options, the stdin commands and the stdout lines.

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
  const { timers, settings } = options.config;
  const game = new GameServer({ timers, settings });
  if (options.heartbeat) game.heartbeat = options.heartbeat;
  if (options.signup) game.signUpMode = options.signup;

  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const io = new Server(httpServer, {
    path: '/socket.io/',
    serveClient: false,
    pingInterval: timers.pingInterval,
    pingTimeout: timers.pingTimeout,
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
