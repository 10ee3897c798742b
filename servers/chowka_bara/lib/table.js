'use strict';
// One Chowka Bara table: the client's seat and automatic players, from the seating to the result.
// Everything the client sees goes through `link.send`; every delay is a timer of the settings,
// armed on the table's clock, so a test can hold one (a long value) and fire it ("fire").
//
// A turn (docs/chowka_bara_server.md, "The throw list"): TURN_INFO carries the throws so far with one
// more place, 0, for the throw to come ("diseNumberArr" one longer than "diseRolledCount"); every
// throw answers DICE_ANIMATION_STARTED to every seat with the new value at "diseRolledCount" - 1,
// and a 4 or an 8 adds a place again. When every throw is made the seat moves, one MOVE per
// throw, each answered by MOVE and then TURN_INFO for the same seat with the throws left (list
// and count equal), until none is left or none can be used; then the next seat.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Pace } = require('../../common/seat_bots');
const { createRng } = require('../../common/random');
const { secondsLeft } = require('../../common/rejoin');
const records = require('./records');
const rules = require('./rules');
const { seconds } = require('./settings');

const BOT_NAMES = ['Aarav', 'Diya', 'Kabir'];
const PAWNS = 4;
const MISSES_TO_LEAVE = 3;
const TURN_LIMIT_TEXT = 'You have reached turn skipped limit.';

class Table {
  constructor({ id, size, ownSeat, owner, seed, timers, settings, link }) {
    this.id = id;
    this.size = size;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.clock = new Clock((kind) => this.timers[kind]);
    this.rng = createRng(seed);
    this.pace = new Pace({ jitter: () => this.settings.jitter, seed: seed * 7919 + 13 });
    this.scripted = String(settings.throws || '').split(',').map((v) => v.trim()).filter((v) => v !== '').map(Number);
    settings.throws = '';
    this.startedAt = Date.now();
    this.phase = 'gathering';
    this.turn = null;
    this.winnerSeat = 0;
    this.snapshotAtStart = false;
    this.closed = false;
    let bot = 0;
    this.seats = [];
    for (let seat = 1; seat <= size; seat += 1) {
      const own = seat === ownSeat;
      const person = own ? owner : { userId: `bot-${bot + 1}`, userName: BOT_NAMES[bot % BOT_NAMES.length], userProfile: '' };
      if (!own) bot += 1;
      this.seats.push({
        seat, ...person, isBot: !own, seated: own, left: false, timeOut: 0, kill: false,
        pawns: Array.from({ length: PAWNS }, (_, i) => ({ pawnNumber: i + 1, tile: 0, finished: false })),
      });
    }
    this.owner = this.seats[ownSeat - 1];
  }

  // ---- reading ----

  seatOf(seat) {
    return this.seats[seat - 1];
  }

  live() {
    return !this.closed && this.phase !== 'ended';
  }

  active() {
    return this.seats.filter((s) => s.seated && !s.left);
  }

  turnSeconds() {
    return seconds(this.timers.turn);
  }

  extraSeconds() {
    return seconds(this.timers.extraTime);
  }

  remaining() {
    return this.turn ? this.turn.throws.filter((_, i) => i < this.turn.made && !this.turn.used[i]) : [];
  }

  canUse(seat, values) {
    return values.some((d) => seat.pawns.some((p) => rules.usable(p, d)));
  }

  summary() {
    return {
      tableId: this.id, phase: this.phase, size: this.size, ownSeat: this.owner.seat, winner: this.winnerSeat,
      turn: this.turn ? { seat: this.turn.seat, throws: this.turn.throws, made: this.turn.made, left: this.remaining(), moving: this.turn.moving } : null,
      seats: this.seats.map((s) => ({
        seat: s.seat, userId: s.userId, seated: s.seated, left: s.left, kill: s.kill, timeOut: s.timeOut,
        pawns: s.pawns.map((p) => ({ pawnNumber: p.pawnNumber, position: p.tile + 1, finished: p.finished })),
      })),
    };
  }

  // ---- flow ----

  send(message) {
    if (!this.closed) this.link.send(message);
  }

  after(kind, fn, options) {
    return this.clock.after(kind, () => {
      if (!this.closed) fn();
    }, options);
  }

