'use strict';
// The scripted Chess game server: `node chess/server.js --port 0 [options]`.
// See docs/chess_server.md for the options, the stdin commands and the stdout lines.

const http = require('http');
const { Server } = require('socket.io');
const output = require('./lib/output');
const control = require('./lib/control');
const { GameServer } = require('./lib/game_server');
const { createConfig, applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./lib/settings');

const USAGE = `usage: node chess/server.js [options]
  --port N                 listen on 127.0.0.1:N (0: a free port); prints "LISTENING <port>"
  --pace human|fast        every delay at its human length, or about 10 ms (the client's turns stay human)
  --demo                   human pace, a bot that plays legal moves, the client's timed-out turns played for it
  --timer NAME=MS[,...]    ${Object.keys(HUMAN_TIMERS).join(', ')}
  --set NAME=VALUE[,...]   ${Object.keys(DEFAULT_SETTINGS).join(', ')}
  --heartbeat MODE[:MS]    message | ack | event | slow:MS | silent
  --signup MODE[:MS]       answer | delay:MS | never | popup
  --help`;

function pairs(textValue) {
  const out = {};
  for (const item of String(textValue).split(',')) {
    const at = item.indexOf('=');
    if (at > 0) out[item.slice(0, at)] = item.slice(at + 1);
    else out[item] = undefined;
  }
  return out;
}

function parse(argv) {
  const options = { port: 0, pace: 'human', demo: false, help: false, steps: [] };
  for (let i = 0; i < argv.length; i += 1) {
    const name = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${name} needs a value`);
      i += 1;
      return argv[i];
    };
    if (name === '--help') options.help = true;
    else if (name === '--demo') options.demo = true;
    else if (name === '--port') options.port = Number(value());
    else if (name === '--pace') options.pace = value();
    else options.steps.push([name, value()]);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error('--port needs 0..65535');
  if (!['human', 'fast'].includes(options.pace)) throw new Error('--pace is human or fast');
  return options;
}

function main(argv) {
  let options;
  try {
    options = parse(argv);
  } catch (error) {
    process.stderr.write(`${error.message}\n${USAGE}\n`);
    process.exit(2);
  }
  if (options.help) {
    process.stdout.write(`${USAGE}\n`);
    return;
  }
  const { timers, settings } = createConfig({ pace: options.demo ? 'human' : options.pace });
  if (options.demo) Object.assign(settings, { autoPlay: true, colour: 'alternate', leaveMode: 'result' });
  const game = new GameServer({ timers, settings });
  for (const [name, given] of options.steps) {
    let problems = [];
    if (name === '--timer') problems = applyChanges(timers, HUMAN_TIMERS, pairs(given));
    else if (name === '--set') problems = applyChanges(settings, DEFAULT_SETTINGS, pairs(given));
    else if (name === '--heartbeat') {
      const [mode, ms] = given.split(':');
      game.heartbeat = { mode, ms: Number(ms) || 0 };
    } else if (name === '--signup') {
      const [mode, ms] = given.split(':');
      game.signUpMode = { mode, ms: Number(ms) || 0, count: -1 };
    } else problems = [`unknown option ${name}`];
    if (problems.length) {
      process.stderr.write(`${name} ${given}: ${problems.join('; ')}\n${USAGE}\n`);
      process.exit(2);
    }
  }

  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const io = new Server(httpServer, { path: '/socket.io/', serveClient: false, pingInterval: timers.pingInterval, pingTimeout: timers.pingTimeout });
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
