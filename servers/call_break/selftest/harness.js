'use strict';
// The self-test's tools: the server as a child process read line by line, and a Socket.IO client
// that decodes the server's messages whichever form they come in.

const path = require('path');
const { spawn } = require('child_process');
const { io } = require('socket.io-client');

const SERVER = path.join(__dirname, '..', 'server.js');
const WAIT_MS = 8000;

// Every server step takes 1 ms; the client's own turns stay long unless a case shortens them.
const QUICK = ['--pace', 'fast', '--timer',
  'joinGap=1,roundTimer=1,bootGap=1,dealGap=1,botBid=1,bidGap=1,botThrow=1,throwGap=1,trickGap=1,collectGap=1,roundEndGap=1,nextRound=1,newGame=1'];

// Resolves with the first item of `list` (from `from` on) that matches, as new items arrive.
class Feed {
  constructor(what) {
    this.what = what;
    this.items = [];
    this.waiters = [];
  }

  push(item) {
    this.items.push(item);
    for (const waiter of this.waiters.slice()) waiter();
  }

  waitFor(match, { from = 0, ms = WAIT_MS, label = 'a match' } = {}) {
    return new Promise((resolve, reject) => {
      let index = from;
      const check = () => {
        for (; index < this.items.length; index += 1) {
          if (match(this.items[index])) {
            done();
            resolve(this.items[index]);
            return true;
          }
        }
        return false;
      };
      const timer = setTimeout(() => {
        done();
        reject(new Error(`no ${this.what} for ${label} within ${ms} ms`));
      }, ms);
      const done = () => {
        clearTimeout(timer);
        this.waiters = this.waiters.filter((waiter) => waiter !== check);
      };
      if (!check()) this.waiters.push(check);
    });
  }

  // True when nothing matching arrives within `ms`.
  async quiet(match, ms, from = this.items.length) {
    try {
      await this.waitFor(match, { from, ms });
      return false;
    } catch {
      return true;
    }
  }
}

class ServerProcess {
  static start(args = []) {
    return new Promise((resolve, reject) => {
      const server = new ServerProcess(args);
      server.lines.waitFor((l) => l.text.startsWith('LISTENING '), { ms: 10000, label: 'LISTENING' }).then((l) => {
        server.port = Number(l.text.slice(10));
        resolve(server);
      }, reject);
    });
  }

  constructor(args) {
    this.lines = new Feed('server line');
    this.child = spawn(process.execPath, [SERVER, '--port', '0', ...args], { stdio: ['pipe', 'pipe', 'inherit'] });
    let pending = '';
    this.child.stdout.on('data', (chunk) => {
      pending += chunk;
      let at;
      while ((at = pending.indexOf('\n')) >= 0) {
        const text = pending.slice(0, at);
        pending = pending.slice(at + 1);
        let json = null;
        try {
          json = text.startsWith('{') ? JSON.parse(text) : null;
        } catch {
          json = null;
        }
        this.lines.push({ text, json });
      }
    });
  }

  url() {
    return `http://127.0.0.1:${this.port}`;
  }

  mark() {
    return this.lines.items.length;
  }

  // Sends one stdin command and resolves with its answer line.
  async command(command) {
    const from = this.mark();
    this.child.stdin.write(`${JSON.stringify(command)}\n`);
    const line = await this.lines.waitFor((l) => l.json && 'ok' in l.json && l.json.cmd === command.cmd, { from, label: `the answer to ${command.cmd}` });
    return line.json;
  }

  waitLine(match, options) {
    return this.lines.waitFor((l) => l.json !== null && match(l.json), options).then((l) => l.json);
  }

  jsonLines(match = () => true) {
    return this.lines.items.filter((l) => l.json && match(l.json)).map((l) => l.json);
  }

  stop() {
    this.child.kill();
  }
}

function decode(argument) {
  return typeof argument === 'string' ? JSON.parse(argument) : argument;
}

class Client {
  // Reconnects quickly by itself, like the game client after a dropped transport.
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), {
      transports: ['websocket'],
      auth: { token },
      reconnectionDelay: 20,
      reconnectionDelayMax: 40,
      randomizationFactor: 0,
    });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    this.socket.on('connect_error', (error) => this.events.push({ name: 'connect_error', message: error.message, data: error.data }));
    this.socket.onAny((event, argument) => {
      const form = typeof argument.data;
      this.messages.push({ event, form, message: decode(argument.data) });
    });
  }

  // Sends a request the way the game client does and resolves with the decoded acknowledgement,
  // or null when none comes within `ms`. `onAnswer` sees the answer before any later message.
  request(name, data, ms = WAIT_MS, onAnswer = () => {}) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => resolve(null), ms);
      this.socket.emit(name, JSON.stringify({ data }), (answer) => {
        clearTimeout(timer);
        const result = { form: typeof answer, answer: decode(answer) };
        onAnswer(result.answer);
        resolve(result);
      });
    });
  }

  waitMessage(match, options) {
    return this.messages.waitFor((m) => match(m.message, m), options).then((m) => m.message);
  }

  mark() {
    return this.messages.items.length;
  }

  // The index just after `message`, to wait for what follows it.
  after(message) {
    return this.messages.items.findIndex((m) => m.message === message) + 1;
  }

  received(from = 0) {
    return this.messages.items.slice(from).map((m) => m.message);
  }

  close() {
    this.socket.close();
  }
}

// The sign-up record in the client's field order and JSON types.
function signUp(overrides = {}) {
  return {
    isAlredyPlaying: false,
    acessToken: 'self-test-token',
    minPlayer: '4',
    noOfPlayer: '4',
    lobbyId: 'lobby-1',
    isUseBot: true,
    entryFee: '10',
    moneyMode: 'cash',
    totalRound: 2,
    winningAmount: '36',
    userName: 'Tester',
    userId: 'user-1',
    profilePic: '',
    gameId: 'callbreak',
    isFTUE: false,
    fromBack: false,
    deviceId: 'device-1',
    isPlay: false,
    latitude: '0',
    longitude: '0',
    gameModeId: 'classic',
    ...overrides,
  };
}

async function withServer(args, body) {
  const server = await ServerProcess.start(args);
  const clients = [];
  try {
    await body(server, (options) => {
      const client = new Client(server, options);
      clients.push(client);
      return client;
    });
  } finally {
    for (const client of clients) client.close();
    server.stop();
  }
}

module.exports = { QUICK, ServerProcess, Client, signUp, withServer };
