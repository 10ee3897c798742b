'use strict';
// The scripted Tambola server: one client at a time (the newest connection), its table, the fault
// modes a test sets (common/faults.js), the hostile table, and the prepared tables of the rejoin
// scenarios (played unseen in virtual time, then live).

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { createRng } = require('../../common/random');
const { playUnseen, goLive } = require('../../common/rejoin');
const { inspect } = require('./checks');
const { Table } = require('./table');

const REQUESTS = ['SIGN_UP', 'SELECT_NUMBER', 'PATTERN', 'CLAIM_TOUCH', 'LEAVE_TABLE', 'PLAYERLIST', 'HB'];

class GameServer {
  constructor({ timers, settings, scenario }) {
    this.lengths = timers;
    this.settings = settings;
    this.scenario = { name: scenario || 'main' };
    this.faults = new Faults();
    this.link = new Link(framing());
    this.hostile = hostileMessages({ event: 'RANDOM_BALL', knownName: 'RANDOM_BALL' });
    this.clock = new Clock((kind) => this.lengths[kind]);
    this.table = null;
    this.tables = 0;
    this.rng = createRng(settings.seed);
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

  send(en, data) {
    this.link.send({ en, data, message: '' });
  }

  request(name, data) {
    const table = this.table;
    switch (name) {
      case 'SIGN_UP': this.signUp(data); break;
      case 'HB': this.faults.heartbeat(() => this.send('HB', {})); break;
      case 'SELECT_NUMBER': if (table) table.selectNumber(data.tno, data.sno); break;
      case 'PATTERN': if (table) table.claim(data.ticketNumber, data.type); break;
      case 'PLAYERLIST': if (table) table.playerList(); break;
      case 'LEAVE_TABLE': this.leave(); break;
      default: break;  // CLAIM_TOUCH is only recorded
    }
  }

  leave() {
    const { leave } = this.settings;
    this.send('LEAVE_TABLE', { leave });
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
    const live = this.table && this.table.state !== 'closed' ? this.table : null;
    this.send('SIGN_UP', {
      userId, userName: data.userName || '', userProfile: data.userProfile || '', socketId: this.link.socket ? this.link.socket.id : '',
      tableId: live ? live.id : '', token: '', gameId: data.gameId || '', lobbyId: data.lobbyId || '', latitude: '0', longitude: '0',
      balance: 500, isFTUE: false, entryFee: Math.round(Number(data.entryFee) || 0), ticket: this.tickets(data.ticket),
    });
    if (live && live.client.userId === userId) {
      live.rejoin(this.scenario.earlier);
      return;
    }
    if (!this.settings.startTable) return;
    if (this.table) this.table.close();
    this.table = this.newTable({
      userId, userName: data.userName || '', userProfile: data.userProfile || '', tickets: this.tickets(data.ticket),
      entryFee: Number(data.entryFee) > 0 ? Number(data.entryFee) : this.settings.entryFee,
    });
    if (this.scenario.name === 'main') {
      this.table.start();
      return;
    }
    this.prepare(this.table, this.scenario);
    this.scenario = { name: 'main' };
  }

  newTable(client) {
    this.tables += 1;
    const id = this.settings.tableId || `table-${String(this.tables).padStart(4, '0')}-${Math.floor(this.rng() * 1e9).toString(16)}`;
    this.settings.tableId = '';
    const settings = { ...this.settings };
    this.settings.noPlayer = false;
    this.clock.cancelAll();
    const table = new Table({ id, client, clock: this.clock, lengths: this.lengths, settings, rng: this.rng, link: this.link });
    table.log('created', { players: table.players.length + table.waitingBots.length });
    return table;
  }

  // Plays the new table unseen to the scenario's state, answers with its snapshot, goes on live.
  prepare(table, scenario) {
    const earlier = scenario.earlier === undefined ? 4 : scenario.earlier;
    const virtual = (kind) => this.lengths[kind];
    const left = (kind, fallback) => (entry) => (entry.kind === kind ? (scenario.left === undefined ? fallback : scenario.left) : undefined);
    switch (scenario.name) {
      case 'rejoin-waiting': {
        if (scenario.total !== undefined) table.waitingTotal = scenario.total;
        const total = table.waitingTotal;
        table.lengths = { ...this.lengths, waiting: total };
        playUnseen(table, (t) => t.state === 'waiting' && t.players.length === 1 + t.waitingBots.length, (kind) => table.lengths[kind]);
        goLive(table, left('waiting', total / 2));
        table.lengths = this.lengths;
        break;
      }
      case 'rejoin-countdown':
        playUnseen(table, (t) => t.state === 'countdown', virtual);
        goLive(table, left('countdown', 5400));
        break;
      case 'rejoin-play':
        playUnseen(table, (t) => t.state === 'play' && t.balls.length === earlier + 1, virtual);
        goLive(table, left('ball', 4000));
        break;
      case 'rejoin-win':
        table.settings.botClaims = false;
        playUnseen(table, (t) => t.state === 'play' && t.balls.length === 20, virtual);
        table.botClaim('Early Five');
        table.botClaim('Full House');
        table.muted = true;
        table.finish();
        table.muted = false;
        goLive(table, () => null);
        break;
      default: break;
    }
    table.rejoin(earlier);
  }
}

module.exports = { GameServer, REQUESTS };
