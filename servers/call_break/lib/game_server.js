'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes (common/faults.js), and the table the client sits at. Only one client is served
// at a time: the newest connection is the client.
//
// Messages go out as one Socket.IO event named after the message, whose argument is
// {"data": message}, the message given as JSON text or as the object itself (setting "form");
// acknowledgements take the same form without the envelope.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const scenarios = require('./scenarios');
const { Table } = require('./table');
const { readRequest } = require('./requests');
const { rejoinSnapshot } = require('./snapshot');
const { scoreBoard } = require('./board');

const NO_TABLE = Object.freeze({ code: 404, message: 'no table' });

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

function decimal(value, fallback) {
  const number = Number.parseFloat(value);
  return Number.isFinite(number) && number >= 0 ? number : fallback;
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    const wrap = (message) => (settings.form === 'object' ? message : JSON.stringify(message));
    this.link = new Link(framing({ argumentOf: (message) => ({ data: wrap(message) }), answerOf: wrap }));
    this.faults = new Faults();
    // Where the game's envelope carries a message; a handled name for the bodies of the wrong shape.
    this.hostile = hostileMessages({ event: 'SHOW_MY_CARDS', knownName: 'SHOW_MY_CARDS', wrapInner: (inner) => ({ data: inner }) });
    this.wallets = new Map();
    this.table = null;
    this.tableCount = 0;
    this.olderGameOffered = false;
    this.lastSignUp = null;
    this.handlers = {
      SIGNUP: this.onSignUp,
      REJOIN_OR_NEW_GAME: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      USER_BID: (request) => this.onTableAction(request, (table, data) => table.clientBid(data.seatIndex, data.bid)),
      USER_THROW_CARD: (request) => this.onTableAction(request, (table, data) => table.clientThrow(data.seatIndex, data.card)),
      SHOW_SCORE_BOARD: this.onShowScoreBoard,
      LEAVE_TABLE: this.onLeaveTable,
      BACK_IN_GAME_PLAYING: (request) => this.onTableAction(request, (table) => { table.backInGame(); return null; }),
      GTI_INFO: this.onTableInfo,
      HELP: (request) => this.link.answer(request.ack, request.name, records.help()),
    };
  }

  // The player a request names (its sign-up's user id), or null: how many players share one
  // server (common/hall.js).
  static playerOf(name, args) {
    if (name !== 'SIGNUP' && name !== 'REJOIN_OR_NEW_GAME') return null;
    const { data } = readRequest(name, args);
    return data && typeof data.userId === 'string' && data.userId !== '' ? data.userId : null;
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  // ---- connections ----

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
    socket.onAny((name, ...args) => this.onRequest(socket, name, args));
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      if (this.link.socket !== socket) return;
      this.link.detach(socket);
      if (this.table) this.table.setOwnerConnected(false);
    });
  }

  onRequest(socket, name, args) {
    const request = { name, socket, ...readRequest(name, args) };
    const { data, raw, ack, problems } = request;
    output.line({ event: 'request', name, ack: ack !== null, data, raw, ...(problems.length ? { problems } : {}) });
    const handler = this.handlers[name];
    if (!handler) {
      this.link.answer(ack, name, records.shortAnswer(name, { code: 400, message: 'unknown request' }));
      return;
    }
    // Whatever a request holds, the server keeps running and says what went wrong.
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message });
    }
  }

  // ---- sign-up ----

  onSignUp(request) {
    this.link.attach(request.socket);
    this.lastSignUp = request.data;
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
    } else if (mode.mode === 'refuse') {
      this.link.answer(request.ack, request.name, records.signUpRefusal({ code: mode.code, userId: text(request.data.userId, '') }));
    } else if (mode.mode === 'delay') {
      setTimeout(() => {
        if (request.socket.connected) this.seat(request, mode);
        else output.line({ event: 'signup', action: 'dropped', reason: 'the client went away before the answer' });
      }, mode.ms);
    } else {
      this.seat(request, mode);
    }
  }

  seat(request, mode) {
    const data = request.data;
    const userId = text(data.userId, 'guest');
    let scenario = this.settings.scenario;
    if (request.name === 'SIGNUP' && scenario === scenarios.OLDER_GAME) {
      this.offerOlderGame({});
      return;
    }
    if (request.name === 'REJOIN_OR_NEW_GAME' && this.olderGameOffered) {
      this.olderGameOffered = false;
      const older = data.isAlredyPlaying === true;
      output.line({ event: 'choice', older });
      if (scenario === scenarios.OLDER_GAME) this.settings.scenario = 'main';
      scenario = older ? scenarios.OLDER_GAME_STATE : 'main';
    } else if (this.table && this.table.live() && this.table.owner.userId === userId) {
      this.table.setOwnerConnected(true);
      this.answerRejoin(this.table, request, mode, null);
      if (this.table.owner.away) this.table.markAway();
      return;
    }
    const table = this.newTable(scenario, data);
    if (!scenarios.isCanned(scenario)) {
      this.answerFresh(table, request, mode);
      table.start();
      return;
    }
    if (this.settings.scenario === scenario) this.settings.scenario = 'main';
    const { reached, notice } = scenarios.bringToState(table, scenario);
    if (!reached) output.line({ event: 'warning', message: `${scenario}: the table did not reach the state`, state: table.summary() });
    this.answerRejoin(table, request, mode, notice);
    if (notice) this.endTable('the seat was given up');
  }

  newTable(scenario, data) {
    this.endTable('a new table');
    const size = scenarios.tableSize(scenario);
    if (data.noOfPlayer !== undefined && String(data.noOfPlayer) !== String(size)) {
      output.line({ event: 'warning', message: `the sign-up asks for ${data.noOfPlayer} players; scenario ${scenario} seats ${size}` });
    }
    const asked = data.totalRound;
    const rounds = this.settings.rounds > 0 ? this.settings.rounds
      : (Number.isInteger(asked) && asked >= 1 && asked <= 50 ? asked : 5);
    const boot = decimal(data.entryFee, 10);
    const ownSeat = this.settings.seat % size;
    const seed = this.settings.seed + this.tableCount;
    this.tableCount += 1;
    const id = this.settings.tableId || `6${(seed * 4096 + this.tableCount).toString(16).padStart(23, '0')}`;
    this.settings.tableId = '';
    this.table = new Table({
      id,
      size,
      rounds,
      boot,
      winningAmount: decimal(data.winningAmount, boot * size * 0.9),
      ownSeat,
      dealer: this.settings.dealer >= 0 ? this.settings.dealer % size : (ownSeat + size - 1) % size,
      owner: { userId: text(data.userId, 'guest'), username: text(data.userName, 'You'), profilePicture: text(data.profilePic, '') },
      seed,
      timers: this.timers,
      settings: this.settings,
      link: this.link,
      wallets: this.wallets,
    });
    output.line({ event: 'table', tableId: id, phase: 'created', scenario, size, rounds, seed });
    return this.table;
  }

  endTable(reason) {
    if (this.table) this.table.close(reason);
    this.table = null;
  }

  user(table) {
    return { userId: table.owner.userId, username: table.owner.username, balance: table.balanceOf(table.owner) };
  }

  answerFresh(table, request, mode) {
    this.link.answer(request.ack, request.name, records.signUpAnswer({
      user: this.user(table),
      tableInfo: records.gameTableInfo(table, table.owner.seat),
      tableId: table.id,
      success: mode.explicitSuccess ? true : undefined,
    }));
  }

  // The snapshot rides in the sign-up answer, or follows a plain answer as a REJOIN message.
  answerRejoin(table, request, mode, notice) {
    const snapshot = rejoinSnapshot(table, notice);
    if (this.settings.via === 'message') {
      this.answerFresh(table, request, mode);
      this.link.send(records.rejoin(snapshot));
      return;
    }
    this.link.answer(request.ack, request.name, records.signUpAnswer({
      user: this.user(table),
      tableInfo: snapshot,
      tableId: table.id,
      success: mode.explicitSuccess ? true : undefined,
    }));
  }

  // Offers the older running game; the client answers with REJOIN_OR_NEW_GAME.
  offerOlderGame(overrides) {
    this.olderGameOffered = true;
    this.link.send(records.rejoinPopup(scenarios.olderGameRecord(this.lastSignUp || {}, this.settings, overrides)));
  }

  // ---- the other requests ----

  onHeartBeat(request) {
    this.faults.heartbeat(() => this.link.answer(request.ack, request.name, records.heartBeat()));
  }

  // `act(table, data)` returns null or the error the request is refused with.
  onTableAction(request, act) {
    const table = this.table;
    const error = table && table.live() ? act(table, request.data) : NO_TABLE;
    if (error) output.line({ event: 'refused', name: request.name, reason: error.message });
    this.link.answer(request.ack, request.name, records.shortAnswer(request.name, error));
  }

  onShowScoreBoard(request) {
    const table = this.table;
    if (table) {
      this.link.send(records.winnerDeclare('SHOW_SCORE_BOARD', scoreBoard(table, {
        timer: 0, winners: table.winners, nextRound: Math.max(1, table.round),
      })));
    }
    this.link.answer(request.ack, request.name, records.shortAnswer(request.name, table ? null : NO_TABLE));
  }

  onLeaveTable(request) {
    const table = this.table;
    this.link.answer(request.ack, request.name, records.shortAnswer(request.name, table ? null : NO_TABLE));
    if (!table) return;
    table.clientLeave();
    this.table = null;
  }

  onTableInfo(request) {
    const table = this.table;
    this.link.answer(request.ack, request.name, records.tableInfo({
      entryFee: table ? table.boot : 10,
      rake: '10%',
      rounds: table ? table.rounds : 5,
      players: table ? table.size : scenarios.tableSize(this.settings.scenario),
      userId: text(request.data.userId, ''),
      tableId: table ? table.id : '',
    }));
  }

  // ---- control ----

  chooseScenario(name) {
    this.settings.scenario = name;
    this.olderGameOffered = false;
    this.endTable(`scenario ${name} chosen`);
  }

  pushRejoin() {
    if (!this.table) return false;
    this.link.send(records.rejoin(rejoinSnapshot(this.table, null)));
    return true;
  }
}

module.exports = { GameServer };
