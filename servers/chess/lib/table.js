'use strict';
// One Chess table: the client and a bot, the board, the turns with their timers, the moves and
// their commits, promotion, the scores and clocks of both modes, and the result.

const output = require('../../common/output');
const { createRng } = require('../../common/random');
const { seconds } = require('./settings');
const records = require('./records');
const positions = require('./positions');
const { Board, WHITE, BLACK, QUEEN, ROOK, BISHOP, KNIGHT, POINTS } = require('./rules');

const PROMOTION_CHOICES = [QUEEN, ROOK, BISHOP, KNIGHT];

function parseMove(text) {
  const m = /^([a-h])([1-8])([a-h])([1-8])$/.exec(String(text).trim());
  if (!m) return null;
  const file = (c) => c.charCodeAt(0) - 97;
  return { from: { x: file(m[1]), y: Number(m[2]) - 1 }, to: { x: file(m[3]), y: Number(m[4]) - 1 } };
}

class Table {
  constructor({ id, mode, entryFee, owner, ownColour, timers, settings, link, seed }) {
    this.id = id;
    this.mode = mode === 'classic' ? 'classic' : 'quick';
    this.entryFee = entryFee;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.random = createRng(seed);
    this.board = new Board(positions.layout(settings.position));
    this.moves = settings.moves;
    this.globalSeconds = settings.globalTimer;
    this.turnTimer = this.mode === 'classic' ? 'classicTurn' : 'quickTurn';
    this.turnSeconds = seconds(timers[this.turnTimer]);
    this.matchMakingSeconds = seconds(timers.noPlayer);
    this.startSeconds = seconds(timers.startCountdown);
    this.botScript = String(settings.botMoves || '').split(/[\s/]+/).map(parseMove).filter(Boolean);
    const seat = (who, colour, seatIndex, isBot) => ({
      ...who, colour, seatIndex, isBot, movesLeft: this.moves, score: 0, clockMs: this.globalSeconds * 1000, misses: 0,
    });
    this.owner = seat(owner, ownColour, 0, false);
    this.bot = seat({ userId: 'bot-kabir', userName: 'Kabir', userProfile: settings.botPicture }, 1 - ownColour, 1, true);
    this.seats = [this.owner];
    this.phase = 'waiting';
    this.turnColour = WHITE;
    this.turnCount = 0;
    this.turnStartedAt = 0;
    this.startedAt = 0;
    this.lastMove = null;
    this.pending = null;
    this.handles = new Set();
    this.ownerConnected = true;
    this.closed = false;
  }

  other(seat) {
    return seat === this.owner ? this.bot : this.owner;
  }

  seatOf(colour) {
    return this.owner.colour === colour ? this.owner : this.bot;
  }

  turnSeat() {
    return this.phase === 'playing' ? this.seatOf(this.turnColour) : null;
  }

  live() {
    return !this.closed && this.phase !== 'ended';
  }

  prize(draw) {
    return draw ? this.entryFee : Math.round(this.entryFee * 1.8 * 100) / 100;
  }

  turnSecondsLeft() {
    if (this.phase !== 'playing') return 0;
    return Math.max(0, (this.timers[this.turnTimer] - (Date.now() - this.turnStartedAt)) / 1000);
  }

  startSecondsLeft() {
    if (this.phase !== 'starting') return 0;
    return Math.max(1, seconds(this.timers.startCountdown - (Date.now() - this.startedAt)));
  }

  summary() {
    return {
      id: this.id, phase: this.phase, mode: this.mode, turn: this.turnColour, turnCount: this.turnCount,
      ownColour: this.owner.colour, pending: this.pending ? this.pending.stage : null,
      seats: [this.owner, this.bot].map((s) => ({ userId: s.userId, colour: s.colour, movesLeft: s.movesLeft, score: s.score, clock: s.clockMs, misses: s.misses })),
      board: records.boardEntries(this.board), captured: this.board.captured.map(records.typeColourSquare),
    };
  }

  // ---- timers ----

  after(kind, fn, ms) {
    const length = ms !== undefined ? ms : this.timers[kind];
    const handle = setTimeout(() => {
      this.handles.delete(handle);
      if (!this.closed) fn();
    }, Math.max(0, length));
    this.handles.add(handle);
    return handle;
  }

