'use strict';
// One Bingo table of the scripted server: the client and a bot opponent, the client's board of 25
// numbers (five a column: B 1-15, I 16-30, N 31-45, G 46-60, O 61-75, cell = row * 5 + column),
// the start countdown, the balls called one after another and the result. Timers run on the
// game's Clock by kind; a kind may be held (its timers wait until released or fired).

const output = require('../../common/output');
const { seconds } = require('../../common/settings');

const LETTERS = ['B', 'I', 'N', 'G', 'O'];

function letterOf(n) {
  return LETTERS[Math.floor((n - 1) / 15)] || '';
}

function shuffled(list, rng) {
  const out = list.slice();
  for (let i = out.length - 1; i > 0; i -= 1) {
    const j = Math.floor(rng() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

function makeBoard(rng) {
  const columns = LETTERS.map((_, c) => shuffled(Array.from({ length: 15 }, (__, k) => c * 15 + k + 1), rng).slice(0, 5));
  const board = [];
  for (let r = 0; r < 5; r += 1) for (let c = 0; c < 5; c += 1) board.push(columns[c][r]);
  return board;
}

class Table {
  constructor({ id, client, clock, lengths, settings, rng, link }) {
    this.id = id;
    this.client = client;
    this.clock = clock;
    this.lengths = lengths;
    this.settings = settings;
    this.rng = rng;
    this.link = link;
    this.bot = { userId: 'bot-1', userName: 'Rival', userProfile: '', seatIndex: 1, isLeave: false };
    this.board = makeBoard(rng);
    this.calls = shuffled(Array.from({ length: 75 }, (_, k) => k + 1), rng).slice(0, settings.balls);
    this.called = [];
    this.daubed = new Set();
    this.score = 0;
    this.state = 'waiting';
    this.timers = new Set();
    this.held = new Map(); // kind -> [fn]
  }

  log(what, extra = {}) {
    output.line({ event: 'table', what, id: this.id, ...extra });
  }

  send(en, data) {
    this.link.send({ en, data });
  }

  after(kind, fn) {
    if (this.held.has(kind)) {
      this.held.get(kind).push(fn);
      return;
    }
    const id = this.clock.after(kind, () => {
      this.timers.delete(id);
      if (this.state !== 'closed') fn();
    });
    this.timers.add(id);
  }

  hold(kind) {
    if (!this.held.has(kind)) this.held.set(kind, []);
  }

  release(kind, { now = false } = {}) {
    const waiting = this.held.get(kind) || [];
    this.held.delete(kind);
    for (const fn of waiting) {
      if (now) fn();
      else this.after(kind, fn);
    }
    return waiting.length;
  }

  players() {
    const own = { userId: this.client.userId, userName: this.client.userName, userProfile: this.client.userProfile, seatIndex: 0, isLeave: false };
    return this.settings.opponent && this.state !== 'waiting' ? [own, this.bot] : [own];
  }

  joinTable() {
    this.send('JOIN_TABLE', {
      tableId: this.id, bootValue: 10, maxPlayers: 2, totalTime: this.settings.matchSeconds, gameStartAt: 0,
      playersArray: this.players(), board: this.board,
    });
  }

  start() {
    this.joinTable();
    if (!this.settings.opponent) return;
    this.after('joinGap', () => {
      this.state = 'seated';
      this.send('NEW_USER', this.bot);
      this.joinTable();
      this.after('startGap', () => this.gameStart());
    });
  }

  gameStart() {
    this.state = 'countdown';
    this.send('GAME_START', { timer: Math.ceil(seconds(this.lengths.countdown)) });
    this.after('countdown', () => {
      this.state = 'play';
      this.nextBall();
    });
  }

  nextBall() {
    if (this.called.length >= this.calls.length) {
      this.after('winGap', () => this.finish());
      return;
    }
    const ballNumber = this.calls[this.called.length];
    this.called.push(ballNumber);
    const total = seconds(this.lengths.ball);
    this.send('SEND_BALL', { ballNumber, ballType: letterOf(ballNumber), totalTime: total, remainingTime: total });
    this.after('ball', () => this.nextBall());
  }

  daub(number) {
    const valid = this.board.includes(number) && this.called.includes(number) && !this.daubed.has(number);
    if (valid) this.daubed.add(number);
    const addScore = valid ? 10 : 0;
    this.score += addScore;
    this.send('SELECT_BALL', {
      seatIndex: 0, selectedBall: number, addScore, removeScore: 0, daubType: valid ? 'PERFECT' : '', isSuperPower: false,
      isFillBarFull: false, typeOfSuperPower: '', superPowerFillBar: 0, isBingo: false,
    });
  }

  finish() {
    this.state = 'over';
    const own = { userId: this.client.userId, userName: this.client.userName, userProfile: this.client.userProfile, userScore: this.score, isWinner: true };
    const rival = { userId: this.bot.userId, userName: this.bot.userName, userProfile: '', userScore: 0, isWinner: false };
    this.send('WINNER_DECLARE', { WinningArray: [own, rival], isDraw: false, winAmount: 18, entryFee: 10 });
  }

  close() {
    this.state = 'closed';
    for (const id of this.timers) this.clock.cancel(id);
    this.timers.clear();
    this.held.clear();
  }

  summary() {
    return { id: this.id, state: this.state, board: this.board, called: this.called, score: this.score };
  }
}

module.exports = { Table, makeBoard, letterOf };
