'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes, and the table the client sits at. The newest connection is the client.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const { readRequest } = require('./requests');
const { seconds } = require('./settings');
const { TableRound, handTotal } = require('./table_round');
const { doubleSix } = require('./round');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

// Each message goes out on its own name, its data as the JSON text of the argument's "data".
function dominoesFraming() {
  return framing({ argumentOf: (m) => ({ data: JSON.stringify(m.data) }), answerOf: (m) => JSON.stringify(m) });
}

// The game's own hostile cases beside the shared table.
function ownHostile() {
  const on = (name, event, data) => ({ name, event, args: [{ data: JSON.stringify(data) }] });
  return [
    { name: 'data as an object', event: 'USER_TURN_STARTED', args: [{ data: { userTurnStartData: [] } }] },
    { name: 'data that is no JSON', event: 'SHOW_MY_PILES', args: [{ data: '{"piles":[' }] },
    { name: 'unknown event', event: 'NOT_A_DOMINOES_EVENT', args: [{ data: '{}' }] },
    on('pip past six', 'SHOW_MY_PILES', { piles: ['7-1', '3-3'], userId: 'x', seatIndex: 0, currentRound: 1 }),
    on('letters for pips', 'SHOW_MY_PILES', { piles: ['a-b'], userId: 'x', seatIndex: 0, currentRound: 1 }),
    on('bad playable entry', 'USER_TURN_STARTED', { userTurnStartData: [{ userId: 'x', movePiles: ['9,9'] }] }),
    on('wrong types', 'ROUND_TIMER_STARTED', { timer: 'soon' }),
  ];
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(dominoesFraming());
    this.faults = new Faults();
    this.fixedHostile = [
      ...hostileMessages({ event: 'USER_TURN_STARTED', nameKey: 'en', knownName: 'USER_TURN_STARTED', wrapInner: (inner) => ({ data: inner }) }),
      ...ownHostile(),
    ];
    this.table = null;
    this.tableCount = 0;
    this.user = null;
    this.holdHeartbeats = false;
    this.heldHeartbeats = [];
    this.pending = [];
    this.handlers = {
      SIGNUP: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      USER_THROW_PILE: this.onThrowPile,
      USER_PICK_PILE: this.onPickPile,
      LEAVE_TABLE: this.onLeaveTable,
    };
  }

  // The shared and the game's own bad messages, then the table's: made when sent, from the
  // running round, so each is wrong in one way only.
  get hostile() {
    return [...this.fixedHostile, ...this.tableHostile()];
  }

  tableHostile() {
    const table = this.table;
    const play = table && table.play;
    if (!play) return [];
    const { client, bot } = this.ids();
    const on = (name, event, data) => ({ name, event, args: [{ data: JSON.stringify(data) }] });
    const offBoard = doubleSix().find((name) => !play.board.has(name));
    return [
      on('draw past the last button', 'USER_PICK_PILE', {
        userId: bot, tableId: table.id, pickPile: '0-1', isActive: false, pileLength: play.hands[bot].length, boneYard: play.left(), pickPileIndex: 14,
      }),
      on('bonus without a picture', 'USER_GET_BONUS', { userId: client, bonusPoint: 35, totalPoint: (table.scores || {})[client] || 0, openPiles: [] }),
      on('throw on no board tile', 'USER_THROW_PILE', { oldPile: offBoard, newPile: offBoard, position: 'left', userId: bot }),
    ];
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
    this.connectionId = socket.id;
    socket.onAny((name, ...args) => this.onRequest(socket, name, args));
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
  }

  onRequest(socket, name, args) {
    const request = { name, socket, ...readRequest(name, args) };
    const { data, raw, ack, problems } = request;
    if (name !== 'HEART_BEAT' || this.settings.logHeartbeats) {
      output.line({ event: 'request', name, ack: ack !== null, data, raw, ...(problems.length ? { problems } : {}) });
    }
    const handler = this.handlers[name];
    if (!handler) {
      output.line({ event: 'refused', name, reason: 'unknown request' });
      return;
    }
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message, stack: error.stack });
    }
  }

  later(ms, fn) {
    const timer = setTimeout(() => {
      this.pending = this.pending.filter((t) => t !== timer);
      fn();
    }, ms);
    this.pending.push(timer);
  }

  clearPending() {
    for (const timer of this.pending) clearTimeout(timer);
    this.pending = [];
    this.stopTurnClock();
  }

  stopTurnClock() {
    if (this.turnClock) clearTimeout(this.turnClock);
    this.turnClock = null;
  }

  // ---- sign-up ----

  onSignUp(request) {
    const mode = this.faults.takeSignUp();
    const data = request.data;
    this.user = { userId: text(data.userId, 'guest'), userName: text(data.userName, 'You'), picture: text(data.profilePic, '') };
    output.line({ event: 'signup', fromBack: data.fromBack === true, mode: mode.mode });
    if (mode.mode === 'never') return;
    if (mode.mode === 'refuse') {
      this.link.send(records.message('SHOW_POPUP', { isPopup: true, popupType: 'commonPopup', message: `Error ${mode.code}`, action: 'quit' }));
      return;
    }
    const answer = () => (this.rejoinsTable() ? this.rejoin(request.ack) : this.seat(request.ack));
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else answer();
  }

  seat(ack) {
    this.clearPending();
    const table = this.newTable(this.user);
    this.link.answer(ack, 'SIGNUP', records.signUpAnswer(this.user, table));
    output.line({ event: 'table', tableId: table.id, phase: 'new', seat: table.clientSeat });
    if (this.timers.popupAfterSignUp > 0) {
      this.later(this.timers.popupAfterSignUp, () => this.link.send(records.message('SHOW_POPUP', {
        isPopup: true, popupType: 'commonPopup', message: 'The table is closed', action: 'quit',
      })));
    }
    if (!table.seats[1 - table.clientSeat] && this.settings.opponent === 'later') {
      this.later(this.timers.opponentJoin, () => this.seatOpponent());
    }
  }

  // A sign-up on a newer connection than the one the running table was made on.
  rejoinsTable() {
    const table = this.table;
    return Boolean(this.settings.rejoin && table && table.started && table.connection !== this.connectionId);
  }

  rejoin(ack) {
    const table = this.table;
    table.connection = this.connectionId;
    const answer = records.rejoinAnswer(this.user, table, { turnTime: seconds(this.timers.turnTime) });
    if (this.settings.snapshot === 'onePlayer') answer.data.GAME_TABLE_INFO.playerDetail.length = 1;
    this.link.answer(ack, 'SIGNUP', answer);
    const info = answer.data.GAME_TABLE_INFO;
    output.line({ event: 'table', tableId: table.id, phase: 'rejoin', state: info.tableState, plays: info.arrangeTablePiles.length });
  }

  newTable(user) {
    this.tableCount += 1;
    const id = this.settings.tableId || `dom-table-${this.tableCount}`;
    this.settings.tableId = '';
    const clientSeat = Number(this.settings.seat) === 1 ? 1 : 0;
    const opponent = { userId: 'bot-kabir', userName: this.settings.opponentName, picture: this.settings.opponentPicture };
    const seats = [null, null];
    seats[clientSeat] = user;
    if (this.settings.opponent === 'seated') seats[1 - clientSeat] = opponent;
    this.table = {
      id, clientSeat, seats, opponent, round: 1, state: 'WAITING', bootValue: this.settings.bootValue,
      winningScores: this.settings.winningScores, oneSeat: this.settings.seats === 'one', started: false,
      connection: this.connectionId, misses: 0, botMoves: 0, left: null,
    };
    if (seats[1 - clientSeat]) this.startRound();
    return this.table;
  }

  seatOpponent() {
    const table = this.table;
    if (!table || table.seats[1 - table.clientSeat]) return false;
    const seatIndex = 1 - table.clientSeat;
    table.seats[seatIndex] = table.opponent;
    this.link.send(records.message('JOIN_TABLE', { totalPlayers: 2, playerDetail: records.playerDetail(table.opponent, seatIndex) }));
    this.startRound();
    return true;
  }

  startRound() {
    if (this.settings.holdStart) return;
    this.later(0, () => this.releaseStart());
  }

  releaseStart() {
    const table = this.table;
    if (!table || table.started || !table.seats[0] || !table.seats[1]) return false;
    table.started = true;
    table.state = 'ROUND_TIMER_STARTED';
    this.link.send(records.message('ROUND_TIMER_STARTED', { timer: seconds(this.timers.roundStart) }));
    this.later(this.timers.lockIn, () => this.link.send(records.message('LOCK_IN_PERIOD', { msg: 'The table is locked' })));
    if (!this.settings.holdDeal) this.later(this.timers.roundStart, () => this.deal());
    return true;
  }

  // The first deal held by `holdDeal` (the command "deal").
  releaseDeal() {
    const table = this.table;
    if (!table || !table.started || table.play) return false;
    this.deal();
    return true;
  }

  // ---- the rounds ----

  ids() {
    const table = this.table;
    return { client: table.seats[table.clientSeat].userId, bot: table.opponent.userId };
  }

  deal() {
    const table = this.table;
    if (!table) return;
    const { client, bot } = this.ids();
    const first = this.settings.firstTurn === 'bot' ? bot : client;
    table.play = new TableRound({ seed: Number(this.settings.seed) || 1, round: table.round, players: [client, bot], first });
    table.state = 'ROUND_STARTED';
    table.scores = table.scores || { [client]: 0, [bot]: 0 };
    output.line({ event: 'deal', round: table.round, hand: table.play.hands[client], bot: table.play.hands[bot] });
    this.link.send(records.message('SHOW_MY_PILES', { piles: table.play.hands[client], userId: client, seatIndex: table.clientSeat, currentRound: table.round }));
    this.later(this.timers.dealToTurn, () => this.sendTurn());
  }

  sendTurn() {
    const table = this.table;
    if (!table || !table.play) return;
    const play = table.play;
    this.stopTurnClock();
    this.link.send(records.message('USER_TURN_STARTED', play.turnMessage({ time: seconds(this.timers.turnTime), gameRemainingTime: 600, scores: table.scores })));
    output.line({ event: 'turn', turn: play.turn, round: table.round });
    if (play.turn === this.ids().bot) this.botTurn();
    else if (this.settings.turnTimeout) this.turnClock = setTimeout(() => this.expireTurn(), this.timers.turnTime);
  }

  // The client's turn ran out (`turnTimeout`, or the command "expire"): the turn passes to the bot
  // with no move; after `missLimit` misses the client's seat is removed ("isTurnMissExpire") and
  // the bot wins.
  expireTurn() {
    const table = this.table;
    const play = table && table.play;
    if (!play || play.over || play.turn !== this.ids().client) return false;
    this.stopTurnClock();
    table.misses += 1;
    output.line({ event: 'timeout', misses: table.misses });
    if (table.misses >= Number(this.settings.missLimit)) {
      this.link.send(records.message('LEAVE_TABLE', {
        seatIndex: table.clientSeat, playerLeave: true, isTurnMissExpire: true, msg: 'You missed too many turns',
      }));
      this.declareWinner({ winner: this.ids().bot });
      return true;
    }
    play.skipTurn();
    this.afterMove();
    return true;
  }

  // The bot leaves the table (`botLeaves` moves in): LEAVE_TABLE for its seat, the client wins.
  botLeave() {
    const table = this.table;
    table.left = this.ids().bot;
    this.link.send(records.message('LEAVE_TABLE', { seatIndex: 1 - table.clientSeat, playerLeave: true, isTurnMissExpire: false, msg: 'left' }));
    this.declareWinner({ winner: this.ids().client });
  }

  botTurn() {
    if (this.settings.holdBot) return;
    this.later(this.timers.botThink, () => this.botMove());
  }

  botMove() {
    const table = this.table;
    if (!table || !table.play || table.play.over) return false;
    const play = table.play;
    const { bot } = this.ids();
    if (play.turn !== bot) return false;
    table.botMoves += 1;
    if (Number(this.settings.botLeaves) > 0 && table.botMoves >= Number(this.settings.botLeaves)) {
      this.botLeave();
      return true;
    }
    const move = play.botMove(bot);
    if (move.throw) {
      const refused = play.throwPile(bot, move.throw);
      if (refused) throw new Error(`the bot's own throw was refused: ${refused}`);
      this.link.send(records.message('USER_THROW_PILE', { ...move.throw, userId: bot }));
      this.sendBonus(bot);
      this.afterMove();
    } else {
      const drawn = play.pick(bot, move.pick);
      if (drawn.error) throw new Error(`the bot's own draw was refused: ${drawn.error}`);
      this.sendPick(bot, drawn);
      if (drawn.passed) this.afterMove();
      else this.botTurn();
    }
    return true;
  }

  // With bonuses on: open ends that add up to a multiple of 5 score their sum for the thrower.
  sendBonus(userId) {
    const table = this.table;
    if (!this.settings.bonuses || !table || !table.play) return;
    const bonusPoint = table.play.board.total();
    if (bonusPoint <= 0 || bonusPoint % 5 !== 0) return;
    table.scores[userId] += bonusPoint;
    const openPiles = table.play.board.countedTiles();
    output.line({ event: 'bonus', userId, bonusPoint, totalPoint: table.scores[userId], openPiles });
    this.link.send(records.message('USER_GET_BONUS', { userId, bonusPoint, totalPoint: table.scores[userId], openPiles }));
  }

  sendPick(userId, drawn) {
    const { passed, ...fields } = drawn;
    this.link.send(records.message('USER_PICK_PILE', { userId, tableId: this.table.id, ...fields }));
  }

  onThrowPile(request) {
    const table = this.table;
    const play = table && table.play;
    if (!play) return output.line({ event: 'refused', name: 'USER_THROW_PILE', reason: 'no round in play' });
    const { client } = this.ids();
    const refused = play.throwPile(client, request.data || {});
    if (refused) return output.line({ event: 'refused', name: 'USER_THROW_PILE', reason: refused });
    this.stopTurnClock();
    const { oldPile, newPile, position } = request.data;
    this.link.send(records.message('USER_THROW_PILE', { oldPile, newPile, position, userId: client }));
    this.sendBonus(client);
    return this.afterMove();
  }

  onPickPile(request) {
    const table = this.table;
    const play = table && table.play;
    if (!play) return output.line({ event: 'refused', name: 'USER_PICK_PILE', reason: 'no round in play' });
    const { client } = this.ids();
    const drawn = play.pick(client, (request.data || {}).pickPileIndex);
    if (drawn.error) return output.line({ event: 'refused', name: 'USER_PICK_PILE', reason: drawn.error });
    if (drawn.passed) this.stopTurnClock();
    this.sendPick(client, drawn);
    if (drawn.passed) this.afterMove();
    return undefined;
  }

  afterMove() {
    const play = this.table.play;
    if (play.over) this.roundEnd();
    else this.sendTurn();
  }

  // The round's end: the timer paused with both hands (the client's round-end animation), then
  // the round's scores after `roundEndAnimation`.
  roundEnd() {
    const table = this.table;
    const play = table.play;
    const pauseTimerData = play.players.map((id) => ({ userId: id, userPile: play.hands[id], pileTotal: handTotal(play.hands[id]) }));
    this.link.send(records.message('GAME_PAUSE_RESUME_TIMER', { pauseTimerData, isPause: true, gameRemainingTime: 600 }));
    this.later(this.timers.roundEndAnimation, () => this.roundScores());
  }

  roundScores() {
    const table = this.table;
    if (!table || !table.play) return;
    const play = table.play;
    const { winner, points } = play.scores();
    table.scores[winner] += points;
    table.roundPoints = { [play.players[0]]: 0, [play.players[1]]: 0, [winner]: points };
    table.state = 'ROUND_WINNER_DECLARED';
    const roundScoreData = play.players.map((id) => ({ userId: id, roundScore: id === winner ? points : 0, totalScore: table.scores[id] }));
    output.line({ event: 'roundEnd', round: table.round, winner, points, scores: table.scores });
    this.link.send(records.message('WIN_OF_ROUND', { roundScoreData, nextRoundStartTime: seconds(this.timers.nextRound) }));
    const best = Math.max(...Object.values(table.scores));
    if (best >= table.winningScores) {
      this.declareWinner({});
      return;
    }
    table.round += 1;
    this.later(this.timers.nextRound, () => {
      this.link.send(records.message('GAME_PAUSE_RESUME_TIMER', { pauseTimerData: [], isPause: false, gameRemainingTime: 600 }));
      this.deal();
    });
  }

  // The game's result: `winner` (a departure), else the higher total; equal totals, or `tie`
  // (the command "winner"), tie the game. A forced tie gives both the higher total.
  declareWinner({ winner = null, tie = false }) {
    const table = this.table;
    if (!table || !table.scores) return false;
    this.clearPending();
    if (table.play) table.play.over = true;
    const scores = table.scores;
    const ids = Object.keys(scores);
    const best = Math.max(...Object.values(scores));
    if (tie) for (const id of ids) scores[id] = best;
    const tied = !winner && ids.every((id) => scores[id] === best);
    table.state = tied ? 'TIE_ROUND' : 'WINNER_DECLARED';
    table.winner = tied ? null : winner || ids.find((id) => scores[id] === best);
    const winnerDeclareData = ids.map((id) => {
      const won = tied || id === table.winner;
      return { userId: id, userPoint: scores[id], isWin: won, isTie: tied, winningAmount: won ? '18' : '0' };
    });
    output.line({ event: 'winner', scores, tie: tied, winner: table.winner });
    this.later(0, () => this.link.send(records.message('WINNER_DECLARE', { winnerDeclareData })));
    return true;
  }

  // ---- the other requests ----

  onHeartBeat() {
    const reply = () => this.link.send(records.message('HEART_BEAT', {}));
    this.faults.heartbeat(() => {
      if (this.holdHeartbeats) this.heldHeartbeats.push(reply);
      else reply();
    });
  }

  onLeaveTable() {
    const table = this.table;
    this.clearPending();
    this.table = null;
    this.link.send(records.message('LEAVE_TABLE', {
      seatIndex: table ? table.clientSeat : 0, playerLeave: true, isTurnMissExpire: false, msg: 'You left the table',
    }));
  }

  releaseHeartbeats() {
    const held = this.heldHeartbeats;
    this.heldHeartbeats = [];
    for (const reply of held) reply();
    return held.length;
  }
}

module.exports = { GameServer };