  cancel(handle) {
    if (!handle) return;
    clearTimeout(handle);
    this.handles.delete(handle);
  }

  close(reason) {
    if (this.closed) return;
    this.closed = true;
    for (const handle of this.handles) clearTimeout(handle);
    this.handles.clear();
    output.line({ event: 'table', tableId: this.id, phase: 'closed', reason });
  }

  send(message) {
    this.link.send(message);
  }

  note(phase, extra = {}) {
    output.line({ event: 'table', tableId: this.id, phase, ...extra });
  }

  // ---- the way to the first turn ----

  start() {
    this.note('created', { mode: this.mode, ownColour: this.owner.colour });
    this.send(records.selectTable(this));
    if (this.settings.noOpponent) {
      // Nobody came: the table is given up, so the retry's sign-up searches at a new one.
      this.after('noPlayer', () => {
        this.send(records.message('NO_PLAYER', {
          userId: this.owner.userId, tableId: this.id, entryFee: Math.trunc(this.entryFee), message: 'No opponent found',
        }));
        this.close('no player');
      });
      return;
    }
    if (this.settings.holdOpponent) return;
    this.after('opponentJoin', () => this.seatOpponent());
  }

  seatOpponent() {
    if (this.seats.length === 2 || !this.live()) return;
    this.seats = this.owner.seatIndex === 0 ? [this.owner, this.bot] : [this.bot, this.owner];
    this.phase = 'matched';
    this.send(records.selectTable(this));
    this.after('collectGap', () => {
      this.send(records.message('COLLECT_ENTRYFEE', { entryFee: Math.trunc(this.entryFee) }));
      this.after('collectGap', () => this.startCountdown());
    });
  }

  startCountdown() {
    this.phase = 'starting';
    this.startedAt = Date.now();
    this.note('starting', { timer: this.startSeconds });
    this.send(records.message('GAME_START', { playerList: records.playerList(this), Message: 'Game starts', timer: this.startSeconds }));
    if (this.settings.holdStart) return;
    this.after('startCountdown', () => this.beginTurn(WHITE, {}));
  }

  releaseStart() {
    if (this.phase !== 'starting') return false;
    this.beginTurn(WHITE, {});
    return true;
  }

  // ---- turns ----

  beginTurn(colour, { exchange } = {}) {
    if (!this.live()) return;
    this.phase = 'playing';
    this.turnColour = colour;
    this.turnCount += 1;
    this.turnStartedAt = Date.now();
    this.pending = null;
    const seat = this.seatOf(colour);
    const kingInCheck = this.board.inCheck(colour);
    this.send(records.turnInfo(this, seat, {
      kingInCheck, checkKing: kingInCheck ? this.board.king(colour) : null, exchange, lastMove: this.lastMove,
    }));
    this.note('turn', { colour, userId: seat.userId, turnCount: this.turnCount, check: kingInCheck });
    this.cancel(this.turnTimeout);
    if (!this.settings.holdTurns) this.turnTimeout = this.after(this.turnTimer, () => this.turnTimedOut(seat));
    if (seat.isBot && !this.settings.holdBot) this.after('botThink', () => this.botTurn(seat));
  }

  // The legal squares of the piece a MOVE names, when it is the client's to move now.
  possibleSquares(data) {
    if (!this.live() || this.phase !== 'playing' || this.turnColour !== this.owner.colour || this.pending) return [];
    const pos = data.position || {};
    const piece = this.board.at(pos.x, pos.y);
    if (!piece || piece.teamcolor !== this.owner.colour) return [];
    if (piece.piecetype !== data.piecetype || piece.PieceID !== data.PieceID || piece.teamcolor !== data.teamcolor) return [];
    return this.board.legalSquares(piece);
  }

  // CHECK_MOVE from the client: null, or the reason it is refused.
  clientCheckMove(data) {
    if (!this.live() || this.phase !== 'playing') return 'no game running';
    if (this.turnColour !== this.owner.colour) return 'not the client\'s turn';
    if (this.pending) return 'a move waits for its commit';
    const piece = this.board.find(data.teamcolor, data.piecetype, data.PieceID);
    if (!piece || piece.teamcolor !== this.owner.colour) return 'no such piece of the client';
    const to = data.check_position || {};
    if (!this.board.legalSquares(piece).some((s) => s.x === to.x && s.y === to.y)) return 'not a legal square';
    this.play(this.owner, piece, { x: to.x, y: to.y });
    return null;
  }

