'use strict';
// One Ludo table on a Clock: the client's seat and bots, the two JOIN_TABLE steps, the start
// countdown, the match clock (DICE), turns with their dice and moves, the client's turn timer with
// TURN_MISSED, leaving, and the result after `turns` turns.
//
// Rules of the table:
// - Seats are 0..size-1; the client sits at `seat`, bots elsewhere. Every player has four tokens,
//   at -1 (base) in CLASSIC and at 0 otherwise, and in NUMBER 24 preset move numbers.
// - A turn rolls one die (1..6; NUMBER: the next preset number). A token may move when its index
//   plus the value stays below 57; a base token only on a six, one step to 0. A turn without such
//   a token passes. A move adds the value to the player's score.
// - The client's turn waits `turn` ms for its DICE_ANIMATION_STARTED (not in NUMBER) and then its
//   MOVE_TOKEN; then TURN_MISSED and the next turn. Bots roll and move after `botMove` each.
// - A move that ends on an opponent's token off the star squares (every seat's start and the
//   square eight past it) captures it: back to 0 (CLASSIC: base), its squares off its score.
// - With `extraTime`, the client's turn that runs out gets USER_EXTRA_TIME_START once and then
//   the `extraTime` timer before TURN_MISSED.
// - After `turns` turns BATTLE_FINISH lists the players: the highest score wins. When several
//   share it (or `tieAtEnd` makes them), TIE_BREAKER names them with their furthest tokens first
//   and the furthest wins (+5), as the client reads it: with two entries equal end points give
//   the second, with three or four on a four-seat table `winnerIndex` names the winner. The 5
//   points are the result's (BATTLE_FINISH), not the table's running score.
// - `botLeaves` names a bot's seat that leaves after `botLeaveTurn` turns: LEAVE_TABLE for it,
//   its tokens off the board, its turns skipped.

const { Clock } = require('../../common/clock');
const { createRng } = require('../../common/random');
const { Pace } = require('../../common/seat_bots');
const records = require('./records');
const { seconds } = require('./settings');

const BOT_NAMES = ['Kabir', 'Meera', 'Rohan', 'Diya'];
const HOME = 56;
const TRACK_END = 51; // path indices 0..50 are on the common track

let tablesMade = 0;

function hexId(rng) {
  let id = '';
  for (let i = 0; i < 24; i += 1) id += Math.floor(rng() * 16).toString(16);
  return id;
}

class Table {
  constructor({ timers, settings, client, size, mode, winningAmount, send, line }) {
    tablesMade += 1;
    this.timers = timers;
    this.settings = settings;
    this.rng = createRng(settings.seed + tablesMade - 1);
    this.pace = new Pace({ jitter: () => settings.jitter, seed: settings.seed + 1000 });
    this.clock = new Clock((kind) => timers[kind]);
    this.sendOut = send;
    this.line = line;
    this.id = settings.tableId || hexId(this.rng);
    this.size = size === 4 ? 4 : 2;
    this.mode = mode;
    this.winningAmount = winningAmount;
    this.phase = 'waiting';
    this.turnSeat = 0;
    this.dice = 0;
    this.rolled = false;
    this.sixCount = 0;
    this.turnCount = 0;
    this.turnTimer = null;
    this.inExtraTime = false;
    this.extraUsed = false;
    this.tieWinner = -1; // the tie-breaker's winner, whose result takes 5 points more
    this.startedAt = null;
    this.mainEnds = null;
    this.gameTimerEnds = null;
    const ownSeat = ((settings.seat % this.size) + this.size) % this.size;
    this.seats = [];
    for (let seat = 0; seat < this.size; seat += 1) {
      const isClient = seat === ownSeat;
      const person = isClient ? client : { userId: `bot-${seat}`, username: BOT_NAMES[seat], avatar: '' };
      this.seats.push({
        seat, isBot: !isClient, left: false, ...person, score: 0, missed: 0,
        tokens: Array(4).fill(mode === 'CLASSIC' ? -1 : 0),
        moves: mode === 'NUMBER' ? Array.from({ length: 24 }, () => 1 + Math.floor(this.rng() * 6)) : [],
        movesLeft: mode === 'NUMBER' ? 24 : 0,
      });
    }
    this.ownSeat = ownSeat;
  }

  client() { return this.seats[this.ownSeat]; }
  seatOf(seat) { return this.seats[seat]; }
  live() { return this.phase !== 'closed' && this.phase !== 'finished'; }
  send(message) { if (!this.muted) this.sendOut(message); }

  tableState() {
    return { waiting: 'WAITING_FOR_PLAYERS', countdown: 'GAME_TIMER_STARTED', playing: 'PLAYING', finished: 'WINNER_DECLARED' }[this.phase] || 'WINNER_DECLARED';
  }

