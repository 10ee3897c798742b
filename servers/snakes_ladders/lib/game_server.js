'use strict';
// The game server: one client at a time on the single channel ("req" in, "res" out), its
// requests checked against the client's protocol and printed, the sign-up answered with a new
// table or, for the user of a running table, the rejoin snapshot; the heartbeat answered as the
// fault mode says.

const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const output = require('../../common/output');
const records = require('./records');
const requests = require('./requests');
const { Table } = require('./table');
const { gameHostile } = require('./hostile');

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing({
      channel: 'res',
      argumentOf: (message) => (this.settings.quoted ? `"${JSON.stringify(message)}"` : JSON.stringify(message)),
    }));
    this.table = null;
    this.commonHostile = hostileMessages({ event: 'res', nameKey: 'en', knownName: 'MOVE' });
  }

  // The shared hostile cases and the game's own, built from the live table.
  get hostile() {
    return [...this.commonHostile, ...gameHostile(this)];
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => {
      output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth: socket.handshake.auth });
      this.link.attach(socket);
      socket.on('req', (argument, ack) => this.request(socket, argument, ack));
      socket.on('disconnect', (reason) => {
        output.line({ event: 'disconnect', id: socket.id, reason });
        this.link.detach(socket);
      });
    });
  }

  send(message) {
    this.link.send(message);
  }

  request(socket, argument, ack) {
    if (socket !== this.link.socket) return;
    const read = requests.read(argument, typeof ack === 'function');
    output.line({ event: 'request', name: read.name, data: read.data, raw: argument, ...(read.problems.length ? { problems: read.problems } : {}) });
    if (read.name === null) return;
    switch (read.name) {
      case 'SIGNUP': this.signUp(read.data || {}); break;
      case 'MOVE': this.move(read.data || {}); break;
      case 'LEAVE_TABLE': this.leave(); break;
      case 'HEART_BEAT': this.faults.heartbeat(() => this.send(records.heartBeat())); break;
      case 'WIN_CONFIRMATION': break;
      default: output.line({ event: 'refused', name: read.name, reason: 'not a request of the game' });
    }
  }

  signUp(data) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never' || mode.mode === 'refuse') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    const socket = this.link.socket;
    const answer = () => {
      if (this.link.socket !== socket || !this.link.connected) {
        output.line({ event: 'signup', action: 'dropped' });
        return;
      }
      this.answerSignUp(data);
    };
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else answer();
  }

  answerSignUp(data) {
    const user = {
      userId: String(data.userId || ''),
      userName: String(data.userName || ''),
      userProfile: String(data.profilePic || data.userProfile || ''),
    };
    const live = this.table && this.table.live() ? this.table : null;
    const person = live ? live.seats.find((p) => p.userId === user.userId && !p.isBot && !p.left) : null;
    this.send(records.signUp({ ...user, tableId: live ? live.id : '' }));
    if (person) {
      this.rejoin(live);
      return;
    }
    if (live) live.close();
    const size = this.settings.players || Number(data.noOfPlayer || data.playerCount) || 4;
    const mode = this.settings.mode === 'signup' ? data.mode !== false : this.settings.mode === 'true';
    this.table = new Table({
      timers: this.timers,
      settings: this.settings,
      client: user,
      size,
      mode,
      winAmount: typeof data.winningAmount === 'string' && data.winningAmount !== '' ? data.winningAmount : '36',
      entryFee: Number(data.entryFee) || 0,
      send: (message) => this.send(message),
      line: (object) => output.line(object),
    });
    this.table.seatClient();
  }

  // The rejoin snapshot, then the running turn again with its time left.
  rejoin(table) {
    this.send(records.rejoinTable(table));
    if (table.phase === 'playing' && table.turnSeat > 0 && table.turnTimer !== null) {
      const left = Math.round(table.turnSecondsLeft() * 10) / 10;
      this.send(table.turnKind === 'extraTime' ? records.extraTime(table, left) : records.turnInfo(table, left));
    }
  }

  move(data) {
    if (!this.table) {
      output.line({ event: 'refused', name: 'MOVE', reason: 'no table' });
      return;
    }
    const reason = this.table.clientMove(data);
    if (reason) output.line({ event: 'refused', name: 'MOVE', reason });
  }

  leave() {
    if (!this.table || !this.table.live()) {
      // After the result (or without a table) the answer still sends the client away.
      const own = this.table ? this.table.ownSeat : 1;
      const userId = this.table ? this.table.client().userId : '';
      this.send(records.leaveTable(own, userId, true));
      if (this.table) this.table.close();
      return;
    }
    this.table.clientLeaves();
  }
}

module.exports = { GameServer };