  play(seat, piece, to) {
    this.cancel(this.turnTimeout);
    const moved = { ...piece };
    const result = this.board.apply(piece, to);
    const move = { piece: moved, from: result.from, to, captured: result.captured, castle: result.castle, promotes: result.promotes };
    seat.movesLeft = Math.max(0, seat.movesLeft - 1);
    if (result.captured) seat.score += POINTS[result.captured.piecetype] || 0;
    if (this.mode === 'classic') seat.clockMs = Math.max(0, seat.clockMs - (Date.now() - this.turnStartedAt));
    seat.misses = 0;
    this.lastMove = { piece: { ...piece }, from: result.from, to };
    this.send(records.checkMove(this, seat, move));
    this.note('moved', { colour: seat.colour, from: result.from, to, captured: Boolean(result.captured), castle: Boolean(result.castle), promotes: result.promotes });
    this.pending = { seat, piece, move, stage: 'action' };
    if (seat.isBot) {
      this.after('actionGap', () => this.commitBot());
    } else {
      this.actionTimer = this.after('actionWait', () => {
        output.line({ event: 'warning', message: 'no ACTION came for the client\'s move' });
        this.commit();
      });
    }
  }

  // ACTION from the client: null, or the reason it is refused.
  clientAction(data) {
    const pending = this.pending;
    if (!pending || pending.seat !== this.owner || pending.stage !== 'action') return 'no own move waits for its commit';
    const expected = pending.move.castle ? pending.move.castle : null;
    const piece = expected ? expected.rook : pending.piece;
    const to = expected ? expected.to : pending.move.to;
    const np = data.new_position || {};
    if (np.x !== to.x || np.y !== to.y || data.piecetype !== piece.piecetype || data.teamcolor !== piece.teamcolor) {
      output.line({ event: 'warning', message: 'the ACTION names another piece or square than the move', expected: { piece: records.typeColourSquare(piece), to } });
    }
    this.cancel(this.actionTimer);
    this.commit();
    return null;
  }

  commit() {
    const pending = this.pending;
    if (!pending) return;
    if (pending.move.promotes) {
      pending.stage = 'exchange';
      const pawn = pending.piece;
      const choices = PROMOTION_CHOICES.slice(0, this.settings.promotionChoices).map((type) => ({
        x: pawn.x, y: pawn.y, teamcolor: pawn.teamcolor, piecetype: type, PieceID: this.board.nextPieceId(pawn.teamcolor, type),
      }));
      this.send(records.message('EXCHANGE', {
        last_position: records.squareTypeColour(pawn), new_position: choices, isExchange: this.settings.isExchange,
      }));
      this.exchangeTimer = this.after('exchangeWait', () => this.promote(pawn, choices[0]));
      return;
    }
    this.endMove(null);
  }

  // EXCHANGE from the client: null, or the reason it is refused.
  clientExchange(data) {
    const pending = this.pending;
    if (!pending || pending.stage !== 'exchange') return 'no promotion waits';
    const choice = data.new_position || {};
    if (![QUEEN, ROOK, BISHOP, KNIGHT].includes(choice.piecetype)) return 'not a piece to promote to';
    this.cancel(this.exchangeTimer);
    this.promote(pending.piece, { ...choice, PieceID: this.board.nextPieceId(pending.piece.teamcolor, choice.piecetype) });
    return null;
  }

  promote(pawn, choice) {
    pawn.piecetype = choice.piecetype;
    pawn.PieceID = choice.PieceID;
    this.note('promoted', { colour: pawn.teamcolor, piecetype: pawn.piecetype, PieceID: pawn.PieceID });
    this.endMove(records.squareColourType(pawn));
  }

  commitBot() {
    const pending = this.pending;
    if (!pending) return;
    if (pending.move.promotes) {
      const pawn = pending.piece;
      this.promote(pawn, { piecetype: QUEEN, PieceID: this.board.nextPieceId(pawn.teamcolor, QUEEN) });
      return;
    }
    this.endMove(null);
  }