  // The seating: CREATE_TABLE (the client alone) then NEW_USER per bot, or JOIN_TABLE with the
  // seats before the client's and NEW_USER for the rest.
  gather() {
    const free = this.seats.filter((s) => s.isBot);
    const joining = free.slice(0, Math.min(this.settings.fill, free.length));
    let pending = joining;
    if (this.settings.join === 'join') {
      const before = joining.filter((s) => s.seat < this.owner.seat);
      for (const s of before) s.seated = true;
      pending = joining.filter((s) => s.seat > this.owner.seat);
      this.send(records.table('JOIN_TABLE', this));
    } else {
      this.send(records.table('CREATE_TABLE', this));
    }
    pending.forEach((s, k) => this.after('joinGap', () => {
      s.seated = true;
      this.send(records.newUser(s));
      if (this.active().length === this.size) this.after('lockGap', () => this.lockIn());
    }, { factor: k + 1 }));
    if (pending.length === 0 && this.active().length === this.size) this.after('lockGap', () => this.lockIn());
  }

  lockIn() {
    this.send(records.nameOnly('TABLE_LOCK'));
    this.after('bootGap', () => {
      this.send(records.collectBoot());
      this.after('bootGap', () => {
        this.phase = 'playing';
        this.send(records.gameStart(seconds(this.timers.startTimer)));
        output.line({ event: 'table', tableId: this.id, phase: 'started' });
        this.after('startTimer', () => {
          // A table that starts from a saved position shows it to the client first.
          if (this.snapshotAtStart) this.send(records.rejoin(this));
          this.startTurn(this.firstSeat());
        });
      });
    });
  }

  firstSeat() {
    const wanted = this.seatOf(this.settings.firstSeat);
    return wanted && wanted.seated && !wanted.left ? wanted.seat : this.active()[0].seat;
  }

  startTurn(seat) {
    if (!this.live()) return;
    this.turn = { seat, throws: [0], made: 0, used: [false], moving: false, deadline: null, extra: false, act: null };
    this.armTurnClock();
    this.showTurn();
    this.botNext();
  }

  // The turn's clock: the client's seat runs its turn, then EXTRA_TIME, then TURN_MISSED.
  armTurnClock(ms) {
    const turn = this.turn;
    if (turn.seat !== this.owner.seat) return;
    turn.deadline = this.after('turn', () => this.turnTimedOut(), ms === undefined ? {} : { ms });
  }

  turnLeft() {
    const turn = this.turn;
    if (!turn || turn.deadline === null) return this.turnSeconds();
    return secondsLeft(this.clock, turn.deadline);
  }

  showTurn() {
    this.send(records.turnInfo(this, { remaining: this.turnLeft() }));
  }

  nextValue() {
    if (this.scripted.length > 0) return this.scripted.shift();
    return rules.throwValue(this.rng);
  }

  // A throw of the seat in turn: the client's DICE_ANIMATION_STARTED or a bot's.
  doThrow() {
    const turn = this.turn;
    const value = this.nextValue();
    turn.throws[turn.made] = value;
    turn.made += 1;
    let streak = 0;
    for (let i = turn.made - 1; i >= 0 && rules.earnsAnother(turn.throws[i]); i -= 1) streak += 1;
    const limit = this.settings.skipAfter;
    if (rules.earnsAnother(value) && limit > 0 && streak >= limit) {
      this.send(records.diceAnimation(this, { four: value === 4, eight: value === 8 }));
      output.line({ event: 'turn', seat: turn.seat, skipped: true, throws: turn.throws });
      this.endTurn('throwGap');
      return;
    }
    if (rules.earnsAnother(value)) {
      turn.throws.push(0);
      turn.used.push(false);
    }
    this.send(records.diceAnimation(this, { four: false, eight: false }));
    this.after('throwGap', () => this.afterThrow());
  }

  afterThrow() {
    const turn = this.turn;
    if (!turn) return;
    if (turn.made < turn.throws.length) {
      this.botNext();
      return;
    }
    this.offerMoves();
  }

  // Every throw made: the seat moves, or passes when nothing fits.
  offerMoves() {
    const seat = this.seatOf(this.turn.seat);
    if (!this.canUse(seat, this.remaining())) {
      // The client's seat passes by itself (TURN_PASS); a bot's passes for it.
      if (seat.isBot) this.after('botThink', () => this.pass(seat.seat), { factor: this.pace.factor(1) });
      return;
    }
    this.botNext();
  }

