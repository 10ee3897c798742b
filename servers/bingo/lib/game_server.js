'use strict';
// The scripted Bingo server: one client at a time (the newest connection), its table, the fault
// modes a test sets (common/faults.js) and the hostile table. Every message goes out as one
// Socket.IO event named after it, with one argument: the JSON text {"en", "data"}.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { createRng } = require('../../common/random');
const { inspect } = require('./checks');
const { Table } = require('./table');

const REQUESTS = ['SIGNUP', 'SELECT_BALL', 'HEART_BEAT', 'BINGO', 'DOUBLE_SCORE', 'EXTRA_TIME', 'SELECT_FREE_DAUB',
  'SELECT_DOUBLE_SCORE', 'WIN_CONFIRMATION', 'GOLDEN_BALL', 'GOLDEN_BALL_FROM_FOUR', 'SELECT_GOLDEN_BALL', 'LEAVE_TABLE',
  'FREE_DAUB'];

class GameServer {
  constructor({ timers, settings }) {
    this.lengths = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing());
    this.hostile = hostileMessages({ event: 'SEND_BALL', knownName: 'SEND_BALL' });
    this.clock = new Clock((kind) => this.lengths[kind]);
    this.table = null;
    this.tables = 0;
    this.rng = createRng(settings.seed);
    this.heldKinds = new Set();
    this.rejoinPatch = null; // merged into the next snapshot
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
    for (const name of REQUESTS) {
      socket.on(name, (...args) => {
        if (this.link.socket !== socket) return;
        const { data, raw, problems } = inspect(name, args);
        output.line({ event: 'request', name, data, raw, ...(problems.length ? { problems } : {}) });
        this.request(name, data || {});
      });
    }
    socket.onAny((event) => {
      if (!REQUESTS.includes(event)) output.line({ event: 'unknown', name: event });
    });
  }

  send(en, data) {
    this.link.send({ en, data });
  }

  request(name, data) {
    const table = this.table;
    switch (name) {
      case 'SIGNUP': this.signUp(data); break;
      case 'HEART_BEAT': this.faults.heartbeat(() => this.send('HEART_BEAT', {})); break;
      case 'SELECT_BALL': if (table) table.daub(data.selectedBall); break;
      case 'BINGO': if (table) table.claim(); break;
      case 'FREE_DAUB': if (table) table.power('FreeDaub'); break;
      case 'GOLDEN_BALL': if (table) table.power('GoldenBall'); break;
      case 'DOUBLE_SCORE': if (table) table.power('DoubleScore'); break;
      case 'EXTRA_TIME': if (table) table.power('ExtraTime'); break;
      case 'SELECT_FREE_DAUB': if (table) table.selectFreeDaub(data.selectedBall); break;
      case 'SELECT_DOUBLE_SCORE': if (table) table.selectDoubleScore(data.selectedBall); break;
      case 'GOLDEN_BALL_FROM_FOUR': if (table) table.chooseGolden(data.selectedBall); break;
      case 'SELECT_GOLDEN_BALL': if (table) table.selectGolden(data.selectedBall); break;
      case 'LEAVE_TABLE': this.leave(data); break;
      default: break; // the rest is only recorded
    }
  }

  leave(data) {
    const userId = this.table ? this.table.client.userId : data.userId || '';
    this.send('LEAVE_TABLE', { userId, tableId: this.table ? this.table.id : '', seatIndex: 0 });
    if (this.table) {
      this.table.close();
      this.table = null;
    }
  }

  signUp(data) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') return;
    const answer = () => this.answerSignUp(data);
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else if (mode.mode === 'refuse') {
      this.send('SHOW_POPUP', { isPopup: true, popupType: 'error', title: 'Sign-up refused', message: `code ${mode.code}`,
        buttonCounts: 1, button_text: ['Exit'], button_color: ['red'], button_methods: ['ExitBtnClick'] });
    } else answer();
  }

  answerSignUp(data) {
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    const body = {
      userProfile: data.profilePic || '', userId, userName: data.userName || '', socketId: this.link.socket ? this.link.socket.id : '',
      tableId: '', gameId: data.gameId || '', lobbyId: data.lobbyId || '', latitude: '0', longitude: '0',
      mobileNumber: Number.isInteger(data.mobileNumber) ? data.mobileNumber : 0, chips: 1000,
      entryFee: Number.isInteger(data.entryFee) ? data.entryFee : 0, minPlayer: 2, noOfPlayer: 2, winningAmount: 18, isFTUE: false,
    };
    if (this.settings.echoToken) {
      body.token = data.acessToken || '';
      body.acessToken = data.acessToken || '';
    }
    this.send('SIGNUP', body);
    if (!this.settings.startTable) return;
    // The same player back while the match is open: the snapshot instead of a new table.
    const open = this.table && this.table.client.userId === userId && ['countdown', 'play', 'over'].includes(this.table.state);
    if (open && this.settings.rejoin) {
      const patch = this.rejoinPatch;
      this.rejoinPatch = null;
      this.table.rejoin(patch || {});
      return;
    }
    if (this.table) this.table.close();
    this.tables += 1;
    const id = this.settings.tableId || `bingo-table-${String(this.tables).padStart(4, '0')}${Math.floor(this.rng() * 1e8).toString(16)}`;
    this.settings.tableId = '';
    this.table = new Table({
      id, client: { userId, userName: data.userName || '', userProfile: data.profilePic || '' }, clock: this.clock,
      lengths: this.lengths, settings: { ...this.settings }, rng: this.rng, link: this.link,
    });
    for (const kind of this.heldKinds) this.table.hold(kind);
    this.table.log('created');
    this.table.start();
  }
}

module.exports = { GameServer, REQUESTS };
