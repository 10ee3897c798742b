'use strict';
// The scripted Swapfire server: one client at a time (the newest connection), its table, the fault
// modes a test sets (common/faults.js) and the hostile table. Messages go out as one Socket.IO
// event named after them with one argument, the JSON text {"en", "data"}; the answers to SIGNUP,
// MOVE and HEART_BEAT go only through their acknowledgements, in the same form.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { createRng } = require('../../common/random');
const { inspect } = require('./checks');
const { Table } = require('./table');

const EVENTS = ['none', 'SIGNUP', 'HEART_BEAT', 'MOVE', 'JOIN_TABLE', 'ROUND_TIMER_STARTED', 'USER_TURN_STARTED',
  'ENIMATION_COMPLETED', 'LEAVE_TABLE', 'WINNER_DECLARE', 'RESHUFFLE', 'HAMMER', 'BOOSTER_ACTIVATES', 'PRE_HAMMER_CLICK',
  'HINTS', 'SHOW_POPUP'];
const REQUESTS = ['SIGNUP', 'HEART_BEAT', 'MOVE', 'LEAVE_TABLE', 'RESHUFFLE', 'HAMMER', 'BOOSTER_ACTIVATES', 'PRE_HAMMER_CLICK',
  'HINTS', 'ENIMATION_COMPLETED'];

class GameServer {
  constructor({ timers, settings }) {
    this.lengths = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing());
    this.hostile = hostileMessages({ event: 'JOIN_TABLE', knownName: 'JOIN_TABLE' });
    this.clock = new Clock((kind) => this.lengths[kind]);
    this.table = null;
    this.tables = 0;
    this.rng = createRng(settings.seed);
    this.heldKinds = new Set();
    this.nextBoard = null; // the next table's dealt board (a test's layout), once
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.connect(socket));
  }

  connect(socket) {
    const auth = socket.handshake.auth;
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name,
      auth: auth && Object.keys(auth).length ? auth : null });
    this.link.attach(socket);
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
    socket.onAny((name, ...args) => {
      if (this.link.socket !== socket) return;
      if (!REQUESTS.includes(name)) {
        output.line({ event: 'unknown', name });
        return;
      }
      const { data, raw, ack, problems } = inspect(name, args);
      output.line({ event: 'request', name, ack: ack !== null, data, raw, ...(problems.length ? { problems } : {}) });
      try {
        this.request(name, data || {}, ack);
      } catch (error) {
        output.line({ event: 'error', name, message: error.message });
      }
    });
  }

  // A message as the client reads it: "en" the name, or its number with `enNumbers`.
  message(en, data) {
    return { en: this.settings.enNumbers ? EVENTS.indexOf(en) : en, data };
  }

  send(en, data) {
    this.link.send(this.message(en, data), en);
  }

  answer(ack, en, data) {
    this.link.answer(ack, en, this.message(en, data));
  }

  request(name, data, ack) {
    switch (name) {
      case 'SIGNUP': this.signUp(data, ack); break;
      case 'HEART_BEAT': this.faults.heartbeat(() => this.heartbeat(ack)); break;
      case 'MOVE':
        if (this.table) this.answer(ack, 'MOVE', this.table.clientMove(data));
        else this.answer(ack, 'MOVE', { isValidMove: false, userId: data.userId || '' });
        break;
      case 'LEAVE_TABLE': this.leave(); break;
      case 'PRE_HAMMER_CLICK':
      case 'HAMMER':
      case 'HINTS':
      case 'RESHUFFLE':
      case 'BOOSTER_ACTIVATES':
        if (this.table) this.table.clientTool(name, data);
        else output.line({ event: 'table', what: 'refused tool', tool: name, reason: 'no table' });
        break;
      default: break; // ENIMATION_COMPLETED: only recorded
    }
  }

  heartbeat(ack) {
    const how = this.settings.heartbeatAnswer;
    if (how === 'message') this.send('HEART_BEAT', {});
    else if (how === 'bare') this.link.emitRaw('HEART_BEAT', []);
    else this.answer(ack, 'HEART_BEAT', {});
  }

  leave() {
    const userId = this.table ? this.table.client.userId : '';
    this.send('LEAVE_TABLE', { userId, seatIndex: this.table ? this.table.client.si : 0, playerLeave: true, msg: 'left' });
    if (this.table) {
      this.table.close();
      this.table = null;
    }
  }

  signUp(data, ack) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    if (mode.mode === 'refuse') {
      this.answer(ack, 'SHOW_POPUP', { isPopup: true, popupType: 'error', title: 'Sign-up refused', message: `code ${mode.code}`,
        buttonCounts: 2, button_text: ['Exit', 'Stay'], button_color: ['green', 'red'],
        button_methods: ['ExitBtnClick', 'HideServer_CommonPopup'], showLoader: false });
      return;
    }
    const answer = () => this.answerSignUp(data, ack);
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else answer();
  }

  answerSignUp(data, ack) {
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    const user = { _id: `u-${userId}`, userId, name: data.userName || '', pp: data.profilePic || '', balance: 120.5 };
    const running = this.table && this.table.client.userId === userId && ['countdown', 'play'].includes(this.table.state);
    if (running && this.settings.rejoin) {
      this.table.log('rejoin');
      this.answer(ack, 'SIGNUP', { SIGNUP: user, GAME_TABLE_INFO: this.table.tableInfo(true) });
      return;
    }
    if (!this.settings.startTable) {
      this.answer(ack, 'SIGNUP', { SIGNUP: user, GAME_TABLE_INFO: { isRejoin: false, tableId: '', gameBoard: 7, boardArray: [] } });
      return;
    }
    if (this.table) this.table.close();
    this.tables += 1;
    const id = this.settings.tableId || `swapfire-table-${String(this.tables).padStart(4, '0')}`;
    this.settings.tableId = '';
    this.table = new Table({
      id, client: { userId, name: data.userName || '', pp: data.profilePic || '' }, clock: this.clock, lengths: this.lengths,
      settings: { ...this.settings }, rng: this.rng, send: (en, body) => this.send(en, body),
    });
    if (this.nextBoard) this.table.setBoard(this.nextBoard);
    this.nextBoard = null;
    for (const kind of this.heldKinds) this.clock.hold(kind);
    this.table.log('created', { seat: this.table.client.si });
    this.answer(ack, 'SIGNUP', { SIGNUP: user, GAME_TABLE_INFO: this.table.tableInfo(false) });
    this.table.start();
  }
}

module.exports = { GameServer, REQUESTS, EVENTS };