  // What a bot does next in its turn: a throw when one is due, else a move or a pass.
  botNext() {
    const turn = this.turn;
    const seat = this.seatOf(turn.seat);
    if (!seat.isBot || seat.left) return;
    turn.act = this.after('botThink', () => {
      if (this.turn !== turn) return;
      if (turn.made < turn.throws.length) {
        this.doThrow();
        return;
      }
      const choice = this.botChoice(seat);
      if (choice) this.move(seat.seat, choice.pawn.pawnNumber, choice.d);
      else this.pass(seat.seat);
    }, { factor: this.pace.factor(1) });
  }

  botChoice(seat) {
    let best = null;
    for (const d of this.remaining()) {
      for (const pawn of seat.pawns) {
        if (!rules.usable(pawn, d)) continue;
        const to = rules.landing(pawn.tile, d, seat.kill);
        const score = (to === rules.HOME ? 100 : 0) + (this.victimAt(seat, to) ? 50 : 0) + to;
        if (!best || score > best.score) best = { pawn, d, score };
      }
    }
    return best;
  }

  victimAt(mover, tile) {
    const cell = rules.cellOf(mover.seat, this.size, tile);
    if (rules.SAFE_CELLS.has(cell)) return null;
    for (const other of this.active()) {
      if (other.seat === mover.seat) continue;
      const pawn = other.pawns.find((p) => !p.finished && rules.cellOf(other.seat, this.size, p.tile) === cell);
      if (pawn) return { seat: other.seat, pawn };
    }
    return null;
  }

  // ---- the client's requests; each returns null or the reason it is refused ----

  clientThrow(seat) {
    const turn = this.turn;
    if (this.phase !== 'playing' || !turn || turn.seat !== seat || seat !== this.owner.seat) return 'not your turn';
    if (turn.made >= turn.throws.length) return 'every throw is made';
    if (turn.moving) return 'a move is running';
    this.doThrow();
    return null;
  }

  clientMove(seat, pawnNumber, d) {
    const turn = this.turn;
    if (this.phase !== 'playing' || !turn || turn.seat !== seat || seat !== this.owner.seat) return 'not your turn';
    if (turn.made < turn.throws.length) return 'a throw is still due';
    if (turn.moving) return 'a move is running';
    return this.move(seat, pawnNumber, d);
  }

  clientPass(seat) {
    const turn = this.turn;
    if (!turn || turn.seat !== seat || seat !== this.owner.seat) return 'not your turn';
    if (turn.made < turn.throws.length) return 'a throw is still due';
    if (this.canUse(this.owner, this.remaining())) return 'a throw can still be used';
    this.pass(seat);
    return null;
  }

  move(seatIndex, pawnNumber, d) {
    const turn = this.turn;
    const seat = this.seatOf(seatIndex);
    const pawn = seat.pawns.find((p) => p.pawnNumber === pawnNumber);
    const at = turn.throws.findIndex((v, i) => i < turn.made && !turn.used[i] && v === d);
    if (!pawn) return `no pawn ${pawnNumber}`;
    if (at < 0) return `no throw ${d} left`;
    if (!rules.usable(pawn, d)) return `pawn ${pawnNumber} cannot move ${d}`;
    const from = pawn.tile;
    const to = rules.landing(from, d, seat.kill);
    const victim = this.victimAt(seat, to);
    turn.used[at] = true;
    pawn.tile = to;
    pawn.finished = to === rules.HOME;
    if (victim) {
      victim.pawn.tile = 0;
      seat.kill = true;
    }
    this.send(records.move({ seat: seatIndex, pawn: pawnNumber, from, to, moveNumber: d,
      victim: victim ? { seat: victim.seat, pawnNumber: victim.pawn.pawnNumber } : null, kill: seat.kill }));
    output.line({ event: 'move', seat: seatIndex, pawn: pawnNumber, throw: d, from: from + 1, to: to + 1, kill: victim ? victim.seat : 0 });
    turn.moving = true;
    this.after('walkGap', () => this.afterMove(victim !== null), { ms: this.timers.walkStep * d + this.timers.walkGap });
    return null;
  }

