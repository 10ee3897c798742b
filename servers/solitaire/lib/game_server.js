'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes, and the table the client sits at. The newest connection is the client.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const { Table } = require('./table');
const { readRequest } = require('./requests');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(framing({ nameKey: 'EVENT' }));
    this.faults = new Faults();
    this.hostile = hostileMessages({ event: 'FREE_SHUFFLE_MSG', nameKey: 'EVENT', knownName: 'FREE_SHUFFLE_MSG' });
    this.table = null;
    this.tableCount = 0;
    this.alertSignUps = 0;
    this.holdHeartbeats = false;
    this.heldHeartbeats = [];
    this.user = null;
    this.handlers = {
      SIGNUP: this.onSignUp,
      HEART_BEATS: this.onHeartBeat,
      PLAYING_CARD: (r) => this.onTableRequest(r, (t, d) => t.clientMove('PLAYING_CARD', d)),
      AUTO_MOVE_CARD: (r) => this.onTableRequest(r, (t, d) => t.clientMove('AUTO_MOVE_CARD', d)),
      UNDO_CARD: (r) => this.onTableRequest(r, (t) => t.clientUndo()),
      AUTO_PLAY_BUTTON: (r) => this.onTableRequest(r, (t) => t.clientAutoPlay()),
      LEAVE_TABLE: this.onLeaveTable,
      SUBMIT_SCORE_POPUP: () => {},
      SAVE_USER_POPUP: () => {},
      SINGLE_USER_POPUP: () => {},
      EMOJI: this.onEmoji,
      THEME: this.onTheme,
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
    if (socket !== this.link.socket) {
      output.line({ event: 'refused', name, reason: 'an old connection' });
      return;
    }
    const request = { name, socket, ...readRequest(name, args) };
    const { data, envelope, problems } = request;
    if (name !== 'HEART_BEATS' || this.settings.logHeartbeats) {
      output.line({
        event: 'request', name, data, ...(envelope.EVENT !== undefined ? { EVENT: envelope.EVENT } : {}),
        ...(problems.length ? { problems } : {}),
      });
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

  // ---- sign-up ----

  onSignUp(request) {
    const mode = this.faults.takeSignUp();
    const d = request.data;
    this.user = {
      userId: text(d.userId, 'guest'), username: text(d.username, 'You'), profilePic: text(d.profilePic, ''),
      lobbyId: text(d.lobbyId, ''), token: typeof d.acessToken === 'string' ? d.acessToken : '', socketId: request.socket.id,
    };
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    if (mode.mode === 'refuse' || this.alertSignUps > 0) {
      if (this.alertSignUps > 0) this.alertSignUps -= 1;
      output.line({ event: 'signup', action: 'alert' });
      this.link.send(records.popup('ALERT_POPUP', {
        title: 'Sign-up refused', message: mode.mode === 'refuse' ? `Error ${mode.code}` : 'The table is busy',
        button_text: [{ exit: 'Exit' }], button_methods: ['Exit'],
      }));
      return;
    }
    const go = () => this.seat();
    const delay = mode.mode === 'delay' ? mode.ms : this.timers.signUpAnswer;
    if (delay > 0) setTimeout(go, delay);
    else go();
  }

  seat() {
    const user = this.user;
    // After the score board a sign-up is the play-again: a new table, not the old one's snapshot.
    const running = this.table && this.table.live() && this.table.phase !== 'result';
    const table = running && this.table.owner.userId === user.userId ? this.table : null;
    this.link.send(records.signUp(user, table, this.settings.balance));
    if (table) {
      output.line({ event: 'table', tableId: table.id, phase: 'rejoin', state: table.phase });
      this.link.send(records.rejoin(table));
      return;
    }
    this.newTable(user).start();
  }

  newTable(user) {
    if (this.table) this.table.close('a new table');
    this.tableCount += 1;
    const seed = this.settings.seed + this.tableCount - 1;
    const id = this.settings.tableId || `65a${(seed * 7919 + this.tableCount).toString(16).padStart(21, '0')}`;
    this.settings.tableId = '';
    this.table = new Table({ id, owner: user, timers: this.timers, settings: this.settings, link: this.link, seed });
    return this.table;
  }

  // ---- the other requests ----

  onHeartBeat() {
    const reply = () => this.link.send(records.message('HEART_BEATS', {}));
    this.faults.heartbeat(() => {
      if (this.holdHeartbeats) this.heldHeartbeats.push(reply);
      else reply();
    });
  }

  onTableRequest(request, act) {
    const reason = this.table ? act(this.table, request.data) : 'no table';
    if (reason) output.line({ event: 'refused', name: request.name, reason });
  }

  onLeaveTable() {
    const user = this.user || { userId: '' };
    if (this.table) this.table.close('the client left');
    this.table = null;
    this.link.send(records.message('LEAVE_TABLE_RESPONSE', { userId: user.userId, message: 'You left the table' }));
  }

  onEmoji(request) {
    const d = request.data;
    this.link.send(records.message('EMOJI', {
      tableId: text(d.tableId, ''), userId: text(d.userId, ''), emoji: Number.isInteger(d.emoji) ? d.emoji : 0,
    }));
  }

  onTheme(request) {
    const d = request.data;
    this.link.send(records.message('THEME', {
      tableId: text(d.tableId, ''), userId: text(d.userId, ''), theme: Number.isInteger(d.theme) ? d.theme : 0,
    }));
  }

  // ---- control ----

  releaseHeartbeats() {
    const held = this.heldHeartbeats;
    this.heldHeartbeats = [];
    for (const reply of held) reply();
    return held.length;
  }
}

module.exports = { GameServer };