  turnSecondsLeft() { return this.turnTimer !== null ? Math.round(this.clock.remaining(this.turnTimer) / 100) / 10 : 0; }
  gameTimerLeft() { return this.gameTimerEnds !== null ? Math.max(0, seconds(this.gameTimerEnds - Date.now())) : 0; }
  mainTimerLeft() { return this.mainEnds !== null ? Math.max(0, (this.mainEnds - Date.now()) / 1000) : 0; }

  // The client alone first, then the full table.
  seatClient() {
    this.send(records.joinTable(this, [this.client()]));
    this.clock.after('joinGap', () => {
      this.send(records.joinTable(this, this.seats));
      this.clock.after('lockGap', () => this.startCountdown());
    });
  }

  startCountdown() {
    this.phase = 'countdown';
    this.gameTimerEnds = Date.now() + this.timers.gameTimer;
    this.send(records.gameTimerStart(seconds(this.timers.gameTimer)));
    this.clock.after('gameTimer', () => this.startMatch());
  }

  startMatch() {
    this.phase = 'playing';
    if (this.mode === 'DICE') {
      this.mainEnds = Date.now() + this.timers.mainTimer;
      this.send(records.mainGameTimerStart(seconds(this.timers.mainTimer)));
    }
    this.turnSeat = this.ownSeat;
    this.startTurn();
  }

  nextSeat() {
    for (let k = 1; k <= this.size; k += 1) {
      const seat = (this.turnSeat + k) % this.size;
      if (!this.seats[seat].left) return seat;
    }
    return this.turnSeat;
  }

  roll(player) {
    if (this.mode === 'NUMBER') return player.moves[24 - player.movesLeft] || 1;
    return 1 + Math.floor(this.rng() * 6);
  }

  movable(player, token, value) {
    const at = player.tokens[token];
    if (at === undefined) return false;
    if (at === -1) return value === 6;
    return at + value <= HOME;
  }

  startTurn() {
    if (this.turnCount >= this.settings.turns) {
      this.finish();
      return;
    }
    if (this.turnCount === this.settings.botLeaveTurn) this.botLeaves();
    this.turnCount += 1;
    this.inExtraTime = false;
    this.extraUsed = false;
    const player = this.seats[this.turnSeat];
    this.dice = this.roll(player);
    this.rolled = false;
    this.sixCount = this.dice === 6 ? this.sixCount + 1 : 0;
    this.send(records.userTurnStart(this));
    if (player.isBot) {
      // NUMBER has no dice: a bot moves its number at once.
      if (this.mode === 'NUMBER') {
        this.rolled = true;
        this.clock.after('botMove', () => this.botMove(), { factor: this.pace.factor(1) });
      } else {
        this.clock.after('botMove', () => this.rollDice(), { factor: this.pace.factor(1) });
      }
    } else {
      if (this.mode === 'NUMBER') this.rolled = true;
      this.turnTimer = this.clock.after('turn', () => this.turnRunsOut());
    }
  }

  rollDice() {
    this.rolled = true;
    this.send(records.diceAnimation(this));
    const player = this.seats[this.turnSeat];
    if (player.isBot) this.clock.after('botMove', () => this.botMove(), { factor: this.pace.factor(1) });
  }

  botMove() {
    const player = this.seats[this.turnSeat];
    const token = [0, 1, 2, 3].find((t) => this.movable(player, t, this.dice));
    if (token === undefined) this.endTurn();
    else this.move(player, token);
  }

  // The client's dice tap; a reason when it is refused.
  clientRoll() {
    if (this.phase !== 'playing' || this.turnSeat !== this.ownSeat) return 'not the own turn';
    if (this.mode === 'NUMBER') return 'no dice in NUMBER';
    if (this.rolled) return 'rolled already';
    this.rollDice();
    if (![0, 1, 2, 3].some((t) => this.movable(this.client(), t, this.dice))) {
      this.stopTurnTimer();
      this.clock.after('moveGap', () => this.endTurn());
    }
    return null;
  }

  clientMove(token) {
    if (this.phase !== 'playing' || this.turnSeat !== this.ownSeat) return 'not the own turn';
    if (!this.rolled) return 'not rolled';
    if (!Number.isInteger(token) || token < 0 || token > 3) return 'no such token';
    const player = this.client();
    if (!this.movable(player, token, this.dice)) return 'that token cannot move';
    this.stopTurnTimer();
    this.move(player, token);
    return null;
  }

  move(player, token) {
    const from = player.tokens[token];
    const steps = from === -1 ? 1 : this.dice;
    player.tokens[token] = from === -1 ? 0 : from + this.dice;
    player.score += steps;
    if (this.mode === 'NUMBER') player.movesLeft = Math.max(0, player.movesLeft - 1);
    const capture = this.captureAt(player, player.tokens[token]);
    this.send(records.moveToken(this, token, this.dice, capture));
    this.clock.after('moveGap', () => this.endTurn());
  }