  endMove(exchange) {
    const seat = this.pending ? this.pending.seat : this.seatOf(this.turnColour);
    this.pending = null;
    const next = 1 - seat.colour;
    const outcome = this.board.outcome(next);
    if (outcome === 'checkmate') {
      this.finish(seat, false, 'checkmate');
      return;
    }
    if (outcome === 'stalemate') {
      this.finish(seat, true, 'stalemate');
      return;
    }
    if (this.mode === 'quick' && this.owner.movesLeft <= 0 && this.bot.movesLeft <= 0) {
      const draw = this.owner.score === this.bot.score;
      this.finish(this.owner.score >= this.bot.score ? this.owner : this.bot, draw, 'moves');
      return;
    }
    if (this.mode === 'classic' && seat.clockMs <= 0) {
      this.finish(this.other(seat), false, 'clock');
      return;
    }
    this.after('turnGap', () => this.beginTurn(next, { exchange }));
  }

  turnTimedOut(seat) {
    if (!this.live() || this.turnSeat() !== seat || this.pending) return;
    seat.misses += 1;
    if (this.mode === 'classic') seat.clockMs = Math.max(0, seat.clockMs - this.timers[this.turnTimer]);
    this.note('timeout', { colour: seat.colour, misses: seat.misses });
    if (!seat.isBot) this.send(records.message('MISS_TURN', { userId: seat.userId, missTurn: seat.misses }));
    if (!seat.isBot && this.settings.autoPlay) {
      const move = this.chooseMove(seat);
      if (move) {
        this.play(seat, move.piece, move.to);
        return;
      }
    }
    if (seat.misses >= this.settings.missLimit) {
      this.finish(this.other(seat), false, 'missed turns');
      return;
    }
    this.pending = { seat, stage: 'missed' };
    this.endMove(null);
  }

  // ---- the bot ----

  botTurn(seat) {
    if (!this.live() || this.turnSeat() !== seat || this.pending) return;
    const move = this.chooseMove(seat);
    if (!move) return;
    this.play(seat, move.piece, move.to);
  }

  chooseMove(seat) {
    const legal = this.board.legalMoves(seat.colour);
    if (legal.length === 0) return null;
    if (seat.isBot) {
      while (this.botScript.length > 0) {
        const step = this.botScript.shift();
        const found = legal.find((m) => m.piece.x === step.from.x && m.piece.y === step.from.y && m.to.x === step.to.x && m.to.y === step.to.y);
        if (found) return found;
        output.line({ event: 'warning', message: 'a scripted bot move is not legal here', move: step });
      }
    }
    const mate = legal.find((m) => {
      const next = this.board.clone();
      next.apply(next.at(m.piece.x, m.piece.y), m.to);
      return next.outcome(1 - seat.colour) === 'checkmate';
    });
    if (mate) return mate;
    let best = null;
    let bestValue = 0;
    for (const m of legal) {
      const victim = this.board.at(m.to.x, m.to.y);
      const value = victim ? POINTS[victim.piecetype] || 0 : 0;
      if (value > bestValue) {
        best = m;
        bestValue = value;
      }
    }
    if (best && this.random() < 0.7) return best;
    return legal[Math.floor(this.random() * legal.length)];
  }

  // ---- the end ----

  finish(winner, draw, reason) {
    if (!this.live()) return;
    this.phase = 'ended';
    for (const handle of this.handles) clearTimeout(handle);
    this.handles.clear();
    this.note('ended', { winner: draw ? null : winner.userId, draw, reason, scores: [this.owner.score, this.bot.score] });
    this.send(records.winning(this, winner, this.other(winner), draw, false));
    if (this.settings.leaveAfterGame) {
      setTimeout(() => {
        if (!this.closed) this.send(records.message('LEAVE_TABLE', { userName: this.owner.userName, userId: this.owner.userId }));
      }, this.timers.leaveGap);
    }
  }

  // The client leaves: the answer for its own id follows.
  clientLeave() {
    this.close('the client left');
    this.send(records.message('LEAVE_TABLE', { userName: this.owner.userName, userId: this.owner.userId }));
  }
}

module.exports = { Table, parseMove };