  afterMove(killed) {
    const turn = this.turn;
    if (!turn) return;
    turn.moving = false;
    const seat = this.seatOf(turn.seat);
    if (seat.pawns.every((p) => p.finished)) {
      this.win(seat.seat);
      return;
    }
    if (killed && this.settings.killThrow) {
      turn.throws = [...this.remaining(), 0];
      turn.used = turn.throws.map(() => false);
      turn.made = turn.throws.length - 1;
      this.showTurn();
      this.botNext();
      return;
    }
    const left = this.remaining();
    if (left.length === 0) {
      this.endTurn('turnGap');
      return;
    }
    turn.throws = left;
    turn.used = left.map(() => false);
    turn.made = left.length;
    this.showTurn();
    this.offerMoves();
  }

  pass(seatIndex) {
    if (!this.turn || this.turn.seat !== seatIndex) return;
    this.send(records.nameOnly('TURN_PASS'));
    output.line({ event: 'turn', seat: seatIndex, passed: true, throws: this.turn.throws });
    this.endTurn('turnGap');
  }

  endTurn(gap) {
    const turn = this.turn;
    if (!turn) return;
    if (turn.deadline !== null) this.clock.cancel(turn.deadline);
    if (turn.act !== null) this.clock.cancel(turn.act);
    turn.deadline = null;
    turn.ended = true;
    this.after(gap, () => {
      if (this.turn !== turn || !this.live()) return;
      this.startTurn(this.seatAfter(turn.seat));
    });
  }

  seatAfter(seat) {
    for (let k = 1; k <= this.size; k += 1) {
      const next = this.seatOf(((seat - 1 + k) % this.size) + 1);
      if (next.seated && !next.left) return next.seat;
    }
    return seat;
  }

  turnTimedOut() {
    const turn = this.turn;
    if (!turn || turn.ended) return;
    if (!turn.extra) {
      turn.extra = true;
      this.send(records.extraTime(this));
      turn.deadline = this.after('extraTime', () => this.turnTimedOut());
      return;
    }
    turn.deadline = null;
    const seat = this.seatOf(turn.seat);
    seat.timeOut += 1;
    this.send(records.turnMissed(seat));
    if (seat.timeOut >= MISSES_TO_LEAVE) {
      this.send(records.alert(seat.seat, TURN_LIMIT_TEXT, false));
      seat.left = true;
      output.line({ event: 'turn', seat: seat.seat, missedOut: true });
      if (this.active().length <= 1) {
        this.win(this.active().length === 1 ? this.active()[0].seat : 0);
        return;
      }
    }
    this.endTurn('turnGap');
  }

  // ---- leaving and the end ----

  leave(seatIndex) {
    const seat = this.seatOf(seatIndex);
    if (!seat || !seat.seated || seat.left) return 'no such seat';
    this.send(records.leave(seat));
    if (this.phase === 'gathering') {
      seat.seated = false;
      return null;
    }
    seat.left = true;
    if (this.phase !== 'playing') return null;
    if (this.active().length <= 1) {
      this.win(this.active().length === 1 ? this.active()[0].seat : 0);
    } else if (this.turn && this.turn.seat === seatIndex) {
      this.endTurn('turnGap');
    }
    return null;
  }

  win(seatIndex) {
    if (this.phase === 'ended') return;
    this.phase = 'ended';
    this.winnerSeat = seatIndex;
    if (this.turn && this.turn.deadline !== null) this.clock.cancel(this.turn.deadline);
    output.line({ event: 'table', tableId: this.id, phase: 'ended', winner: seatIndex });
    this.after('winGap', () => this.send(records.winner(this, this.settings.winAmount)));
  }

  close(reason) {
    if (this.closed) return;
    this.clock.cancelAll();
    this.closed = true;
    output.line({ event: 'table', tableId: this.id, phase: 'closed', reason });
  }

  // Fires every pending timer of a kind now (a held timer, released by a test).
  fire(kind) {
    const due = [...this.clock.entries.values()].filter((e) => e.kind === kind);
    for (const entry of due) {
      this.clock.cancel(entry.id);
      entry.fn();
    }
    return due.length;
  }
}

module.exports = { Table, TURN_LIMIT_TEXT };
