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
    this.hostile = [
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
      USER_THROW_PILE: () => {},
      USER_PICK_PILE: () => {},
      LEAVE_TABLE: this.onLeaveTable,
    };
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  onConnection(socket) {
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
    this.link.attach(socket);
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
    const answer = () => this.seat(request.ack);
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
