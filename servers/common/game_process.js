'use strict';
// The process of a scripted game server: the command line, the Socket.IO server on 127.0.0.1 with
// the game's path and Engine.IO ping timers, the "LISTENING <port>" line once it listens, and the
// stdin control loop. A game's server.js is then
//
//   runGameServer({
//     argv: process.argv.slice(2),
//     parse: (argv) => parseOptions(argv, TABLES),   // throws on a bad option (options.js)
//     usage: USAGE,
//     createGame: (options) => new GameServer(options),  // has attach(io), faults, link
//     commands: { ...faultCommands(), ...GAME_COMMANDS },
//   });
//
// Rules:
// - A bad option prints its problem and the usage on stderr and exits 2; --help prints the usage.
// - `options.heartbeat` and `options.signup` (when given) become the game's starting fault modes.
// - The HTTP server answers 404 to anything that is not Socket.IO, unless the game has
//   `httpRequest(req, res)` and it returns true (it answered: a game's own endpoint, such as the
//   reachability probe's ping URL); a listening error prints
//   {"event":"error","message"} and exits 1.
// - The end of stdin does not stop the server: it runs until it is killed or told "quit".

const http = require('http');
const { Server } = require('socket.io');
const output = require('./output');
const control = require('./control');

function runGameServer({ argv, parse, usage, createGame, commands, path = '/socket.io/' }) {
  let options;
  try {
    options = parse(argv);
  } catch (error) {
    process.stderr.write(`${error.message}\n${usage}\n`);
    process.exit(2);
  }
  if (options.help) {
    process.stdout.write(`${usage}\n`);
    return null;
  }
  const game = createGame(options);
  if (options.heartbeat) game.faults.heartbeatMode = options.heartbeat;
  if (options.signup) game.faults.signUpMode = options.signup;

  const httpServer = http.createServer((req, res) => {
    if (typeof game.httpRequest === 'function' && game.httpRequest(req, res)) return;
    res.writeHead(404);
    res.end();
  });
  const { timers } = options.config;
  const io = new Server(httpServer, {
    path,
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
    control.listen(process.stdin, game, commands);
  });
  return game;
}

module.exports = { runGameServer };
