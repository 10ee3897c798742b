'use strict';
// One Swapfire table of the scripted server: the client and a bot on one 7 x 7 board (values 1
// to 6, numbered for seat 0), the pre-game countdown, turns of `moves` moves, seat 0 first in
// every round, `rounds` rounds, then WINNER_DECLARE. A swap of two neighbouring cells is judged by
// the match-three rules of lib/match.js: one removal and one refill per answer, 5 points a
// cleared cell, an extra move for a spark made, the mover's colour charging its booster. The bot
// plays a valid swap from a random cell, and every `botInvalid`-th try a swap that lines up
// nothing (refused, the move kept); the client's turn that runs out ends in automatic moves of the
// valid kind. The tools (lib/tools.js) are the players' own and, in `botTools`, the bot's: one
// tool of the list at the start of each bot turn. Timers run on the game's Clock by kind; a
// kind may be held (its timers wait until released or fired).

const output = require('../../common/output');
const match = require('./match');
const { TableTools, freshTools } = require('./tools');

const SIZE = 7;
const POINTS_A_CELL = 5;
const NEIGHBOURS = [[0, 1], [1, 0], [0, -1], [-1, 0]];

function inside(cell) {
  return cell && Number.isInteger(cell.row) && Number.isInteger(cell.column) && cell.row >= 0 && cell.row < SIZE &&
    cell.column >= 0 && cell.column < SIZE;
}

