'use strict';
// A server process for one case and a client connected to it, with waits on what either side saw.

const { spawn } = require('child_process');
const path = require('path');
const readline = require('readline');
const { io } = require('socket.io-client');

const SERVER = path.join(__dirname, '..', 'server.js');
const NAMES = ['SIGN_UP', 'JOIN_TABLE', 'GAME_START', 'NO_PLAYER', 'RANDOM_BALL', 'SELECT_TABLE', 'LEAVE_TABLE', 'USERLIST',
  'PATTERN', 'PLAYERLIST', 'SELECT_NUMBER', 'WINNING', 'RE_JOIN', 'ERROR_TICKET', 'LAST_GAME', 'CLAIM_TOUCH', 'CLAIM_COUNT',
  'WINORLOSS', 'HB', 'ERROR_POPUP'];

class Case {
  static async start(args = []) {
    const c = new Case();
    c.proc = spawn(process.execPath, [SERVER, '--port', '0', ...args], { stdio: ['pipe', 'pipe', 'inherit'] });
    c.lines = [];
    c.port = await new Promise((resolve, reject) => {
      const rl = readline.createInterface({ input: c.proc.stdout });
      rl.on('line', (line) => {
        const m = /^LISTENING (\d+)$/.exec(line);
        if (m) resolve(Number(m[1]));
        else c.lines.push(JSON.parse(line));
      });
      c.proc.on('exit', (code) => reject(new Error(`server exited ${code}`)));
    });
    return c;
  }

  connect(auth = { token: 'selftest-token' }) {
    this.messages = [];
    this.socket = io(`http://127.0.0.1:${this.port}`, { transports: ['websocket'], auth, reconnection: false });
    for (const name of NAMES) {
      this.socket.on(name, (text) => this.messages.push({ event: name, ...JSON.parse(text) }));
    }
    return new Promise((resolve) => this.socket.on('connect', resolve));
  }

  send(name, data) {
    this.socket.emit(name, JSON.stringify({ data }));
  }

  signUp(overrides = {}) {
    this.send('SIGN_UP', { userId: 'user-1', userName: 'Asha', userProfile: '', entryFee: 10.0, ticket: '3', token: 'selftest-token',
      lobbyId: 'lobby', gameId: 'game', isFTUE: false, projectType: '', gameModeId: '', ...overrides });
  }

  command(cmd) {
    this.proc.stdin.write(JSON.stringify(cmd) + '\n');
    return this.waitLine((l) => l.cmd === cmd.cmd && 'ok' in l);
  }

  async waitFor(predicate, what, ms = 8000) {
    const until = Date.now() + ms;
    for (;;) {
      const found = this.messages.find(predicate);
      if (found) return found;
      if (Date.now() > until) throw new Error(`no message ${what}`);
      await new Promise((r) => setTimeout(r, 5));
    }
  }

  message(en, ms) {
    return this.waitFor((m) => m.en === en, en, ms);
  }

  all(en) {
    return this.messages.filter((m) => m.en === en);
  }

  async waitLine(predicate, ms = 8000) {
    const until = Date.now() + ms;
    for (;;) {
      const found = this.lines.find(predicate);
      if (found) return found;
      if (Date.now() > until) throw new Error('no such server line');
      await new Promise((r) => setTimeout(r, 5));
    }
  }

  clear() {
    this.messages.length = 0;
  }

  stop() {
    if (this.socket) this.socket.close();
    this.proc.kill();
  }
}

async function withCase(args, run) {
  const c = await Case.start(args);
  try {
    await run(c);
  } finally {
    c.stop();
  }
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

module.exports = { Case, withCase, check };
