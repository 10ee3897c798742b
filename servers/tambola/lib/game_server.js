'use strict';
// The scripted Tambola server: one client at a time (the newest connection), its table, the
// heartbeat and the fault modes a test sets, and the prepared tables of the rejoin scenarios.

const output = require('./output');
const { inspect } = require('./checks');
const { Random } = require('./random');
const { Table } = require('./table');
const { Timers } = require('./timers');

const REQUESTS = ['SIGN_UP', 'SELECT_NUMBER', 'PATTERN', 'CLAIM_TOUCH', 'LEAVE_TABLE', 'PLAYERLIST', 'HB'];
const SCENARIOS = ['main', 'rejoin-waiting', 'rejoin-countdown', 'rejoin-play', 'rejoin-win'];

// The client's socket; messages go out as one event per name, one JSON text argument.
class Link {
  constructor() {
    this.socket = null;
  }

  get connected() {
    return this.socket !== null && this.socket.connected;
  }

  send(name, data, message = '') {
    const text = JSON.stringify({ en: name, data, message });
    const delivered = this.connected;
    if (delivered) this.socket.emit(name, text);
    output.line({ event: 'sent', name, ...(delivered ? {} : { delivered }), data });
  }

  emitRaw(event, args) {
    if (!this.connected) return false;
    this.socket.emit(event, ...args);
    return true;
  }
}

class GameServer {
  constructor({ timers, settings, scenario }) {
    this.lengths = timers;
    this.settings = settings;
    this.scenario = { name: scenario || 'main' };
    this.link = new Link();
    this.timers = new Timers();
    this.heartbeat = { mode: 'answer', ms: 0 };
    this.table = null;
    this.tables = 0;
    this.random = new Random(settings.seed);
  }

  attach(io) {
    io.on('connection', (socket) => this.connect(socket));
  }

  connect(socket) {
    const auth = socket.handshake.auth;
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name,
      auth: auth && Object.keys(auth).length ? auth : null });
    this.link.socket = socket;
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      if (this.link.socket === socket) this.link.socket = null;
    });
    for (const name of REQUESTS) {
      socket.on(name, (...args) => {
        if (this.link.socket !== socket) return;
        const { data, raw, problems } = inspect(name, args);
        if (name !== 'HB' || problems.length) {
          output.line({ event: 'request', name, data, raw, ...(problems.length ? { problems } : {}) });
        } else {
          output.line({ event: 'request', name });
        }
        this.request(name, data || {});
      });
    }
    socket.onAny((event) => {
      if (!REQUESTS.includes(event)) output.line({ event: 'unknown', name: event });
    });
  }

  request(name, data) {
    switch (name) {
      case 'SIGN_UP': this.signUp(data); break;
      case 'HB': this.answerHeartbeat(); break;
      case 'SELECT_NUMBER': if (this.table) this.table.selectNumber(data.tno, data.sno); break;
      case 'PATTERN': if (this.table) this.table.claim(data.ticketNumber, data.type); break;
      case 'CLAIM_TOUCH': break;
      case 'PLAYERLIST': if (this.table) this.table.playerList(); break;
      case 'LEAVE_TABLE': this.leave(); break;
      default: break;
    }
  }

  answerHeartbeat() {
    const { mode, ms } = this.heartbeat;
    if (mode === 'silent') return;
    const answer = () => this.link.send('HB', {});
    if (mode === 'slow') setTimeout(answer, ms);
    else answer();
  }

  leave() {
    const leave = this.settings.leave;
    this.link.send('LEAVE_TABLE', { leave });
    if (leave && this.table) {
      this.table.close();
      this.table = null;
    }
  }

  tickets(text) {
    const n = Number.parseInt(String(text), 10);
    if (!Number.isInteger(n) || n < 1) return 1;
    return Math.min(n, this.settings.maxTickets);
  }

  signUp(data) {
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    this.link.send('SIGN_UP', {
      userId, userName: data.userName || '', userProfile: data.userProfile || '', socketId: this.link.socket ? this.link.socket.id : '',
      tableId: this.table ? this.table.id : '', token: '', gameId: data.gameId || '', lobbyId: data.lobbyId || '',
      latitude: '0', longitude: '0', balance: 500, isFTUE: false, entryFee: Math.round(Number(data.entryFee) || 0),
      ticket: this.tickets(data.ticket),
    });
    if (this.table && this.table.client.userId === userId && this.table.state !== 'closed') {
      this.table.rejoin(this.scenario.earlier);
      return;
    }
    if (!this.settings.startTable) return;
    if (this.table) this.table.close();
    this.table = this.newTable({
      userId, userName: data.userName || '', userProfile: data.userProfile || '', tickets: this.tickets(data.ticket),
      entryFee: Number(data.entryFee) > 0 ? Number(data.entryFee) : this.settings.entryFee,
    });
    const name = this.scenario.name;
    if (name === 'main') {
      this.table.startWaiting(this.lengths.waiting);
      return;
    }
    this.prepare(this.table, this.scenario);
    this.scenario = { name: 'main' };
  }

  newTable(client) {
    this.tables += 1;
    const id = this.settings.tableId || `table-${String(this.tables).padStart(4, '0')}-${Math.floor(this.random.next() * 1e9).toString(16)}`;
    this.settings.tableId = '';
    const settings = { ...this.settings };
    this.settings.noPlayer = false;
    this.timers.cancelAll();
    const table = new Table({ id, client, timers: this.timers, lengths: this.lengths, settings, random: this.random, link: this.link,
      onClose: (t) => { if (this.table === t && t.state === 'closed') this.table = null; } });
    table.log('created', { players: table.players.length + table.waitingBots.length });
    return table;
  }

  // Brings the new table to the scenario's state unseen, answers with its snapshot and goes on live.
  prepare(table, scenario) {
    const silent = { send: () => {} };
    const live = table.link;
    table.link = silent;
    const earlier = scenario.earlier === undefined ? 4 : scenario.earlier;
    table.players.push(...table.waitingBots);
    switch (scenario.name) {
      case 'rejoin-waiting': {
        const total = scenario.total === undefined ? this.lengths.waiting : scenario.total;
        table.players.splice(2);
        table.state = 'waiting';
        table.waitingTotal = total;
        table.ids.waiting = this.timers.after('waiting', scenario.left === undefined ? total / 2 : scenario.left, () => table.begin());
        break;
      }
      case 'rejoin-countdown':
        table.deal();
        table.startCountdown(scenario.left === undefined ? 5400 : scenario.left);
        break;
      case 'rejoin-play': {
        table.deal();
        table.state = 'play';
        const count = earlier + 1;
        const numbers = this.random.shuffle([...Array(90).keys()].map((i) => i + 1)).slice(0, count);
        numbers.forEach((n, i) => {
          table.balls.push({ number: n, color: require('./table').colourOf(n), ms: this.lengths.ball });
          if (i === count - 1) return;
          for (const t of table.client.tickets) if (t.grid.flat().includes(n)) t.marked.add(n);
        });
        const left = scenario.left === undefined ? 4000 : scenario.left;
        table.ids.ball = this.timers.after('ball', left, () => table.drawBall());
        break;
      }
      case 'rejoin-win':
        table.deal();
        table.state = 'play';
        table.botClaim('Early Five');
        table.botClaim('Full House');
        this.timers.cancelAll();
        table.state = 'won';
        break;
      default: break;
    }
    table.link = live;
    table.rejoin(earlier);
  }
}

module.exports = { GameServer, SCENARIOS, REQUESTS };
