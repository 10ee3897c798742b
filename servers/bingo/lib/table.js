'use strict';
// One Bingo table of the scripted server: the client and a bot opponent, the client's board of 25
// numbers (five a column: B 1-15, I 16-30, N 31-45, G 46-60, O 61-75, cell = row * 5 + column),
// the start countdown, the balls called one after another, the daubs judged and graded by the
// ball's age (the ball in play PERFECT, the one before GOOD, older CORRECT; a wrong daub 0), the
// claims judged on the lines, the bot's points, the time over, the score board and the result.
// Timers run on the game's Clock by kind; a kind may be held (its timers wait until released or
// fired).

const output = require('../../common/output');
const { seconds } = require('../../common/settings');
const { LINES, openLines } = require('./lines');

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
    this.daubed = new Set(); // numbers
    this.covered = new Set(); // cells
    this.claimed = new Set(); // line indices
    this.locked = false;
    this.score = 0;
    this.botScore = 0;
    this.tally = { PERFECT: [0, 0], GOOD: [0, 0], CORRECT: [0, 0], BINGO: [0, 0], WRONG: [0, 0] };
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

  // Runs the waiting timers of a held kind now; the kind stays held for the timers they arm.
  fire(kind) {
    const waiting = this.held.get(kind) || [];
    this.held.set(kind, []);
    for (const fn of waiting) fn();
    return waiting.length;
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
    this.locked = false;
    const total = seconds(this.lengths.ball);
    this.send('SEND_BALL', { ballNumber, ballType: letterOf(ballNumber), totalTime: total, remainingTime: total });
    if (this.settings.botPoints > 0) {
      this.botScore += this.settings.botPoints;
      this.usersScore();
    }
    this.after('ball', () => this.nextBall());
  }

  usersScore() {
    const own = { userScore: this.score, userId: this.client.userId, seatIndex: 0 };
    const rival = { userScore: this.botScore, userId: this.bot.userId, seatIndex: 1 };
    this.send('USERS_SCORE', { allUserScore: [own, rival] });
  }

  grade(number) {
    const age = this.called.length - 1 - this.called.lastIndexOf(number);
    if (age <= 0) return ['PERFECT', 30];
    if (age === 1) return ['GOOD', 20];
    return ['CORRECT', 10];
  }

  daub(number) {
    const valid = this.state === 'play' && this.board.includes(number) && this.called.includes(number) && !this.daubed.has(number);
    let daubType = 'OOPS';
    let addScore = 0;
    if (valid) {
      this.daubed.add(number);
      this.covered.add(this.board.indexOf(number));
      [daubType, addScore] = this.grade(number);
    }
    const kind = valid ? daubType : 'WRONG';
    this.tally[kind][0] += 1;
    this.tally[kind][1] += addScore;
    this.score += addScore;
    this.send('SELECT_BALL', {
      seatIndex: 0, selectedBall: number, addScore, removeScore: 0, daubType, isSuperPower: false,
      isFillBarFull: false, typeOfSuperPower: '', superPowerFillBar: 0, isBingo: openLines(this.covered, this.claimed).length > 0,
    });
    this.usersScore();
  }

  claim() {
    if (this.state !== 'play' || this.locked) return;
    const lines = openLines(this.covered, this.claimed);
    const cells = [];
    for (const i of lines) {
      this.claimed.add(i);
      for (const cell of LINES[i]) if (!cells.includes(cell)) cells.push(cell);
    }
    const addScore = lines.length * this.settings.bingoPoints;
    const removeScore = lines.length ? 0 : this.settings.wrongClaim;
    this.locked = lines.length === 0;
    this.tally.BINGO[0] += lines.length;
    this.tally.BINGO[1] += addScore;
    this.score += addScore - removeScore;
    this.send('BINGO', {
      seatIndex: 0, addScore, removeScore, bingoType: lines.length > 1 ? 'DoubleBingos' : 'Bingos', isBingoLock: this.locked,
      isDoubleScoreActive: false, bingoIndexes: cells,
    });
    this.usersScore();
  }

  finish() {
    this.state = 'over';
    this.send('TIME_OVER', { userId: this.client.userId, isGameFinished: true, Message: 'Time Over' });
    this.send('TIME_OVER', { userId: this.bot.userId, isGameFinished: true, Message: 'Time Over' });
    const scoreBoard = Object.entries(this.tally).map(([scoreType, [firstValue, totalPoints]]) => ({ firstValue, scoreType, totalPoints }));
    this.send('SCORE_BOARD', {
      userId: this.client.userId, userName: this.client.userName, userScore: this.score, scoreType: 'TOTAL SCORE', scoreBoard,
    });
    this.after('boardGap', () => this.declare());
  }

  declare() {
    this.state = 'declared';
    const draw = this.score === this.botScore;
    const own = { userId: this.client.userId, userName: this.client.userName, userProfile: this.client.userProfile, userScore: this.score, isWinner: draw || this.score > this.botScore };
    const rival = { userId: this.bot.userId, userName: this.bot.userName, userProfile: '', userScore: this.botScore, isWinner: draw || this.botScore > this.score };
    const WinningArray = this.settings.ownFirst ? [own, rival] : [rival, own];
    this.send('WINNER_DECLARE', { WinningArray, isDraw: draw, winAmount: own.isWinner && !draw ? 18 : 0, entryFee: 10 });
  }

  close() {
    this.state = 'closed';
    for (const id of this.timers) this.clock.cancel(id);
    this.timers.clear();
    this.held.clear();
  }

  summary() {
    return { id: this.id, state: this.state, board: this.board, called: this.called, score: this.score, botScore: this.botScore,
      covered: [...this.covered], claimed: [...this.claimed] };
  }
}

module.exports = { Table, makeBoard, letterOf };