function isBoard(rows) {
  return Array.isArray(rows) && rows.length === SIZE &&
    rows.every((row) => Array.isArray(row) && row.length === SIZE && row.every((v) => Number.isInteger(v) && v >= 1 && v <= 42));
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
    this.players[clientSeat] = { ...client, si: clientSeat, bot: false, points: 0, remainingMove: 0, charge: 0,
      tools: freshTools(settings) };
    this.players[1 - clientSeat] = { userId: 'bot-7', name: 'Rival', pp: '', si: 1 - clientSeat, bot: true, points: 0, remainingMove: 0,
      charge: 0, tools: freshTools(settings) };
    this.tools = new TableTools(this);
    this.botToolList = settings.botTools.split(/[,+]/).map((t) => t.trim()).filter(Boolean);
    this.botToolDue = false; // the bot's turn has its tool still to use
    this.client = this.players[clientSeat];
    this.board = match.makeBoard(rng, SIZE);
    this.state = 'waiting';
    this.round = 0;
    this.turnSeat = 0;
    this.turnTimer = null;
    this.turnStartedAt = 0;
    this.botTries = 0;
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
      playBoosterDetails: this.tools.boosterDetails(player), hintsCount: player.tools.hints, isUseHammer: player.tools.hammerUsed,
      isUseReshuffle: player.tools.reshuffleUsed, totalPoints: player.points, remainingMove: player.remainingMove,
      isBoosterActivates: this.tools.charged(player),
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

  // Whole seconds left of the running turn (either seat's), counted from its start: a snapshot
  // always comes some time into the turn, so it never tells the whole time of a fresh turn.
  turnSecondsLeft() {
    const elapsed = Math.max(1, this.clock.now() - this.turnStartedAt);
    return Math.max(0, Math.floor((this.settings.turnSeconds * 1000 - elapsed) / 1000));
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
    this.turnStartedAt = this.clock.now();
    this.log('turn', { seat, round: this.round });
    this.send('USER_TURN_STARTED', {
      currentTurnUserId: player.userId, currentTurnSI: seat, turnTimer: this.settings.turnSeconds, tableId: this.id,
      currentRound: this.round, remainingMove: player.remainingMove, isNewRound,
    });
    if (player.bot) {
      this.botToolDue = this.botToolList.length > 0;
      this.after('botMove', () => this.botMove());
    } else {
      this.turnTimer = this.after('turn', () => {
        this.turnTimer = null;
        this.autoMoves();
      });
    }
  }

  // A valid swap for `player`: the first from a random cell on; none when the board has none.
  someMove(player) {
    const moves = match.validMoves(this.board, player.si + 1);
    if (moves.length === 0) return null;
    return moves[Math.floor(this.rng() * moves.length)];
  }

  moveAnswer(player, from, to, { auto, refuse } = {}) {
    const judged = !refuse && player.remainingMove > 0 && adjacent(from, to) ? match.judge(this.board, from, to, player.si + 1, this.rng) : null;
    const valid = judged !== null;
    const previous = player.points;
    let points = 0;
    if (valid) {
      this.board = judged.updatedBoard;
      points = judged.validPiecesArray.length * POINTS_A_CELL;
      player.points += points;
      if (!judged.extraMove) player.remainingMove -= 1;
      player.charge = Math.min(this.settings.boosterCharge, player.charge + judged.ownPieces);
    }
    const empty = { positions: [], value: [] };
    return {
      isValidMove: valid, tableId: this.id, userId: player.userId, seatIndex: player.si, currentRound: this.round,
      remainingMove: player.remainingMove, currentRoundPoints: points, totalPoints: player.points, previousPoints: previous,
      validPiecesArray: valid ? judged.validPiecesArray : [], validSparkPosition: valid ? judged.validSparkPosition : [],
      updatedBoard: this.board, pieceValue: valid ? judged.pieceValue : [], to, from,
      isAutoMove: Boolean(auto), isBoosterActivates: this.tools.charged(player), isExtraMove: valid && judged.extraMove,
      arrowData: valid ? judged.arrowData : empty, bombData: valid ? judged.bombData : empty, sparkData: valid ? judged.sparkData : empty,
      playBoosterDetails: this.tools.boosterDetails(player),
    };
  }

  // The same turn goes on after an accepted move with moves left: USER_TURN_STARTED with the
  // seconds left (never the whole time, so the client unlocks at once), no new round.
  continueTurn(seat) {
    if (this.state !== 'play' || this.turnSeat !== seat) return;
    const player = this.players[seat];
    this.log('turn continued', { seat, round: this.round });
    this.send('USER_TURN_STARTED', {
      currentTurnUserId: player.userId, currentTurnSI: seat, turnTimer: this.turnSecondsLeft(), tableId: this.id,
      currentRound: this.round, remainingMove: player.remainingMove, isNewRound: false,
    });
  }

  // A neighbour swap that lines up nothing for `player`, or null when every swap lines up.
  refusedMove(player) {
    for (let r = 0; r < SIZE; r += 1) {
      for (let c = 0; c < SIZE; c += 1) {
        for (const [dr, dc] of NEIGHBOURS) {
          const from = { row: r, column: c };
          const to = { row: r + dr, column: c + dc };
          if (inside(to) && match.judge(this.board, from, to, player.si + 1, () => 0.5) === null) return { from, to };
        }
      }
    }
    return null;
  }

  // A move of the bot or an automatic one (`move`, else a random valid swap); a board without a
  // valid swap ends the turn.
  playFor(player, auto, move = this.someMove(player)) {
    if (move === null) {
      this.log('no valid swap', { seat: player.si });
      player.remainingMove = 0;
      return;
    }
    this.send('MOVE', this.moveAnswer(player, move.from, move.to, { auto }));
  }

  botMove() {
    const bot = this.players[this.turnSeat];
    if (this.botToolDue && this.botToolTurn(bot)) return;
    this.botTries += 1;
    const refused = this.settings.botInvalid > 0 && this.botTries % this.settings.botInvalid === 0 ? this.refusedMove(bot) : null;
    if (refused !== null) {
      this.log('refused bot move', { seat: bot.si });
      this.send('MOVE', this.refused(bot, refused.from, refused.to));
      this.after('botMove', () => this.botMove());
      return;
    }
    this.botPlays(bot, this.someMove(bot));
  }

  // The bot's move `move` (a valid swap, or null when there is none), then the turn goes on.
  botPlays(bot, move) {
    this.playFor(bot, false, move);
    if (bot.remainingMove === 0) {
      this.endTurn();
      return;
    }
    this.after('turnGap', () => {
      this.continueTurn(bot.si);
      this.after('botMove', () => this.botMove());
    });
  }

  // The next tool of `botTools` at the start of the bot's turn; true when the turn goes on from
  // the tool (a booster not charged yet waits for a later turn).
  botToolTurn(bot) {
    this.botToolDue = false;
    const tool = this.botToolList[0];
    if (tool === 'booster' && !this.tools.charged(bot)) return false;
    this.botToolList.shift();
    this.log('bot tool', { tool });
    switch (tool) {
      case 'hint': {
        const hinted = this.tools.hint(bot);
        if (hinted === null) return false;
        this.botPlays(bot, hinted);
        return true;
      }
      case 'hammer':
      case 'disarm':
        if (!this.tools.preHammer(bot, true)) return false;
        this.after('botMove', () => {
          if (tool === 'disarm') this.tools.preHammer(bot, false);
          if (tool === 'disarm' || !this.tools.hammer(bot, this.tools.someCell())) this.botMove();
          else this.goOn(bot, true);
        });
        return true;
      case 'reshuffle':
      case 'booster':
        if (!(tool === 'reshuffle' ? this.tools.reshuffle(bot) : this.tools.booster(bot))) return false;
        this.goOn(bot, true);
        return true;
      default:
        return false;
    }
  }

  // After a hammer, a reshuffle or a booster the same turn goes on (and the bot thinks again).
  goOn(player, thinks) {
    this.after('toolGap', () => {
      this.continueTurn(player.si);
      if (thinks && this.state === 'play' && this.turnSeat === player.si) this.after('botMove', () => this.botMove());
    });
  }

  // A tool request of the client; answered (or refused with a line) by lib/tools.js after
  // `toolAnswer` (none but for a test that holds it to see the client before the answer).
  clientTool(name, data) {
    this.after('toolAnswer', () => this.answerTool(name, data));
  }

  answerTool(name, data) {
    const player = this.client;
    let goesOn = false;
    if (name === 'PRE_HAMMER_CLICK') this.tools.preHammer(player, data.isHammerClick === true);
    else if (name === 'HINTS') this.tools.hint(player);
    else if (name === 'HAMMER') goesOn = this.tools.hammer(player, data.hammerPosition);
    else if (name === 'RESHUFFLE') goesOn = this.tools.reshuffle(player);
    else if (name === 'BOOSTER_ACTIVATES') goesOn = this.tools.booster(player);
    if (goesOn) this.goOn(player, false);
  }

  // A tool of the bot on a test's word (`hammer` at {row, column} when given); the same checks as
  // the client's. True when it was used.
  botToolNow(tool, cell) {
    const bot = this.players[1 - this.client.si];
    let used;
    if (tool === 'arm' || tool === 'disarm') used = this.tools.preHammer(bot, tool === 'arm');
    else if (tool === 'hint') used = this.tools.hint(bot) !== null;
    else if (tool === 'hammer') {
      used = (bot.tools.armed || this.tools.preHammer(bot, true)) && this.tools.hammer(bot, cell || this.tools.someCell());
    } else used = tool === 'reshuffle' ? this.tools.reshuffle(bot) : this.tools.booster(bot);
    if (used && ['hammer', 'reshuffle', 'booster'].includes(tool)) this.goOn(bot, false);
    return used;
  }

  // The players' booster charge from now on: {client, bot} (either may be left out).
  setCharge({ client, bot }) {
    const ok = [client, bot].every((p) => p === undefined || (Number.isInteger(p) && p >= 0));
    if (!ok) return false;
    if (client !== undefined) this.client.charge = Math.min(client, this.settings.boosterCharge);
    if (bot !== undefined) this.players[1 - this.client.si].charge = Math.min(bot, this.settings.boosterCharge);
    return true;
  }

  autoMoves() {
    const player = this.client;
    while (player.remainingMove > 0) this.playFor(player, true);
    this.endTurn();
  }

  // The client's MOVE: the answer for its acknowledgement.
  clientMove(data) {
    const player = this.client;
    const mine = this.state === 'play' && this.turnSeat === player.si && player.remainingMove > 0;
    const from = data.from || {};
    const to = data.to || {};
    const a = inside(from) ? from : { row: 0, column: 0 };
    const b = inside(to) ? to : { row: 0, column: 0 };
    const answer = mine && adjacent(from, to) ? this.moveAnswer(player, a, b) : this.refused(player, a, b);
    if (answer.isValidMove && player.remainingMove === 0) {
      if (this.turnTimer !== null) this.clock.cancel(this.turnTimer);
      this.timers.delete(this.turnTimer);
      this.turnTimer = null;
      this.after('turnGap', () => this.nextTurn());
    } else if (answer.isValidMove) {
      this.after('turnGap', () => this.continueTurn(player.si));
    }
    return answer;
  }

  // A refused answer keeps the board and the mover's moves left.
  refused(player, from, to) {
    return this.moveAnswer(player, from, to, { refuse: true });
  }

  // The board from now on (a test's own layout); false when it is not SIZE x SIZE of values.
  setBoard(rows) {
    const ok = isBoard(rows);
    if (ok) this.board = rows.map((row) => row.slice());
    return ok;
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

  // Points from now on (a test's standing before the winner): {client, bot}.
  setPoints({ client, bot }) {
    const ok = [client, bot].every((p) => p === undefined || (Number.isInteger(p) && p >= 0));
    if (!ok) return false;
    if (client !== undefined) this.client.points = client;
    if (bot !== undefined) this.players[1 - this.client.si].points = bot;
    return true;
  }

  summary() {
    return { id: this.id, state: this.state, round: this.round, turnSeat: this.turnSeat, board: this.board,
      points: this.players.map((p) => p.points), moves: this.players.map((p) => p.remainingMove),
      charge: this.players.map((p) => p.charge), tools: this.players.map((p) => ({ ...p.tools })) };
  }
}

module.exports = { Table, SIZE, isBoard };
