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

// `patch` merged into `base`: objects key by key, anything else replaced.
function merge(base, patch) {
  if (!patch || typeof patch !== 'object' || Array.isArray(patch) || !base || typeof base !== 'object' || Array.isArray(base)) return patch;
  const out = { ...base };
  for (const [k, v] of Object.entries(patch)) out[k] = k in base ? merge(base[k], v) : v;
  return out;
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
    // Powers: the bar in percent, the icons held (oldest first), the power in use.
    this.bar = 0;
    this.granted = 0;
    this.powers = [];
    this.active = null; // {name, remaining, noTime, chosen, choices}
    this.starred = new Set(); // cells daubed by a free daub
    this.stars = new Set(); // cells daubed by the normal road or a power other than the free daub
    this.addedSeconds = 0;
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
      this.stars.add(this.board.indexOf(number));
      [daubType, addScore] = this.grade(number);
    }
    const kind = valid ? daubType : 'WRONG';
    this.tally[kind][0] += 1;
    this.tally[kind][1] += addScore;
    this.score += addScore;
    const grant = valid ? this.fillBar() : '';
    this.send('SELECT_BALL', {
      seatIndex: 0, selectedBall: number, addScore, removeScore: 0, daubType, isSuperPower: grant !== '',
      isFillBarFull: grant !== '', typeOfSuperPower: grant, superPowerFillBar: this.bar, isBingo: this.hasLine(),
    });
    this.usersScore();
  }

  hasLine() {
    return openLines(this.covered, this.claimed).length > 0;
  }

  // A good daub fills the bar by `barStep` percent; a full bar grants the next power of the list
  // and keeps what went past 100.
  fillBar() {
    const step = this.settings.barStep;
    if (!(step > 0)) return '';
    this.bar += step;
    if (this.bar < 100) return '';
    this.bar -= 100;
    const names = String(this.settings.powers).split(/[|,]/).filter(Boolean);
    if (!names.length) return '';
    const name = names[this.granted % names.length];
    this.granted += 1;
    this.powers.push(name);
    return name;
  }

  // The match clock's seconds left, as the server keeps it: a ball's time gone for each ball
  // called before the one in play, plus the extra time granted.
  clockLeft() {
    if (this.state === 'over' || this.state === 'declared') return 0;
    const gone = Math.max(0, this.called.length - 1) * seconds(this.lengths.ball);
    return Math.max(1, Math.round(this.settings.matchSeconds + this.addedSeconds - gone));
  }

  // ---- powers ----

  // The icon of a power is used up; false when none of that name is held.
  useIcon(name) {
    const at = this.powers.lastIndexOf(name);
    if (at < 0) return false;
    this.powers.splice(at, 1);
    return true;
  }

  power(name) {
    // One power at a time; the extra time changes no mode and comes beside another.
    if (this.state !== 'play' || !this.powers.includes(name) || (this.active && name !== 'ExtraTime')) return;
    const seconds = this.settings.powerSeconds;
    switch (name) {
      case 'FreeDaub':
        this.active = { name, remaining: seconds };
        this.send('FREE_DAUB', { seatIndex: 0, freeDaub: true, isDestroy: false, totalTime: seconds, remainingTime: seconds });
        break;
      case 'GoldenBall': {
        const open = this.board.filter((n) => !this.daubed.has(n));
        const choices = open.slice(0, this.settings.goldenChoices).map((n) => ({ ballNumber: n, ballType: letterOf(n) }));
        this.active = { name, remaining: seconds, choices, chosen: null };
        this.send('GOLDEN_BALL', { seatIndex: 0, goldenBall: true, isDestroy: false, totalTime: seconds, remainingTime: seconds,
          lisOfGoldenBalls: choices });
        break;
      }
      case 'DoubleScore': {
        const noTime = !this.settings.doubleScoreTimed;
        this.active = { name, remaining: noTime ? 0 : seconds, noTime };
        this.send('DOUBLE_SCORE', { seatIndex: 0, doubleScore: !noTime, totalTime: seconds, remainingTime: noTime ? 0 : seconds });
        break;
      }
      case 'ExtraTime': {
        this.useIcon(name);
        const addTime = this.settings.extraSeconds;
        this.addedSeconds += addTime;
        this.send('EXTRA_TIME', { seatIndex: 0, totalTime: this.clockLeft(), addTime, superPowerFillBar: this.bar });
        break;
      }
      default: break;
    }
  }

  // A cell picked under a power: daubed at once whatever was called (a free daub, a golden ball,
  // a double score), scored by `powerPoints` (twice under the double score).
  powerDaub(name, number) {
    if (this.state !== 'play' || !this.active || this.active.name !== name) return null;
    if (name === 'GoldenBall' && !this.active.chosen) return null;
    const valid = this.board.includes(number) && !this.daubed.has(number) && (name !== 'DoubleScore' || this.called.includes(number));
    const addScore = valid ? this.settings.powerPoints * (name === 'DoubleScore' ? 2 : 1) : 0;
    if (valid) {
      this.daubed.add(number);
      const cell = this.board.indexOf(number);
      this.covered.add(cell);
      if (name === 'FreeDaub') this.starred.add(cell);
      else this.stars.add(cell);
      this.score += addScore;
    }
    this.useIcon(name);
    this.active = null;
    const ball = seconds(this.lengths.ball);
    return { seatIndex: 0, selectedBall: number, addScore, removeScore: 0, isBingo: this.hasLine(), remainingsendBallTimer: ball,
      totalsendBallTimer: Math.round(ball), globalTimer: this.clockLeft(), superPowerFillBar: this.bar };
  }

  selectFreeDaub(number) {
    const answer = this.powerDaub('FreeDaub', number);
    if (answer) this.send('SELECT_FREE_DAUB', answer), this.usersScore();
  }

  selectDoubleScore(number) {
    const answer = this.powerDaub('DoubleScore', number);
    if (answer) this.send('SELECT_DOUBLE_SCORE', answer), this.usersScore();
  }

  chooseGolden(number) {
    if (!this.active || this.active.name !== 'GoldenBall' || this.active.chosen) return;
    const choice = this.active.choices.find((c) => c.ballNumber === number);
    if (!choice) return;
    this.active.chosen = choice;
    this.send('GOLDEN_BALL_FROM_FOUR', { seatIndex: 0, ballType: choice.ballType, ballNumber: choice.ballNumber });
  }

  selectGolden(number) {
    const answer = this.powerDaub('GoldenBall', number);
    if (answer) this.send('SELECT_GOLDEN_BALL', { ...answer, daubType: answer.addScore > 0 ? 'PERFECT' : 'OOPS' }), this.usersScore();
  }

  // ---- rejoin ----

  // The snapshot a new sign-up of the same player gets while the match is open; `patch` (the
  // `rejoin` command's) is merged into it.
  snapshot(patch = {}) {
    const ball = seconds(this.lengths.ball);
    const sendBallList = this.called.slice().reverse().map((n, k) => ({
      ballNumber: n, ballType: letterOf(n), totalTime: ball, remainingTime: k === 0 && this.state === 'play' ? ball : 0,
    }));
    const bingoCells = [];
    for (const i of this.claimed) for (const cell of LINES[i]) if (!bingoCells.includes(cell)) bingoCells.push(cell);
    const a = this.active;
    const snap = {
      table: { tableId: this.id, bootValue: 10, maxPlayers: 2, totalTime: this.clockLeft(), gameStartAt: 0, playersArray: this.players(),
        board: this.board, isGameStart: this.state !== 'countdown', isWinning: false },
      user: { userId: this.client.userId, userScore: this.score, selectedBalls: [...this.stars], starBalls: [...this.starred],
        listOfSuperPowers: this.powers.slice(), listOfGoldenBall: a && a.name === 'GoldenBall' ? (a.chosen ? [a.chosen] : a.choices) : [],
        bingoIndexesArray: bingoCells, pointsOfSuperPowers: this.bar, isGameFinished: this.state === 'over' },
      sendBallList,
      isBingo: this.hasLine(),
      isBingoLock: this.locked,
      isFillBarFull: false,
      superPower: { isSuperPower: !!a, powerName: a ? a.name : '', powerTotalTime: this.settings.powerSeconds,
        powerRemainingTime: a ? a.remaining : 0, doubleScoreNoTime: !!(a && a.name === 'DoubleScore' && !a.noTime), isGoldenBallSelected: !!(a && a.chosen) },
      RemainingGameStartTimer: this.state === 'countdown' ? Math.ceil(seconds(this.lengths.countdown)) : 0,
      Message: this.state === 'over' ? 'Time Over' : '',
    };
    return merge(snap, patch);
  }

  rejoin(patch) {
    this.log('rejoin', { state: this.state });
    this.send('REJOIN', this.snapshot(patch));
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
    const doubled = !!(this.active && this.active.name === 'DoubleScore');
    if (doubled) this.active = null;
    this.send('BINGO', {
      seatIndex: 0, addScore, removeScore, bingoType: lines.length > 1 ? 'DoubleBingos' : 'Bingos', isBingoLock: this.locked,
      isDoubleScoreActive: doubled, bingoIndexes: cells,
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
      covered: [...this.covered], claimed: [...this.claimed], bar: this.bar, powers: this.powers, active: this.active };
  }
}

module.exports = { Table, makeBoard, letterOf, merge };
