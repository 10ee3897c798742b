'use strict';
// The server's side of one client: admission (the handshake token), the requests and their
// answers, the sign-up and heartbeat modes (common/faults.js), and the table the client sits at.
// Only one client is served at a time: the newest connection is the client.
//
// Every message goes out on "res" as one JSON text {"en": NAME, "Data": {...}}; every request
// comes in on "req" (common/link.js with a single channel).

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const scenarios = require('./scenarios');
const { Table } = require('./table');
const { readRequest } = require('./requests');
const { hostileRecords, oddThrows } = require('./hostile_records');

const REQUEST_EVENT = 'req';

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(framing({ channel: 'res' }));
    this.faults = new Faults();
    this.shared = hostileMessages({ event: 'res', nameKey: 'en', knownName: 'TURN_INFO' });
    this.table = null;
    this.tableCount = 0;
    this.handlers = {
      SIGNUP: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      DICE_ANIMATION_STARTED: (r) => this.onTableAction(r, (t) => t.clientThrow(t.owner.seat)),
      MOVE: (r) => this.onTableAction(r, (t, d) => t.clientMove(d.seatIndex, d.pawn, d.moveNumber)),
      TURN_PASS: (r) => this.onTableAction(r, (t, d) => t.clientPass(Number(d.seatIndex))),
      LEAVE_TABLE: this.onLeaveTable,
      WIN_CONFIRMATION: this.onWinConfirmation,
    };
  }

  // The shared hostile table, then the game's own records for the table at hand.
  get hostile() {
    return [...this.shared, ...hostileRecords(this.table), ...oddThrows(this.table)];
  }

  attach(io) {
    io.use((socket, next) => this.admitToken(socket, next));
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  admitToken(socket, next) {
    const expected = this.settings.token;
    const given = socket.handshake.auth ? socket.handshake.auth.token : undefined;
    if (expected && given !== expected) {
      output.line({ event: 'rejected', auth: socket.handshake.auth, message: 'invalid token' });
      const error = new Error('invalid token');
      error.data = { code: 401 };
      next(error);
      return;
    }
    next();
  }

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
    socket.onAny((event, ...args) => this.onEvent(socket, event, args));
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
  }

  onEvent(socket, event, args) {
    if (event !== REQUEST_EVENT) {
      output.line({ event: 'request', on: event, problems: [`requests go on "${REQUEST_EVENT}"`] });
      return;
    }
    const request = { socket, ...readRequest(args) };
    const { name, data, problems } = request;
    output.line({ event: 'request', name, data, ...(problems.length ? { problems } : {}) });
    const handler = this.handlers[name];
    if (!handler) return;
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message });
    }
  }

  // ---- sign-up ----

  onSignUp(request) {
    this.link.attach(request.socket);
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
    } else if (mode.mode === 'refuse') {
      this.link.send(records.message('ERROR_POPUP', { Message: `sign-up refused (${mode.code})` }));
    } else if (mode.mode === 'delay') {
      setTimeout(() => {
        if (request.socket.connected) this.seat(request);
      }, mode.ms);
    } else {
      this.seat(request);
    }
  }

  seat(request) {
    const data = request.data;
    const userId = text(data.userId, 'guest');
    const table = this.table;
    if (table && table.live() && table.owner.userId === userId) {
      this.answerSignUp(table, request);
      this.sendRejoin(table);
      return;
    }
    const scenario = this.settings.scenario;
    const fresh = this.newTable(scenario, data);
    this.answerSignUp(fresh, request);
    if (scenarios.isRejoin(scenario)) {
      this.settings.scenario = 'main';
      scenarios.prepare(fresh, scenario);
      this.sendRejoin(fresh);
      if (fresh.phase === 'playing') fresh.botNext();
      return;
    }
    if (scenario === 'race') scenarios.prepare(fresh, 'race');
    fresh.gather();
  }

  newTable(scenario, data) {
    this.endTable('a new table');
    const asked = Number(data.playerCount);
    const size = this.settings.players === 2 || this.settings.players === 4 ? this.settings.players : (asked === 2 ? 2 : 4);
    const ownSeat = Math.min(Math.max(1, this.settings.seat), size);
    const seed = this.settings.seed + this.tableCount;
    this.tableCount += 1;
    const id = this.settings.tableId || `CB${(seed * 4096 + this.tableCount).toString(16).padStart(10, '0')}`;
    this.settings.tableId = '';
    this.table = new Table({
      id, size, ownSeat, seed, timers: this.timers, settings: this.settings, link: this.link,
      owner: { userId: text(data.userId, 'guest'), userName: text(data.userName, 'You'), userProfile: text(data.userProfile, '') },
    });
    output.line({ event: 'table', tableId: id, phase: 'created', scenario, size, ownSeat, seed });
    return this.table;
  }

  endTable(reason) {
    if (this.table) this.table.close(reason);
    this.table = null;
  }

  answerSignUp(table, request) {
    const owner = table.owner;
    this.link.send(records.signUp({ userId: owner.userId, userName: owner.userName, userProfile: owner.userProfile,
      playerCount: table.size, socketId: request.socket.id, tableId: table.id }));
  }

  // A running table goes on with the turn at hand once the snapshot is in.
  sendRejoin(table) {
    this.link.send(records.rejoin(table));
    output.line({ event: 'rejoin', tableId: table.id, phase: table.phase });
    if (table.phase === 'playing' && table.turn) table.showTurn();
  }

  // ---- the other requests ----

  onHeartBeat() {
    this.faults.heartbeat(() => this.link.send(records.nameOnly('HEART_BEAT')));
  }

  onTableAction(request, act) {
    const table = this.table;
    const reason = table && table.live() ? act(table, request.data) : 'no table';
    if (reason) output.line({ event: 'refused', name: request.name, reason });
  }

  onLeaveTable() {
    const table = this.table;
    if (!table) {
      output.line({ event: 'refused', name: 'LEAVE_TABLE', reason: 'no table' });
      return;
    }
    table.send(records.leave(table.owner));
    this.endTable('the client left');
  }

  onWinConfirmation(request) {
    output.line({ event: 'confirmed', userId: request.data.userId, socketId: request.data.SocketId });
    if (this.table && this.table.phase === 'ended') this.endTable('the result is confirmed');
  }
}

module.exports = { GameServer };
