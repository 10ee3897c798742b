'use strict';
// One Snakes and Ladders table on a Clock: seating (the client and bots), the lock and the
// start countdown, turns with their dice, moves with ladders, snakes, kills and points, extra
// turns, the client's turn timer with extra time and missed turns, leaving, and the result.
//
// Rules of the table:
// - Seats are numbered 1..size; the client sits at `seat`, bots elsewhere. Every player has
//   `totalMoves` moves and `pawns` pawns at home (position 0).
// - A turn rolls one die (1..6). In the move mode ("mode" true) the turn also shows the next two
//   rolls ("diseNumberArray" [now, next, after]); otherwise only its own.
// - A pawn may move when its cell plus the dice is at most 100. A turn without such a pawn passes
//   (TURN_PASS). A walk that ends on a ladder's foot climbs to its top, on a snake's head slides to
//   its tail; an opponent's pawn on the final cell (the first by seat and pawn) goes home.
// - Points: a player's score is the sum of its pawns' cells, 10 per kill and 20 per pawn that
//   reached 100. "scoreDifference" is the ladder's gain or the snake's loss, "killScore" 10,
//   "bonusPoint" 20 on reaching 100.
// - A kill or reaching 100 gives the same seat an extra turn, which uses no move. A turn that
//   passes or is missed uses one (unless it is an extra turn).
// - The client's turn: "turn" ms, then EXTRA_TIME of "extraTime" ms, then TURN_MISSED (its lives:
//   "timeOut"); after `maxMissed` missed turns the client is put out (ALERT). With `autoPlay` the
//   server moves for the client when its turn runs out.
// - When no seat has a move left, WINNER_DECLARE lists the players by score; the highest win
//   (a draw when several share it).

const { Clock } = require('../../common/clock');
const { createRng } = require('../../common/random');
const { Pace } = require('../../common/seat_bots');
const boards = require('./board');
const records = require('./records');
const { seconds } = require('./settings');
const { choosePawn } = require('./bots');

const BOT_NAMES = ['Kabir', 'Meera', 'Rohan', 'Diya', 'Aarav'];
const KILL_SCORE = 10;
const HOME_BONUS = 20;

let tablesMade = 0;

function hexId(rng) {
  let id = '';
  for (let i = 0; i < 24; i += 1) id += Math.floor(rng() * 16).toString(16);
  return id;
}

class Table {
  // `client`: {userId, userName, userProfile}; `send(message)` delivers to the client.
  constructor({ timers, settings, client, size, mode, winAmount, entryFee, send, line }) {
    tablesMade += 1;
    this.timers = timers;
    this.settings = settings;
    this.rng = createRng(settings.seed + tablesMade - 1);
    this.pace = new Pace({ jitter: () => settings.jitter, seed: settings.seed + 1000 });
    this.clock = new Clock((kind) => timers[kind]);
    this.sendOut = send;
    this.line = line;
    this.id = settings.tableId || hexId(this.rng);
    this.size = Math.min(4, Math.max(2, size));
    this.ownSeat = ((Math.max(1, settings.seat) - 1) % this.size) + 1;
    this.totalMoves = settings.totalMoves;
    this.board = settings.board;
    this.mode = mode;
    this.winAmount = winAmount;
    this.entryFee = entryFee;
    this.phase = 'joining';
    this.turnSeat = 0;
    this.dice = 0;
    this.upcoming = [];
    this.extraTurn = false;
    this.turnTimer = null;
    this.turnKind = null;
    this.muted = false;
    this.seats = [];
    let bot = 0;
    for (let seat = 1; seat <= this.size; seat += 1) {
      const isClient = seat === this.ownSeat;
      const person = isClient
        ? { ...client, isBot: false }
        : { userId: `bot-${bot + 1}`, userName: BOT_NAMES[bot % BOT_NAMES.length], userProfile: '', isBot: true };
      if (!isClient) bot += 1;
      this.seats.push({
        ...person, pawns: new Array(settings.pawns).fill(0), score: 0, kills: 0, homes: 0, timeOut: 0,
        movesLeft: this.totalMoves, left: false, seated: false,
      });
    }
    this.report('created');
  }

  send(message) {
    if (!this.muted) this.sendOut(message);
  }

  report(phase, extra = {}) {
    this.phase = phase;
    this.line({ event: 'table', tableId: this.id, phase, ...extra });
  }

  turnSeconds() {
    return seconds(this.timers.turn);
  }

  extraSeconds() {
    return seconds(this.timers.extraTime);
  }

  live() {
    return this.phase !== 'ended' && this.phase !== 'closed';
  }

  client() {
    return this.seats[this.ownSeat - 1];
  }

  // ---- Seating and the start ----------------------------------------------------------------

  // The client is seated: CREATE_TABLE (alone) or JOIN_TABLE (with the bots before its seat), then
  // NEW_USER for each other seat.
  seatClient() {
    this.clock.after('joinGap', () => {
      const first = this.settings.via === 'join' ? this.seats.map((_, i) => i + 1).filter((s) => s <= this.ownSeat) : [this.ownSeat];
      for (const s of first) this.seats[s - 1].seated = true;
      this.send(this.settings.via === 'join' ? records.joinTable(this, first) : records.createTable(this, first));
      this.seatNextBot();
    });
  }

