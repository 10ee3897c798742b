'use strict';
// The scripted Yahtzee server: one client at a time (the newest connection), its table, the fault
// modes a test sets (common/faults.js) and the hostile table. Every request arrives on "req" and
// every message goes out on "res" as one text, {"EVENT", "data"}; the names in the `quoted`
// setting go out wrapped in double quotes.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { createRng } = require('../../common/random');
const { Table } = require('./table');

const REQUESTS = ['SIGNUP', 'ROLL_DIE', 'CHECK_SCORE', 'LEAVE_TABLE'];

class GameServer {
  constructor({ timers, settings }) {
    this.lengths = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing({ nameKey: 'EVENT', channel: 'res' }));
    this.hostile = hostileMessages({ event: 'res', nameKey: 'EVENT', knownName: 'JOIN_TABLE' });
    this.clock = new Clock((kind) => this.lengths[kind]);
    this.table = null;
    this.tables = 0;
    this.rng = createRng(settings.seed);
    this.heldKinds = new Set();
    this.lastSocket = null;
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.connect(socket));
  }

  // A plain HTTP GET of the server's host (the client's internet status probe).
  httpRequest(req, res) {
    if (req.url.startsWith('/socket.io')) return false;
    output.line({ event: 'probe', method: req.method, url: req.url });
    res.writeHead(200, { 'Content-Type': 'text/plain' });
    res.end('ok');
    return true;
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
    if (!message || typeof message !== 'object') {
      output.line({ event: 'request', name: null, raw, problems: ['not a JSON object text'] });
      return;
    }
    if (message.name === 'HeartBeat' && message.EVENT === undefined) {
      output.line({ event: 'request', name: 'HeartBeat', raw });
      this.faults.heartbeat(() => this.send('HEART_BEAT_SOCKET_EVENT', {}));
      return;
    }
    const name = message.EVENT;
    const keys = Object.keys(message);
    const problems = [];
    if (keys[0] !== 'EVENT' || keys[1] !== 'data' || keys.length !== 2) problems.push(`envelope keys ${keys.join(',')}`);
    if (!REQUESTS.includes(name)) problems.push(`unknown request ${name}`);
    output.line({ event: 'request', name, data: message.data, raw, ...(problems.length ? { problems } : {}) });
    this.request(socket, name, message.data || {});
  }

  // One message on "res": its text, wrapped in quotes when the name is in `quoted` (or asked).
  send(EVENT, data, { quoted, raw } = {}) {
    const message = raw || { EVENT, data };
    const names = String(this.settings.quoted || '').split(',').filter(Boolean);
    const wrap = quoted !== undefined ? quoted : names.includes(EVENT);
    const delivered = this.link.connected;
    output.line({ event: 'sent', name: EVENT, ...(delivered ? {} : { delivered }), ...(wrap ? { quoted: true } : {}), message });
    if (delivered) this.link.socket.emit('res', wrap ? `"${JSON.stringify(message)}"` : JSON.stringify(message));
  }

  request(socket, name, data) {
    switch (name) {
      case 'SIGNUP': this.signUp(socket, data); break;
      case 'LEAVE_TABLE': if (this.table) this.table.leave(typeof data.userId === 'string' ? data.userId : ''); break;
      case 'ROLL_DIE':
      case 'CHECK_SCORE': {
        const problems = this.table ? (name === 'ROLL_DIE' ? this.table.roll(data) : this.table.score(data)) : ['no table'];
        if (problems.length) output.line({ event: 'refused', name, problems });
        break;
      }
      default: break; // the rest is only recorded
    }
  }

  signUp(socket, data) {
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') return;
    const answer = () => this.answerSignUp(socket, data);
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else if (mode.mode === 'refuse') {
      this.send('POPUP_CLIENT', { isPopup: true, popupType: 'error', title: 'Sign-up refused', tableId: '',
        message: `code ${mode.code}`, buttonCounts: 1, button_text: ['Exit'], button_color: ['red'], button_methods: ['Exit'] });
    } else answer();
  }

  answerSignUp(socket, data) {
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    const username = typeof data.userName === 'string' ? data.userName : typeof data.username === 'string' ? data.username : '';
    const profilePic = this.settings.ownPic || (typeof data.profilePic === 'string' ? data.profilePic : '');
    const running = this.table && ['seated', 'countdown', 'playing'].includes(this.table.state) && this.table.client.userId === userId;
    // A new connection while the client's match runs: the rejoin.
    const rejoin = Boolean(running && this.table.socketId !== socket.id);
    this.send('SIGNUP', { id: userId, username, profilePic, socketid: socket.id, tableId: rejoin ? this.table.id : '',
      gameId: data.gameId || '', lobbyId: data.lobbyId || '', chips: '1000', isPlay: false, isRobot: false, latitude: '0',
      longitude: '0', entryFee: String(data.entryFee || '0'), maximumSeat: '2', rejoin });
    if (rejoin) {
      this.table.socketId = socket.id;
      this.table.rejoin();
      return;
    }
    if (this.table) this.table.close();
    this.tables += 1;
    const id = this.settings.tableId || `yz-table-${String(this.tables).padStart(4, '0')}${Math.floor(this.rng() * 1e8).toString(16)}`;
    this.settings.tableId = '';
    const entryFee = Number.parseFloat(data.entryFee);
    this.table = new Table({ id, client: { userId, username, profilePic, entryFee: Number.isFinite(entryFee) ? entryFee : 10 },
      clock: this.clock, lengths: this.lengths, settings: { ...this.settings }, send: (n, d) => this.send(n, d), rng: this.rng });
    this.table.socketId = socket.id;
    for (const kind of this.heldKinds) this.table.hold(kind);
    this.table.log('created');
    this.table.start();
  }
}

module.exports = { GameServer, REQUESTS };
