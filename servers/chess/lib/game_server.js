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
const { WHITE, BLACK } = require('./rules');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(framing());
    this.faults = new Faults();
    this.hostile = hostileMessages({ event: 'CHECK_MOVE', nameKey: 'en', knownName: 'CHECK_MOVE' });
    this.table = null;
    this.tableCount = 0;
    this.popupSignUps = 0;
    this.holdHeartbeats = false;
    this.heldHeartbeats = [];
    this.user = null;
    this.handlers = {
      SIGN_UP: this.onSignUp,
      HB: this.onHeartBeat,
      MOVE: this.onMove,
      CHECK_MOVE: (r) => this.onTableRequest(r, (t, d) => t.clientCheckMove(d)),
      ACTION: (r) => this.onTableRequest(r, (t, d) => t.clientAction(d)),
      EXCHANGE: (r) => this.onTableRequest(r, (t, d) => t.clientExchange(d)),
      WINRES: () => {},
      REMATCH: this.onRematch,
      RETRY: () => {},
      LEAVE_TABLE: this.onLeaveTable,
      PLAYER_INFO: this.onPlayerInfo,
      MISS_TURN: this.onMissTurn,
      EMOJI: this.onEmoji,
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
      if (this.link.socket === socket) {
        this.link.detach(socket);
        if (this.table) this.table.ownerConnected = false;
      }
    });
  }

  onRequest(socket, name, args) {
    const request = { name, socket, ...readRequest(name, args) };
    const { data, raw, ack, problems } = request;
    if (name !== 'HB' || this.settings.logHeartbeats) {
      output.line({ event: 'request', name, ack: ack !== null, data, raw, ...(problems.length ? { problems } : {}) });
    }
    request.answer = (extra = {}) => {
      if (ack) ack(JSON.stringify({ en: name, success: true, ...extra }));
    };
    const handler = this.handlers[name];
    if (!handler) {
      output.line({ event: 'refused', name, reason: 'unknown request' });
      request.answer({ success: false });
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
    request.answer();
    const mode = this.faults.takeSignUp();
    const data = request.data;
    this.user = {
      userId: text(data.userId, 'guest'), userName: text(data.userName, 'You'), userProfile: text(data.userProfile, ''),
      mobileNumber: Number.isInteger(data.mobileNumber) ? data.mobileNumber : 0, entryFee: Number(data.entryFee) || 0,
      lobbyId: text(data.lobbyId, ''), gameId: text(data.gameId, ''), mode: text(data.mode, 'quick'),
      token: typeof data.token === 'string' ? data.token : '', socketId: request.socket.id,
    };
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    if (mode.mode === 'refuse') {
      this.link.send(records.message('SHOW_POPUP', {
        isPopup: true, popupType: 'commonPopup', title: 'Sign-up refused', message: `Error ${mode.code}`, buttonCounts: 1,
        button_text: ['Exit'], button_color: ['red'], button_methods: ['ExitBtnClick'],
      }));
      return;
    }
    if (this.popupSignUps > 0) {
      this.popupSignUps -= 1;
      this.link.send(records.message('SHOW_POPUP', {
        isPopup: true, popupType: 'commonPopup', title: 'Notice', message: 'The table is busy', buttonCounts: 1,
        button_text: ['OK'], button_color: ['green'], button_methods: ['HideServer_CommonPopup'],
      }));
      return;
    }
    const go = () => this.seat(request);
    if (mode.mode === 'delay') setTimeout(go, mode.ms);
    else go();
  }

  modeOf(user) {
    const forced = this.settings.mode;
    if (forced === 'quick' || forced === 'classic') return forced;
    return user.mode === 'classic' ? 'classic' : 'quick';
  }

  seat(request) {
    const user = this.user;
    const live = this.table && this.table.live() && this.table.owner.userId === user.userId;
    const table = live ? this.table : null;
    this.link.send(records.signUp(user, table, table ? table.mode : this.modeOf(user), user.token));
    if (this.timers.leaveAfterSignUp > 0) {
      setTimeout(() => this.link.send(records.message('LEAVE_TABLE', { userName: user.userName, userId: user.userId })),
        this.timers.leaveAfterSignUp);
    }
    if (table) {
      table.ownerConnected = true;
      output.line({ event: 'table', tableId: table.id, phase: 'rejoin', state: table.phase });
      this.link.send(records.rejoin(table, table.owner));
      return;
    }
    this.newTable(user).start();
  }

  newTable(user) {
    if (this.table) this.table.close('a new table');
    this.tableCount += 1;
    const seed = this.settings.seed + this.tableCount - 1;
    const id = this.settings.tableId || `64f${(seed * 7919 + this.tableCount).toString(16).padStart(21, '0')}`;
    this.settings.tableId = '';
    const colour = this.settings.colour === 'black' ? BLACK : this.settings.colour === 'white' ? WHITE
      : (this.tableCount % 2 === 1 ? WHITE : BLACK);
    this.table = new Table({
      id, mode: this.modeOf(user), entryFee: user.entryFee || 10, owner: user, ownColour: colour, timers: this.timers,
      settings: this.settings, link: this.link, seed,
    });
    return this.table;
  }

  // ---- the other requests ----

  // The answer's timing is the fault mode's (answer, slow, silent); its kind the "hbReply" setting.
  onHeartBeat(request) {
    const kind = this.settings.hbReply;
    const reply = () => {
      if (kind === 'event') {
        this.link.emitRaw('HEART_BEAT', [JSON.stringify({ en: 'HEART_BEAT' })]);
        return;
      }
      request.answer();
      if (kind === 'message') this.link.emitRaw('HB', [JSON.stringify(records.message('HB', {}))]);
    };
    this.faults.heartbeat(() => {
      if (this.holdHeartbeats) this.heldHeartbeats.push(reply);
      else reply();
    });
  }

  onMove(request) {
    request.answer();
    const squares = this.table ? this.table.possibleSquares(request.data) : [];
    const send = () => this.link.send(records.message('MOVE', { possible_positions: squares }));
    if (this.timers.moveReply > 0) setTimeout(send, this.timers.moveReply);
    else send();
  }

  onTableRequest(request, act) {
    request.answer();
    const table = this.table;
    const reason = table ? act(table, request.data) : 'no table';
    if (reason) output.line({ event: 'refused', name: request.name, reason });
  }

  onRematch(request) {
    request.answer();
    output.line({ event: 'rematch', isReMatch: Boolean(request.data.isReMatch) });
  }

  onLeaveTable(request) {
    request.answer();
    const user = this.user || { userId: '', userName: '' };
    if (this.table && this.table.live() && this.settings.leaveMode === 'result') {
      // The opponent wins; the client's own leave follows the result.
      const table = this.table;
      table.finish(table.bot, false, 'left');
      setTimeout(() => table.clientLeave(), this.timers.leaveGap);
      return;
    }
    if (this.table) this.table.close('the client left');
    this.table = null;
    this.link.send(records.message('LEAVE_TABLE', { userName: user.userName, userId: user.userId }));
  }

  onPlayerInfo(request) {
    request.answer();
    this.link.send(records.message('PLAYER_INFO', { userName: 'Kabir', userId: 'bot-kabir', chips: 500 }));
  }

  onMissTurn(request) {
    request.answer();
    const table = this.table;
    const asked = text(request.data.userId, '');
    const seat = table ? [table.owner, table.bot].find((s) => s.userId === asked) : null;
    this.link.send(records.message('MISS_TURN', { userId: asked, missTurn: seat ? seat.misses : 0 }));
  }

  onEmoji(request) {
    request.answer();
    const d = request.data;
    this.link.send(records.message('EMOJI', {
      sentId: text(d.sentId, ''), emoji: Number.isInteger(d.emoji) ? d.emoji : 0, message: typeof d.message === 'string' ? d.message : '',
    }));
  }

  // ---- control ----

  // The held heartbeat replies go out now.
  releaseHeartbeats() {
    const held = this.heldHeartbeats;
    this.heldHeartbeats = [];
    for (const reply of held) reply();
    return held.length;
  }
}

module.exports = { GameServer };
