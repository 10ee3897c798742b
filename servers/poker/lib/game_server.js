'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes, and the table the client sits at. The newest connection is the client.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const { Table } = require('./table');
const { readRequest } = require('./requests');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

// Mode, limit and variant of the sign-up's members (a repeated "variant": the last one).
function tableKind(members) {
  const last = (key, fallback) => {
    const found = members.filter(([k]) => k === key);
    return found.length ? String(found[found.length - 1][1]) : fallback;
  };
  return { mode: last('mode', 'texas'), limitType: last('limitType', 'noLimit'), variant: last('variant', 'Normal') };
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    const argumentOf = (message) => {
      const body = JSON.stringify(message);
      return this.settings.quoteTexts ? `"${body}"` : body;
    };
    this.link = new Link({ nameKey: 'en', eventOf: (m) => m.data.en, argumentOf, answerOf: (m) => JSON.stringify(m) });
    this.faults = new Faults();
    this.fixedHostile = hostileMessages({
      event: 'USER_TURN_STARTED', nameKey: 'en', knownName: 'USER_TURN_STARTED',
      wrapInner: (inner) => {
        if (typeof inner !== 'string') return JSON.stringify({ data: inner });
        try {
          return JSON.stringify({ data: JSON.parse(inner) });
        } catch (error) {
          return JSON.stringify({ data: inner });
        }
      },
    });
    this.table = null;
    this.tableCount = 0;
    this.signUps = 0;
    this.user = null;
    this.autoMarks = {};  // the client's last AUTO_CHECKMARK marks, for rejoin snapshots
    this.handlers = {
      HEART_BEAT: this.onHeartBeat,
      SIGNUP: this.onSignUp,
      LEAVE_TABLE: this.onLeaveTable,
      SWITCH_TABLE: this.onSwitchTable,
      PREVIOUS_GAME_HISTORY: this.onHistory,
      CALL: this.onAction,
      RAISE: this.onAction,
      ALLIN: this.onAction,
      CHECK: this.onAction,
      FOLD: this.onAction,
      AUTO_CHECKMARK: this.onAutoCheckMark,
      SEND_MESSAGE_TABLE: this.onMessage,
    };
  }

  // The shared bad messages, then the table talk and rejoin cases made from the running table
  // (when sent), so that each names real seats and players and is wrong in one way only.
  get hostile() {
    return [...this.fixedHostile, ...this.tableHostile()];
  }

  tableHostile() {
    const table = this.table;
    if (!table || !table.live()) return [];
    const bot = table.seated().find((p) => p.isBot);
    const own = table.player(table.ownSeat);
    if (!bot || !own) return [];
    const on = (name, event, record) => ({ name, event, args: [this.link.framing.argumentOf(records.message(event, record))] });
    const talk = (name, fields) => on(name, 'SEND_MESSAGE_TABLE', {
      seatIndex: bot.seatIndex, emojiNumber: 0, message: '', isSticker: false, receiverSeatIndex: 0, stickerNumber: 0,
      senderUserId: bot.userId, receiverUserID: '', ...fields,
    });
    const sticker = (name, fields) => talk(name, { isSticker: true, receiverSeatIndex: own.seatIndex, receiverUserID: own.userId, ...fields });
    // A showdown snapshot whose player list (the client's entry and a folded player's) is shorter
    // than the seat indices it names: the folded seat, the turn, the dealer and the blinds.
    const snapshot = this.rejoinSnapshot();
    const last = Math.max(...table.seated().filter((p) => p !== own).map((p) => p.seatIndex));
    const entry = (seatIndex) => snapshot.playarDetail.find((p) => p.seatIndex === seatIndex);
    const short = {
      ...snapshot, tableState: 'WINNER_DECLARED', iswinningreceived: false, currentTurn: last,
      dealerPlayer: last, smallBlindPlayer: last, bigBlindPlayer: last,
      playarDetail: [entry(own.seatIndex), { ...entry(last), userStatus: 'fold', playingStatus: 'FOLD' }],
    };
    return [
      talk('emoji past the panel', { emojiNumber: 99 }),
      talk('negative emoji', { emojiNumber: -1 }),
      talk('message number without its text', { emojiNumber: 4 }),
      talk('message number past the list', { emojiNumber: 77, message: 'Far out' }),
      talk('markup in a message', { emojiNumber: 2, message: '<color=red><b>rich</b></color><size=300>big' }),
      talk('talk from an empty seat', { seatIndex: 9, emojiNumber: 1, message: 'Hello!' }),
      sticker('sticker past the list', { stickerNumber: 50 }),
      sticker('negative sticker', { stickerNumber: -3 }),
      sticker('sticker between unknown players', { stickerNumber: 1, senderUserId: 'nobody', receiverUserID: 'nobody-else' }),
      on('rejoin shorter than its seats', 'REJOIN', short),
    ];
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.onConnection(socket));
  }

  onConnection(socket) {
    const auth = socket.handshake.auth;
    const expected = this.settings.expectToken;
    const tokenOk = !expected || (auth && auth.token === expected);
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name, auth, tokenOk });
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
    request.answer = (payload) => this.link.answer(ack, name, { data: payload });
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

  onHeartBeat(request) {
    this.faults.heartbeat(() => request.answer({}));
  }

  // ---- sign-up ----

  onSignUp(request) {
    this.signUps += 1;
    const data = request.data;
    this.user = {
      userId: text(data.userId, 'guest'), userName: text(data.userName, 'You'), profilePicture: text(data.profilePicture, ''),
      lobbyId: text(data.lobbyId, ''), deviceId: text(data.deviceId, ''), fromBack: data.fromBack === true,
      token: typeof data.acessToken === 'string' ? data.acessToken : '', socketId: request.socket.id,
      ...tableKind(request.members),
    };
    const mode = this.faults.takeSignUp();
    output.line({ event: 'signup', count: this.signUps, mode: mode.mode, fromBack: this.user.fromBack });
    if (mode.mode === 'never') return;
    if (mode.mode === 'refuse') {
      request.answer({ success: false, error: { errorCode: mode.code, errorMessage: `Sign-up refused (${mode.code})` } });
      return;
    }
    const go = () => this.seat(request);
    if (mode.mode === 'delay') setTimeout(go, mode.ms || this.timers.signUpDelay);
    else go();
  }

  seat(request) {
    const shape = this.settings.signupAck;
    if (shape === 'empty') { request.answer({}); return; }
    if (shape === 'nodata') { this.link.answer(request.ack, 'SIGNUP', { success: true }); return; }
    if (shape === 'text') { if (request.ack) request.ack('not json'); output.line({ event: 'ack', name: 'SIGNUP', answer: 'not json' }); return; }
    const user = this.user;
    const live = this.table && this.table.live() && this.table.owner.userId === user.userId;
    const table = live ? this.table : this.newTable(user);
    const signUp = records.signUp(user);
    if (shape === 'notable') { request.answer({ success: true, SIGNUP: signUp }); return; }
    // The user of a running table (back from a drop or the background) gets its rejoin snapshot.
    if (live) {
      const snapshot = this.rejoinSnapshot();
      output.line({ event: 'rejoin', via: 'signup', tableState: snapshot.tableState, currentTurn: snapshot.currentTurn,
        gameStartTimer: snapshot.gameStartTimer, currentTurnTimer: snapshot.currentTurnTimer });
      const key = this.settings.rejoinAs === 'gameTableInfo' ? 'GAME_TABLE_INFO' : 'REJOIN_TABLE_INFO';
      request.answer({ success: true, SIGNUP: signUp, [key]: snapshot });
      return;
    }
    request.answer({ success: true, SIGNUP: signUp, GAME_TABLE_INFO: records.gameTableInfo(table) });
    table.start();
  }

  newTable(user) {
    if (this.table) this.table.close('a new table');
    this.tableCount += 1;
    const seed = this.settings.seed + this.tableCount - 1;
    const id = this.settings.tableId || `65a${(seed * 7919 + this.tableCount).toString(16).padStart(21, '0')}`;
    this.settings.tableId = '';
    const pick = (setting, fromSignUp) => (setting === 'signup' ? fromSignUp : setting);
    this.table = new Table({
      id, owner: user, mode: pick(this.settings.mode, user.mode), limitType: pick(this.settings.limitType, user.limitType),
      variant: user.variant, timers: this.timers, settings: this.settings, link: this.link, seed,
    });
    return this.table;
  }

  // ---- the other requests ----

  onLeaveTable(request) {
    request.answer({ success: true });
    const table = this.table;
    const seatIndex = table ? table.ownSeat : 0;
    if (table) table.close('the client left');
    this.table = null;
    this.link.send(records.message('LEAVE_TABLE', { seatIndex, playerLeave: true, isAppKill: true, msg: 'LEFT' }));
  }

  onSwitchTable(request) {
    const user = this.user;
    if (!user) { request.answer({}); return; }
    if (this.table) this.table.close('switched');
    this.table = null;
    const table = this.newTable(user);
    request.answer({ SIGNUP: records.signUp(user), GAME_TABLE_INFO: records.gameTableInfo(table) });
    table.start();
  }

  onHistory(request) {
    request.answer({ success: true });
    const history = this.table && this.table.history ? this.table.history : [];
    this.link.send(records.message('PREVIOUS_GAME_HISTORY', { data: history }));
  }

  onAction(request) {
    const amount = request.data.amount;
    const hand = this.table && this.table.live() ? this.table.hand : null;
    const problem = hand ? hand.clientAction(request.name, amount) : 'no hand';
    output.line({ event: 'action', name: request.name, amount, ...(problem ? { refused: problem } : {}) });
    if (problem) request.answer({ success: false, error: { errorCode: 400, errorMessage: problem } });
    else request.answer({ success: true });
  }

  rejoinSnapshot() {
    return records.rejoinTableInfo(this.table, { autoActionData: this.autoMarks });
  }

  // The marks in the order they came (the client's field order is part of the wire).
  onAutoCheckMark(request) {
    const marks = request.data || {};
    this.autoMarks = {
      isCheckFoldMark: marks.isCheckFoldMark === true, isCheckMark: marks.isCheckMark === true,
      isCallMark: marks.isCallMark === true, isCheckCallAnyMark: marks.isCheckCallAnyMark === true,
    };
    output.line({ event: 'autoCheckmark', order: request.members.map(([key]) => key), marks: this.autoMarks });
    request.answer({});
  }

  // Table talk goes to every seat, the client's own included, as from the client's seat.
  onMessage(request) {
    request.answer({ success: true });
    const table = this.table;
    if (!table || !table.live()) return;
    const d = request.data;
    table.talk({
      seatIndex: table.ownSeat, emojiNumber: Number.isInteger(d.emojiNumber) ? d.emojiNumber : 0,
      message: typeof d.message === 'string' ? d.message : '', isSticker: d.isSticker === true,
      receiverSeatIndex: Number.isInteger(d.receiverSeatIndex) ? d.receiverSeatIndex : 0,
      stickerNumber: Number.isInteger(d.stickerNumber) ? d.stickerNumber : 0,
      senderUserId: this.user ? this.user.userId : '', receiverUserID: typeof d.receiverUserID === 'string' ? d.receiverUserID : '',
    });
  }
}

module.exports = { GameServer };
