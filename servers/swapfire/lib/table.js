'use strict';
// One Swapfire table of the scripted server: the client and a bot on one 7 x 7 board (values 1
// to 6, numbered for seat 0), the pre-game countdown, turns of `moves` moves, seat 0 first in
// every round, `rounds` rounds, then WINNER_DECLARE. A swap of two neighbouring cells is valid
// and swaps them; nothing is matched or removed (the board issue's server judges matches). The
// client's turn that runs out ends in automatic moves. Timers run on the game's Clock by kind; a
// kind may be held (its timers wait until released or fired).

const output = require('../../common/output');

const SIZE = 7;
const NEIGHBOURS = [[0, 1], [1, 0], [0, -1], [-1, 0]];

function makeBoard(rng) {
  return Array.from({ length: SIZE }, () => Array.from({ length: SIZE }, () => 1 + Math.floor(rng() * 6)));
}

function inside(cell) {
  return cell && Number.isInteger(cell.row) && Number.isInteger(cell.column) && cell.row >= 0 && cell.row < SIZE &&
    cell.column >= 0 && cell.column < SIZE;
}

function adjacent(a, b) {
  return inside(a) && inside(b) && Math.abs(a.row - b.row) + Math.abs(a.column - b.column) === 1;
}

class Table {
  constructor({ id, client, clock, lengths, settings, rng, send }) {
    this.id = id;
    this.clock = clock;
    this.lengths = lengths;
    this.settings = settings;
    this.rng = rng;
    this.send = send; // (en, data) -> the client
    const clientSeat = settings.seat === 1 ? 1 : 0;
    this.players = [];
    this.players[clientSeat] = { ...client, si: clientSeat, bot: false, points: 0, remainingMove: 0 };
    this.players[1 - clientSeat] = { userId: 'bot-7', name: 'Rival', pp: '', si: 1 - clientSeat, bot: true, points: 0, remainingMove: 0 };
    this.client = this.players[clientSeat];
    this.board = makeBoard(rng);
    this.state = 'waiting';
    this.round = 0;
    this.turnSeat = 0;
    this.turnTimer = null;
    this.turnStartedAt = 0;
    this.countdownTimer = null;
    this.timers = new Set();
  }

  log(what, extra = {}) {
    output.line({ event: 'table', what, id: this.id, ...extra });
  }

  after(kind, fn) {
    const id = this.clock.after(kind, () => {
      this.timers.delete(id);
      fn();
    });
    this.timers.add(id);
    return id;
  }

  close() {
    for (const id of this.timers) this.clock.cancel(id);
    this.timers.clear();
    this.state = 'closed';
  }

  seat(player) {
    return {
      userId: player.userId, si: player.si, name: player.name, pp: player.pp, userState: 'PLAYING',
      playBoosterDetails: { defaultPiece: 0, currentPieceCount: 0, totalPieceCount: 10, boosterType: 'ROCKET' },
      hintsCount: 3, isUseHammer: false, isUseReshuffle: false, totalPoints: player.points,
      remainingMove: player.remainingMove, isBoosterActivates: false,
    };
  }

  seats() {
    return this.players.filter((p) => p && (!p.bot || this.state !== 'waiting')).map((p) => this.seat(p));
  }

  tableInfo(isRejoin) {
    const countdown = this.state === 'countdown';
    return {
      userTurnTimer: this.state === 'play' ? this.turnSecondsLeft() : 0,
      isRejoin, entryFee: 5, potValue: 9, totalUserTurnTimer: this.settings.turnSeconds, tableId: this.id,
      totalPlayers: 2, minimunPlayers: 2, totalRound: this.settings.rounds, currentRound: Math.max(1, this.round),
      currentTurnSI: this.turnSeat, currentTurn: this.players[this.turnSeat].userId, winnningAmonut: '9',
      seats: this.seats(), gameBoard: SIZE, boardArray: this.board,
      tableState: countdown ? 'ROUND_TIMER_STARTED' : this.state === 'play' ? 'GAME_STARTED' : 'WAITING',
      seatIndex: this.client.si, turnsPerRound: 2, isFTUE: false,
      gameStartTimer: countdown ? Math.max(0, Math.ceil(this.clock.remaining(this.countdownTimer) / 1000)) : 0,
    };
  }

  turnSecondsLeft() {
    if (this.turnTimer === null) return this.settings.turnSeconds;
    return Math.max(0, Math.ceil(this.clock.remaining(this.turnTimer) / 1000));
  }

  start() {
    this.send('JOIN_TABLE', { totalPlayers: 1, playarDetails: this.seats(), isPlayScreen: false });
    if (!this.settings.opponent) return;
    this.after('joinGap', () => {
      this.state = 'joined';
      this.send('JOIN_TABLE', { totalPlayers: 2, playarDetails: this.seats(), isPlayScreen: true });
      this.after('splashGap', () => this.countdown());
    });
  }

  countdown() {
    this.state = 'countdown';
    this.log('countdown');
    this.send('ROUND_TIMER_STARTED', { timer: this.settings.countdownSeconds, massage: 'Game will start in' });
    this.countdownTimer = this.after('countdown', () => {
      this.state = 'play';
      this.round = 1;
      this.startTurn(0, true);
    });
  }