  seatNextBot() {
    const next = this.seats.findIndex((p) => !p.seated);
    if (next < 0) {
      this.clock.after('lockGap', () => this.lock());
      return;
    }
    this.clock.after('joinGap', () => {
      this.seats[next].seated = true;
      this.send(records.newUser(this, next + 1));
      this.seatNextBot();
    });
  }

  lock() {
    this.report('locked');
    this.send(records.tableLock(this));
    this.clock.after('lockGap', () => {
      this.report('starting');
      this.send(records.gameStart(seconds(this.timers.gameStart)));
      this.clock.after('gameStart', () => {
        this.report('playing');
        this.beginTurn(this.firstSeat(), false);
      });
    });
  }

  firstSeat() {
    const wanted = ((Math.max(1, this.settings.firstTurn) - 1) % this.size) + 1;
    return this.canPlay(wanted) ? wanted : this.nextSeat(wanted);
  }

  // ---- Turns ----------------------------------------------------------------------------------

  // The turn's dice, keeping the next two rolls drawn (the move mode shows them).
  roll() {
    while (this.upcoming.length < 3) this.upcoming.push(1 + Math.floor(this.rng() * 6));
    this.dice = this.upcoming.shift();
  }

  shownDice() {
    return this.mode ? [this.dice, this.upcoming[0], this.upcoming[1]] : [this.dice];
  }

  canPlay(seat) {
    const p = this.seats[seat - 1];
    return p !== undefined && !p.left && p.movesLeft > 0;
  }

  nextSeat(after) {
    for (let k = 1; k <= this.size; k += 1) {
      const seat = ((after - 1 + k) % this.size) + 1;
      if (this.canPlay(seat)) return seat;
    }
    return 0;
  }

  movablePawns(seat) {
    const p = this.seats[seat - 1];
    return p.pawns.map((cell, i) => ({ cell, pawn: i + 1 })).filter(({ cell }) => cell + this.dice <= boards.CELLS);
  }

  beginTurn(seat, extra) {
    this.cancelTurnTimer();
    if (seat === 0) {
      this.finish();
      return;
    }
    this.turnSeat = seat;
    this.extraTurn = extra;
    this.roll();
    this.line({ event: 'turn', seat, dice: this.dice, extra });
    this.send(records.turnInfo(this, this.turnSeconds()));
    const person = this.seats[seat - 1];
    if (this.movablePawns(seat).length === 0) {
      this.arm('passGap', () => this.pass(seat));
      return;
    }
    if (person.isBot) {
      this.arm('botMove', () => this.applyMove(seat, choosePawn(this, seat)), this.pace.factor(1));
      return;
    }
    this.arm('turn', () => this.clientTurnRanOut(seat));
  }

  arm(kind, fn, factor = 1) {
    this.turnKind = kind;
    this.turnTimer = this.clock.after(kind, () => {
      this.turnTimer = null;
      this.turnKind = null;
      fn();
    }, { factor });
  }

  cancelTurnTimer() {
    if (this.turnTimer !== null) this.clock.cancel(this.turnTimer);
    this.turnTimer = null;
    this.turnKind = null;
  }

  // Seconds left of the running turn (for a rejoin's TURN_INFO).
  turnSecondsLeft() {
    return this.turnTimer === null ? 0 : Math.max(0, this.clock.remaining(this.turnTimer) / 1000);
  }

  clientTurnRanOut(seat) {
    if (this.settings.autoPlay) {
      this.applyMove(seat, choosePawn(this, seat));
      return;
    }
    this.send(records.extraTime(this, this.extraSeconds()));
    this.arm('extraTime', () => this.missed(seat));
  }

  useMove(seat) {
    if (!this.extraTurn) this.seats[seat - 1].movesLeft -= 1;
  }

  pass(seat) {
    this.useMove(seat);
    this.send(records.turnPass(seat));
    this.beginTurn(this.nextSeat(seat), false);
  }

  missed(seat) {
    const person = this.seats[seat - 1];
    this.useMove(seat);
    person.timeOut += 1;
    this.send(records.turnMissed(this, seat));
    if (!person.isBot && this.settings.maxMissed > 0 && person.timeOut >= this.settings.maxMissed) {
      person.left = true;
      this.line({ event: 'out', seat });
      this.send(records.alert(seat, `You missed ${person.timeOut} turns and are out of the game.`));
    }
    this.beginTurn(this.nextSeat(seat), false);
  }