  // The common track square of a path index (-1 off the track: base, the home column, home).
  static trackSquare(seat, index) {
    return index >= 0 && index < TRACK_END ? (13 * seat + index) % 52 : -1;
  }

  // An opponent's lone token on the square a move ended on, off the star squares, goes back to
  // its start (CLASSIC: to base); the mover's score takes the captured token's squares.
  captureAt(player, index) {
    const square = Table.trackSquare(player.seat, index);
    if (square < 0 || square % 13 === 0 || square % 13 === 8) return null;
    for (const other of this.seats) {
      if (other === player || other.left) continue;
      const hit = other.tokens.findIndex((at) => Table.trackSquare(other.seat, at) === square);
      if (hit < 0) continue;
      const lost = Math.max(other.tokens[hit], 0);
      other.tokens[hit] = this.mode === 'CLASSIC' ? -1 : 0;
      other.score = Math.max(0, other.score - lost);
      this.line({ event: 'capture', seat: other.seat, token: hit, by: player.seat });
      return { seat: other.seat, token: hit, lost };
    }
    return null;
  }

  // The client's turn ran out: its extra time once (with the setting), then the miss.
  turnRunsOut() {
    this.turnTimer = null;
    if (!this.settings.extraTime || this.extraUsed) {
      this.missTurn();
      return;
    }
    this.extraUsed = true;
    this.inExtraTime = true;
    this.send(records.extraTimeStart(this, seconds(this.timers.extraTime)));
    this.turnTimer = this.clock.after('extraTime', () => {
      this.turnTimer = null;
      this.inExtraTime = false;
      this.missTurn();
    });
  }

  botLeaves() {
    const player = this.seats[this.settings.botLeaves];
    if (!player || !player.isBot || player.left) return;
    player.left = true;
    this.line({ event: 'botLeft', seat: player.seat });
    this.send(records.leaveTableMessage(player.seat, false));
    if (this.turnSeat === player.seat) this.turnSeat = this.nextSeat();
  }

  // The end: the tie-breaker first when the best score is shared, then the result.
  finish() {
    this.phase = 'finished';
    const live = this.seats.filter((p) => !p.left);
    const best = Math.max(...live.map((p) => p.score));
    if (this.settings.tieAtEnd) for (const p of live) p.score = best;
    const tied = live.filter((p) => p.score === best);
    const result = () => {
      this.send(records.battleFinish(this));
      if (this.settings.leaveAfterGame) this.clock.after('resultGap', () => this.send(records.leaveTableMessage(this.ownSeat)));
    };
    if (tied.length < 2) {
      this.clock.after('resultGap', result);
      return;
    }
    const entries = tied.map((p) => {
      const furthest = Math.max(...p.tokens);
      return { seatIndex: p.seat, furthestToken: furthest, tokenIndex: Math.max(0, p.tokens.indexOf(furthest)) };
    });
    const used = this.size === 4 && entries.length >= 3 ? entries : entries.slice(0, 2);
    let winner = used[0];
    for (const entry of used.slice(1)) if (entry.furthestToken >= winner.furthestToken) winner = entry;
    this.tieWinner = winner.seatIndex;
    this.line({ event: 'tieBreaker', winner: winner.seatIndex, entries: used.length });
    this.clock.after('resultGap', () => {
      this.send(records.tieBreaker(winner.seatIndex, used, used.some((e) => e.furthestToken === HOME)));
      this.clock.after('tieGap', result);
    });
  }

  missTurn() {
    this.turnTimer = null;
    const player = this.seats[this.turnSeat];
    player.missed += 1;
    if (this.mode === 'NUMBER') player.movesLeft = Math.max(0, player.movesLeft - 1);
    this.send(records.turnMissed(player.seat, player.missed));
    this.endTurn();
  }

  stopTurnTimer() {
    if (this.turnTimer !== null) this.clock.cancel(this.turnTimer);
    this.turnTimer = null;
  }

  endTurn() {
    if (!this.live()) return;
    this.turnSeat = this.nextSeat();
    this.startTurn();
  }

  clientLeaves() {
    this.close();
    this.client().left = true;
  }

  close() {
    this.clock.cancelAll();
    this.phase = 'closed';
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
      tableId: this.id, phase: this.phase, size: this.size, ownSeat: this.ownSeat, mode: this.mode, turnSeat: this.turnSeat,
      dice: this.dice, rolled: this.rolled, turnCount: this.turnCount,
      seats: this.seats.map((p) => ({ seat: p.seat, userId: p.userId, isBot: p.isBot, left: p.left, tokens: [...p.tokens], score: p.score, missed: p.missed })),
    };
  }
}

module.exports = { Table, HOME };