  startTurn(seat, isNewRound) {
    this.turnSeat = seat;
    const player = this.players[seat];
    player.remainingMove = this.settings.moves;
    this.log('turn', { seat, round: this.round });
    this.send('USER_TURN_STARTED', {
      currentTurnUserId: player.userId, currentTurnSI: seat, turnTimer: this.settings.turnSeconds, tableId: this.id,
      currentRound: this.round, remainingMove: player.remainingMove, isNewRound,
    });
    if (player.bot) {
      this.after('botMove', () => this.botMove());
    } else {
      this.turnTimer = this.after('turn', () => {
        this.turnTimer = null;
        this.autoMoves();
      });
    }
  }

  // A valid swap near (r, c): the first neighbour inside the board.
  someMove() {
    const r = Math.floor(this.rng() * SIZE);
    const c = Math.floor(this.rng() * SIZE);
    for (const [dr, dc] of NEIGHBOURS) {
      const to = { row: r + dr, column: c + dc };
      if (inside(to)) return { from: { row: r, column: c }, to };
    }
    return { from: { row: 0, column: 0 }, to: { row: 0, column: 1 } };
  }

  swap(from, to) {
    const a = this.board[from.row][from.column];
    this.board[from.row][from.column] = this.board[to.row][to.column];
    this.board[to.row][to.column] = a;
  }

  moveAnswer(player, from, to, { valid, auto }) {
    if (valid) {
      this.swap(from, to);
      player.remainingMove -= 1;
      player.points += player.bot ? this.settings.botPoints : 5;
    }
    return {
      isValidMove: valid, tableId: this.id, userId: player.userId, seatIndex: player.si, currentRound: this.round,
      remainingMove: player.remainingMove, currentRoundPoints: valid ? 5 : 0, totalPoints: player.points,
      previousPoints: valid ? player.points - (player.bot ? this.settings.botPoints : 5) : player.points,
      validPiecesArray: [], validSparkPosition: [], updatedBoard: this.board, pieceValue: [], to, from,
      isAutoMove: Boolean(auto), isBoosterActivates: false, isExtraMove: false,
      arrowData: { positions: [], value: [] }, bombData: { positions: [], value: [] }, sparkData: { positions: [], value: [] },
      playBoosterDetails: { defaultPiece: 0, currentPieceCount: 0, totalPieceCount: 10, boosterType: 'ROCKET' },
    };
  }

  botMove() {
    const bot = this.players[this.turnSeat];
    const { from, to } = this.someMove();
    this.send('MOVE', this.moveAnswer(bot, from, to, { valid: true }));
    if (bot.remainingMove > 0) this.after('botMove', () => this.botMove());
    else this.endTurn();
  }

  autoMoves() {
    const player = this.client;
    while (player.remainingMove > 0) {
      const { from, to } = this.someMove();
      this.send('MOVE', this.moveAnswer(player, from, to, { valid: true, auto: true }));
    }
    this.endTurn();
  }

  // The client's MOVE: the answer for its acknowledgement.
  clientMove(data) {
    const player = this.client;
    const mine = this.state === 'play' && this.turnSeat === player.si && player.remainingMove > 0;
    const from = data.from || {};
    const to = data.to || {};
    const valid = mine && adjacent(from, to);
    const answer = this.moveAnswer(player, inside(from) ? from : { row: 0, column: 0 }, inside(to) ? to : { row: 0, column: 0 }, { valid });
    if (valid && player.remainingMove === 0) {
      if (this.turnTimer !== null) this.clock.cancel(this.turnTimer);
      this.timers.delete(this.turnTimer);
      this.turnTimer = null;
      this.after('turnGap', () => this.nextTurn());
    }
    return answer;
  }

  endTurn() {
    this.after('turnGap', () => this.nextTurn());
  }

  nextTurn() {
    if (this.state !== 'play') return;
    if (this.turnSeat === 0) {
      this.startTurn(1, false);
      return;
    }
    if (this.round >= this.settings.rounds) {
      this.state = 'over';
      this.after('winGap', () => this.declare());
      return;
    }
    this.round += 1;
    this.startTurn(0, true);
  }

  declare() {
    const [a, b] = [this.client, this.players[1 - this.client.si]];
    const status = (me, other) => (me.points > other.points ? 'WON' : me.points < other.points ? 'LOST' : 'TIE');
    const entry = (p, other) => ({
      userId: p.userId, name: p.name, pp: p.pp, score: p.points, status: status(p, other),
      winningAmount: status(p, other) === 'WON' ? '9' : '0', starEarn: status(p, other) === 'WON' ? 3 : status(p, other) === 'TIE' ? 2 : 1,
    });
    const list = [entry(a, b), entry(b, a)];
    if (!this.settings.ownFirst) list.reverse();
    this.state = 'declared';
    this.log('winner', { status: list.find((e) => e.userId === a.userId).status });
    this.send('WINNER_DECLARE', list);
  }

  summary() {
    return { id: this.id, state: this.state, round: this.round, turnSeat: this.turnSeat, board: this.board,
      points: this.players.map((p) => p.points) };
  }
}

module.exports = { Table, SIZE };
