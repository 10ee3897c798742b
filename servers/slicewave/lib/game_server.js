'use strict';
// The scripted Slicewave server: one client at a time (the newest connection), its table, the fault
// modes a test sets (common/faults.js) and the hostile table. Every request arrives on "req" and
// every message goes out on "res" as one text, {"EVENT", "data"}. Each request is checked against
// the shape the client must send (its members, their types and their order); a request that does
// not fit is printed with its "problems".

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { checkShape } = require('../../common/shapes');
const { createRng } = require('../../common/random');
const { Table } = require('./table');

const SHAPES = {
  SIGNUP: { EVENT: 'string', data: { userId: 'string', lobbyId: 'string', gameId: 'string', entryFee: 'string',
    accessToken: 'string', minPlayer: 'int', noOfPlayer: 'int', maximumSeat: 'int', winningAmount: 'number',
    isUseBot: 'bool', moneyMode: 'string', totalRound: 'int', userName: 'string', profilePic: 'string', isFTUE: 'bool',
    latitude: 'string', longitude: 'string', projectType: 'string', gameModeId: 'string' } },
  HEART_BEATS: { data: { HEART_BEATS: 'string' }, EVENT: 'string' },
  CUT_FRUIT: { data: { Cut_Fruits: ['int'] }, EVENT: 'string' },
  MISS_FRUIT: { data: { Miss_fruits: ['int'] }, EVENT: 'string' },
  LEAVE_TABLE_RESPONSE: { EVENT: 'string', data: { userId: 'string', tableId: 'string', seatIndex: 'int' } },
};

class GameServer {
  constructor({ timers, settings }) {
    this.lengths = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing({ nameKey: 'EVENT', channel: 'res' }));
    this.hostile = hostileMessages({ event: 'res', nameKey: 'EVENT', knownName: 'REMOVE_FRUITS' });
    this.clock = new Clock((kind) => this.lengths[kind]);
    this.table = null;
    this.tables = 0;
    this.rng = createRng(settings.seed);
    this.heldKinds = new Set();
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
    socket.on('req', (...args) => {
      if (this.link.socket !== socket) return;
      this.receive(socket, args);
    });
    socket.onAny((event) => {
      if (event !== 'req') output.line({ event: 'unknown', name: event });
    });
  }

  receive(socket, args) {
    const raw = args[0];
    let message = null;
    try {
      message = typeof raw === 'string' ? JSON.parse(raw) : null;
    } catch (error) {
      message = null;
    }
    if (!message || typeof message !== 'object' || Array.isArray(message)) {
      output.line({ event: 'request', name: null, problems: ['not a JSON object text'] });
      return;
    }
    const name = message.EVENT;
    const problems = [];
    if (args.length !== 1) problems.push(`${args.length} arguments`);
    if (SHAPES[name]) checkShape(message, SHAPES[name], name, problems);
    else problems.push(`unknown request ${name}`);
    // The token never goes to stdout: the sign-up's is shown by its length.
    const shown = name === 'SIGNUP' && message.data && typeof message.data === 'object'
      ? { ...message.data, accessToken: `<${String(message.data.accessToken || '').length} characters>` } : message.data;
    output.line({ event: 'request', name, data: shown, keys: Object.keys(message),
      ...(problems.length ? { problems } : {}) });
    const data = message.data && typeof message.data === 'object' ? message.data : {};
    if (name === 'HEART_BEATS') {
      this.faults.heartbeat(() => this.send('HEART_BEATS', {}));
      return;
    }
    this.request(socket, name, data);
  }

  send(EVENT, data, { raw } = {}) {
    const message = raw || { EVENT, data };
    const delivered = this.link.connected;
    output.line({ event: 'sent', name: EVENT, ...(delivered ? {} : { delivered }), message });
    if (delivered) this.link.socket.emit('res', JSON.stringify(message));
  }

  request(socket, name, data) {
    switch (name) {
      case 'SIGNUP': this.signUp(socket, data); break;
      case 'LEAVE_TABLE_RESPONSE': this.leave(data); break;
      case 'CUT_FRUIT':
      case 'MISS_FRUIT': {
        const list = name === 'CUT_FRUIT' ? data.Cut_Fruits : data.Miss_fruits;
        const problems = this.table ? (name === 'CUT_FRUIT' ? this.table.cut(list) : this.table.miss(list)) : ['no table'];
        if (problems.length) output.line({ event: 'refused', name, problems });
        break;
      }
      default: break; // the rest is only recorded
    }
  }

  leave(data) {
    const userId = typeof data.userId === 'string' ? data.userId : '';
    this.send('LEAVE_TABLE_RESPONSE', null, { raw: { EVENT: 'LEAVE_TABLE_RESPONSE', eventName: 'LEAVE_TABLE_RESPONSE',
      data: { userId, tableId: this.table ? this.table.id : '', seatindex: 0, status: 'left' } } });
    if (this.table) this.table.close();
  }

  signUp(socket, data) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') return;
    const answer = () => this.answerSignUp(socket, data);
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else if (mode.mode === 'refuse') {
      this.send('SHOW_POPUP_SOCKET_EVENT', { isPopup: true, popupType: 'error', title: 'Sign-up refused',
        message: `code ${mode.code}`, buttonCounts: 1, button_text: [{ yes: 'Exit', no: '' }], button_methods: ['Exit'] });
    } else answer();
  }

  answerSignUp(socket, data) {
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    const username = typeof data.userName === 'string' ? data.userName : '';
    const profilePic = this.settings.ownPic || (typeof data.profilePic === 'string' ? data.profilePic : '');
    const running = this.table && this.table.rejoinable() && this.table.client.userId === userId;
    // A new connection of the table's client: the rejoin, whatever the table's state.
    const reJoin = Boolean(running && this.table.socketId !== socket.id);
    this.send('SIGNUP', { id: userId, username, profilePic, tableId: reJoin ? this.table.id : '', socketid: socket.id,
      gameId: data.gameId || '', isPlay: 0, lobbyId: data.lobbyId || '', reJoin });
    if (reJoin) {
      this.table.socketId = socket.id;
      this.table.rejoin();
      return;
    }
    if (this.table) this.table.close();
    this.tables += 1;
    const id = this.settings.tableId || `sw-table-${String(this.tables).padStart(4, '0')}${Math.floor(this.rng() * 1e8).toString(16)}`;
    this.settings.tableId = '';
    this.table = new Table({ id, client: { userId, username, profilePic }, clock: this.clock, lengths: this.lengths,
      settings: { ...this.settings }, send: (n, d) => this.send(n, d), rng: this.rng });
    this.table.socketId = socket.id;
    for (const kind of this.heldKinds) this.table.hold(kind);
    this.table.log('created');
    this.table.start();
  }
}

module.exports = { GameServer, SHAPES };
