'use strict';
// The game server: one client at a time, one event per message name; every request is checked
// against the client's protocol and printed, and answered by its acknowledgement. On connect the
// server sends CONNECTION_SUCCESS; the sign-up is answered with a fresh seat (then the table's
// JOIN_TABLE steps) or, for the user of a running table, its snapshot; RECONNECTION with the
// snapshot of the table its "roomName" names; the heartbeat as the fault mode says.

const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const output = require('../../common/output');
const records = require('./records');
const requests = require('./requests');
const { Table } = require('./table');
const { gameHostile } = require('./hostile');

const REQUESTS = ['SIGNUP', 'RECONNECTION', 'LEAVE_TABLE', 'DICE_ANIMATION_STARTED', 'MOVE_TOKEN', 'SCORE_CHECK', 'EMOJI', 'HEART_BEAT'];

// The hostile table's inner messages go under "data" as objects where they are JSON, as the
// server's own messages are.
function underData(inner) {
  if (typeof inner === 'string') {
    try {
      return JSON.stringify({ data: JSON.parse(inner) });
    } catch {
      return JSON.stringify({ data: inner });
    }
  }
  return JSON.stringify({ data: inner });
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing({ argumentOf: (message) => JSON.stringify({ data: message }) }));
    this.table = null;
    this.commonHostile = hostileMessages({ event: 'MOVE_TOKEN', nameKey: 'en', knownName: 'MOVE_TOKEN', wrapInner: underData });
  }

  get hostile() {
    return [...this.commonHostile, ...gameHostile(this)];
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => {
      output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
      this.link.attach(socket);
      for (const name of REQUESTS) socket.on(name, (argument, ack) => this.request(socket, name, argument, ack));
      socket.on('disconnect', (reason) => {
        output.line({ event: 'disconnect', id: socket.id, reason });
        this.link.detach(socket);
      });
      if (this.settings.connectionSuccess) {
        setTimeout(() => {
          if (this.link.socket === socket) this.send(records.connectionSuccess());
        }, this.timers.connectionSuccess);
      }
    });
  }

  send(message) {
    this.link.send(message);
  }

  answer(ack, name, message) {
    this.link.answer(typeof ack === 'function' ? ack : null, name, message);
  }

  request(socket, name, argument, ack) {
    if (socket !== this.link.socket) return;
    const read = requests.read(name, argument, typeof ack === 'function');
    output.line({ event: 'request', name, data: read.body, ...(read.problems.length ? { problems: read.problems } : {}) });
    const body = read.body && typeof read.body === 'object' ? read.body : {};
    const data = body.data && typeof body.data === 'object' ? body.data : {};
    switch (name) {
      case 'SIGNUP': this.signUp(data, ack); break;
      case 'RECONNECTION': this.reconnect(data, ack); break;
      case 'LEAVE_TABLE': this.leave(ack); break;
      case 'DICE_ANIMATION_STARTED': this.refuseWhen(name, this.table ? this.table.clientRoll() : 'no table'); this.answer(ack, name, {}); break;
      case 'MOVE_TOKEN': this.refuseWhen(name, this.table ? this.table.clientMove(data.tokenMove) : 'no table'); this.answer(ack, name, {}); break;
      case 'SCORE_CHECK': this.answer(ack, name, {}); this.scoreCheck(data); break;
      case 'EMOJI': this.answer(ack, name, {}); this.send({ en: 'EMOJI', Data: { userId: String(data.userId || ''), tableId: String(data.tableId || ''), emoji: Number(data.emoji) || 0, message: '' } }); break;
      case 'HEART_BEAT': this.faults.heartbeat(() => this.answer(ack, name, records.heartBeat(data.Nid))); break;
      default: break;
    }
  }

  // The squares a token has walked, for the seat and token asked about.
  scoreCheck(data) {
    const player = this.table ? this.table.seatOf(Number(data.seatIndex)) : null;
    const token = Number(data.tokenIndex);
    if (!player || !Number.isInteger(token) || token < 0 || token > 3) {
      this.refuseWhen('SCORE_CHECK', 'no such seat or token');
      return;
    }
    this.send(records.scoreCheck(player.seat, token, Math.max(0, player.tokens[token])));
  }

  refuseWhen(name, reason) {
    if (reason) output.line({ event: 'refused', name, reason });
  }

  signUp(data, ack) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never' || mode.mode === 'refuse') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    const socket = this.link.socket;
    const go = () => {
      if (this.link.socket !== socket || !this.link.connected) {
        output.line({ event: 'signup', action: 'dropped' });
        return;
      }
      this.answerSignUp(data, ack);
    };
    if (mode.mode === 'delay') setTimeout(go, mode.ms);
    else go();
  }

  answerSignUp(data, ack) {
    const user = { userId: String(data.userId || ''), username: String(data.username || ''), avatar: String(data.userProfile || '') };
    const live = this.table && this.table.live() ? this.table : null;
    const person = live ? live.seats.find((p) => p.userId === user.userId && !p.isBot && !p.left) : null;
    if (person) {
      this.answer(ack, 'SIGNUP', records.signUpAnswer(live, user.userId, true));
      return;
    }
    if (live) live.close();
    const chosen = this.settings.mode === 'signup' ? String(data.gameModeName || data.gameType || 'CLASSIC') : this.settings.mode;
    this.table = new Table({
      timers: this.timers,
      settings: this.settings,
      client: user,
      size: this.settings.players || Number(data.maxPlayer) || 2,
      mode: ['CLASSIC', 'DICE', 'NUMBER'].includes(chosen) ? chosen : 'CLASSIC',
      winningAmount: typeof data.winningAmount === 'string' && data.winningAmount !== '' ? data.winningAmount : '0',
      send: (message) => this.send(message),
      line: (object) => output.line(object),
    });
    this.answer(ack, 'SIGNUP', records.signUpAnswer(this.table, user.userId, false));
    this.table.seatClient();
  }

  reconnect(data, ack) {
    const table = this.table;
    const known = table && table.live() && (data.roomName === table.id || data.roomName === table.tableState());
    if (!known) {
      output.line({ event: 'refused', name: 'RECONNECTION', reason: 'no table of that room' });
      this.answer(ack, 'RECONNECTION', records.signUpAnswer(null, String(data.userId || ''), false));
      return;
    }
    this.answer(ack, 'RECONNECTION', records.signUpAnswer(table, table.client().userId, true));
  }

  leave(ack) {
    const table = this.table;
    const own = table ? table.ownSeat : 0;
    this.answer(ack, 'LEAVE_TABLE', records.leaveAnswer(table, own, true));
    if (table && table.live()) {
      this.send(records.leaveTableMessage(own));
      table.clientLeaves();
    }
  }
}

module.exports = { GameServer };