  // The client's MOVE: refused (with the reason) unless it is the client's turn and a movable pawn.
  clientMove({ seatIndex, pawn, moveNumber }) {
    if (!this.live() || this.phase !== 'playing') return 'no running game';
    if (this.turnSeat !== this.ownSeat || (this.turnKind !== 'turn' && this.turnKind !== 'extraTime')) return 'not the client\'s turn';
    if (seatIndex !== this.ownSeat) return `seatIndex ${seatIndex} is not the client's seat ${this.ownSeat}`;
    if (moveNumber !== this.dice) return `moveNumber ${moveNumber} is not the dice ${this.dice}`;
    if (!this.movablePawns(this.ownSeat).some((m) => m.pawn === pawn)) return `pawn ${pawn} cannot move`;
    this.cancelTurnTimer();
    this.applyMove(this.ownSeat, pawn);
    return null;
  }

  recomputeScores() {
    for (const p of this.seats) p.score = p.pawns.reduce((sum, cell) => sum + cell, 0) + KILL_SCORE * p.kills + HOME_BONUS * p.homes;
  }

  applyMove(seat, pawn) {
    this.cancelTurnTimer();
    const person = this.seats[seat - 1];
    const from = person.pawns[pawn - 1];
    const landing = boards.land(this.board, from, this.dice);
    const end = landing.end;
    let kill = null;
    for (let s = 1; s <= this.size && kill === null && end > 0; s += 1) {
      if (s === seat || this.seats[s - 1].left) continue;
      const victim = this.seats[s - 1].pawns.findIndex((cell) => cell === end);
      if (victim >= 0) kill = { seat: s, pawn: victim + 1 };
    }
    person.pawns[pawn - 1] = end;
    if (kill) {
      this.seats[kill.seat - 1].pawns[kill.pawn - 1] = 0;
      person.kills += 1;
    }
    const bonus = end === boards.CELLS ? HOME_BONUS : 0;
    if (bonus) person.homes += 1;
    this.useMove(seat);
    this.recomputeScores();
    const move = {
      seat, pawn, from, end, ladder: landing.ladder, snake: landing.snake, kill, killScore: KILL_SCORE, bonus,
      difference: Math.abs(end - landing.walked),
    };
    this.line({ event: 'move', ...move, dice: this.dice });
    this.send(records.move(this, move));
    // The next turn waits for the client's walk (and its ladder or snake).
    const again = (kill !== null || bonus > 0) && !person.left;
    const wait = this.timers.moveGap + this.timers.stepTime * (this.dice + (landing.ladder || landing.snake ? 4 : 0));
    this.clock.after('moveGap', () => this.beginTurn(again ? seat : this.nextSeat(seat), again), { ms: wait });
  }

  // ---- Leaving and the end --------------------------------------------------------------------

  seatLeaves(seat, byChoice = true) {
    const person = this.seats[seat - 1];
    if (!person || person.left) return false;
    person.left = true;
    this.send(records.leaveTable(seat, person.userId, byChoice));
    if (this.turnSeat === seat && this.phase === 'playing') this.beginTurn(this.nextSeat(seat), false);
    return true;
  }

  // The client leaves: the answer sends it away; the table ends.
  clientLeaves() {
    const person = this.client();
    person.left = true;
    this.send(records.leaveTable(this.ownSeat, person.userId, true));
    this.close();
  }

  finish() {
    this.cancelTurnTimer();
    this.report('finishing');
    this.clock.after('resultGap', () => {
      const rows = this.seats.map((p, i) => ({ ...p, seat: i + 1 })).sort((a, b) => b.score - a.score || a.seat - b.seat);
      const top = rows.length ? rows[0].score : 0;
      const isDraw = rows.filter((r) => r.score === top && !r.left).length > 1;
      const winningArray = rows.map((r) => ({
        userId: r.userId, userName: r.userName, seatIndex: r.seat, score: r.score, isWinner: r.score === top && !r.left,
        isLeave: r.left, userProfile: r.userProfile,
      }));
      this.report('ended', { winners: winningArray.filter((r) => r.isWinner).map((r) => r.seatIndex), isDraw });
      this.send(records.winnerDeclare(this, winningArray, isDraw));
      if (this.settings.leaveAfterGame) {
        this.clock.after('newGame', () => this.send(records.leaveTable(this.ownSeat, this.client().userId, true)));
      }
    });
  }

  close() {
    this.clock.cancelAll();
    this.report('closed');
  }

  // Fires the pending timers of a kind at once (a test holds a timer long, then releases it).
  release(kind) {
    const due = [...this.clock.entries.values()].filter((entry) => kind === undefined || entry.kind === kind);
    for (const entry of due) {
      this.clock.cancel(entry.id);
      entry.fn();
    }
    return due.length;
  }

  summary() {
    return {
      tableId: this.id, phase: this.phase, size: this.size, ownSeat: this.ownSeat, board: this.board, mode: this.mode,
      turnSeat: this.turnSeat, dice: this.dice, extraTurn: this.extraTurn, turnKind: this.turnKind,
      seats: this.seats.map((p, i) => ({
        seat: i + 1, userId: p.userId, userName: p.userName, score: p.score, movesLeft: p.movesLeft, timeOut: p.timeOut,
        left: p.left, pawns: [...p.pawns],
      })),
    };
  }
}

module.exports = { Table, KILL_SCORE, HOME_BONUS };
