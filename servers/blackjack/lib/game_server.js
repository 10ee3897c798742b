'use strict';
// The server's side of one client: admission, the requests and their answers, the sign-up and
// heartbeat modes (common/faults.js), and the table the client sits at. Only one client is served
// at a time: the newest connection is the client. Every message goes out as one Socket.IO event
// named by its "eventName", its one argument the message as JSON text; no request is acknowledged.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const records = require('./records');
const scenarios = require('./scenarios');
const { Table, SEATS } = require('./table');
const { readRequest } = require('./requests');
const { rejoinSnapshot } = require('./snapshot');

function text(value, fallback) {
  return typeof value === 'string' && value !== '' ? value : fallback;
}

// The game's own bad records, sent beside the shared hostile table: seats and lists the client
// must check before they index anything.
function blackjackHostile() {
  const raw = (name, event, data) => ({ name, event, args: [JSON.stringify(records.message(event, data))] });
  const manyCards = Array.from({ length: 12 }, (_, k) => `S-${(k % 13) + 1}`);
  const entry = (seatIndex) => ({ userId: `h-${seatIndex}`, seatIndex, sumOfCard: 20, winnigAmount: 5, maxAmount: 5,
    cards: manyCards, playerName: 'Hostile', profilePic: '', isBust: false, userStatus: 'WINNER' });
  return [
    raw('seat above 5', 'HIT_ACTION', { seatIndex: 6, OneCard: 'S-1', sumOfCard: 11, opponentSum: 11, status: 'HIT' }),
    raw('negative seat', 'BUST', { seatIndex: -1, status: 'BUST' }),
    raw('leave of no seat', 'LEAVE_TABLE', { userId: 'nobody', seatindex: 17, isAppkill: true }),
    raw('emoji of no seat', 'EMOJIES', { userId: 'nobody', seatIndex: 42, emojieNo: 1 }),
    raw('emoji without frames', 'EMOJIES', { userId: 'nobody', seatIndex: 1, emojieNo: 99 }),
    raw('deal to no seat', 'CARD_DISTRIBUTE', { CardData: [{ seatIndex: 7, cardkey: ['S-1', 'S-2'], sumOfCard: 13 }] }),
    raw('shown card of no seat with an unknown key', 'SHOW_ONE_CARD', { playerResData: [{ seatIndex: 9, card: 'Z-99', opponentSum: 3 }] }),
    raw('history longer than its rows and cards', 'PREVIOUS_HISTORY', {
      isHistory: true, history: { winner: Array.from({ length: 9 }, (_, k) => entry(k)), looser: [], totalPot: 40 } }),
    raw('table without the own player', 'JOIN_TABLE', { tableId: 'f'.repeat(24), state: 'WAITING_FOR_PLAYER',
      playerList: [{ userId: 'stranger', seatIndex: 2, playerName: 'Stranger', userStatus: 'PLAYING' }] }),
    raw('snapshot without the own player', 'REJOIN', { Round_Info: { tableId: 'e'.repeat(24), state: 'PLAYER_TURN_TIMER',
      playerList: [{ userId: 'stranger', seatIndex: 12 }] }, Player_Game_Play: [{ seatIndex: 12, cards: manyCards }] }),
    raw('text where a number belongs', 'USER_TURN_TIMER', { timer: 'eight' }),
    raw('fraction where a seat belongs', 'HIT', { seatIndex: 1.5, status: 'HIT' }),
  ];
}

class GameServer {
  constructor({ timers, settings }) {
    this.timers = timers;
    this.settings = settings;
    this.link = new Link(framing({ nameKey: 'eventName' }));
    this.faults = new Faults();
    this.hostile = [
      ...hostileMessages({ event: 'JOIN_TABLE', nameKey: 'eventName', knownName: 'JOIN_TABLE' }),
      ...blackjackHostile(),
    ];
    this.wallets = new Map();
    this.table = null;
    this.tableCount = 0;
    this.lastSignUp = null;
    this.handlers = {
      SIGNUP: this.onSignUp,
      HEART_BEAT: this.onHeartBeat,
      SHOW_ONE_CARD: (r) => this.onTableAction(r, (table) => table.choose(table.owner, r.data.cards)),
      HIT: (r) => this.onTableAction(r, (table) => table.act(table.owner, 'HIT')),
      STAND: (r) => this.onTableAction(r, (table) => table.act(table.owner, 'STAND')),
      FOLD: (r) => this.onTableAction(r, (table) => table.act(table.owner, 'FOLD')),
      LEAVE_TABLE: this.onLeaveTable,
      SWITCH_TABLE: this.onSwitchTable,
      PREVIOUS_HISTORY: this.onPreviousHistory,
      EMOJIES: (r) => this.onTableAction(r, (table) => {
        const emoji = r.data.emojieNo;
        if (!Number.isInteger(emoji)) return 'no emoji number';
        table.emoji(table.owner, emoji);
        return null;
      }),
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
      if (this.link.socket !== socket) return;
      this.link.detach(socket);
      if (this.table) this.table.owner.connected = false;
    });
  }

  onRequest(socket, name, args) {
    const request = { name, socket, ...readRequest(name, args) };
    const { data, problems } = request;
    output.line({ event: 'request', name, data, ...(problems.length ? { problems } : {}) });
    const handler = this.handlers[name];
    if (!handler) return;
    try {
      handler.call(this, request);
    } catch (error) {
      output.line({ event: 'error', name, message: error.message });
    }
  }

  // ---- sign-up ----

  onSignUp(request) {
    this.link.attach(request.socket);
    this.lastSignUp = request.data;
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
    } else if (mode.mode === 'refuse') {
      this.link.send(records.errorPopup(`The sign-up was refused (${mode.code})`));
    } else if (mode.mode === 'delay') {
      setTimeout(() => {
        if (request.socket.connected) this.seat(request.data);
        else output.line({ event: 'signup', action: 'dropped', reason: 'the client went away before the answer' });
      }, mode.ms);
    } else {
      this.seat(request.data);
    }
  }

  seat(data) {
    const userId = text(data.userId, 'guest');
    const table = this.table;
    if (table && table.live() && table.owner.userId === userId && !table.owner.left) {
      table.owner.connected = true;
      table.owner.accessToken = text(data.accessToken, '');
      this.link.send(records.signUp(table, table.owner));
      this.link.send(rejoinSnapshot(table));
      return;
    }
    const scenario = this.settings.scenario;
    const fresh = this.newTable(data);
    this.link.send(records.signUp(fresh, fresh.owner));
    if (!scenarios.isCanned(scenario)) {
      fresh.start();
      return;
    }
    this.settings.scenario = 'main';
    if (!scenarios.bringToState(fresh, scenario)) {
      output.line({ event: 'warning', message: `${scenario}: the table did not reach the state`, state: fresh.summary() });
    }
    this.link.send(rejoinSnapshot(fresh));
  }

  newTable(data) {
    this.endTable('a new table');
    const size = Math.max(2, Math.min(SEATS, this.settings.players));
    const ownSeat = ((this.settings.seat % SEATS) + SEATS) % SEATS;
    const seed = this.settings.seed + this.tableCount;
    this.tableCount += 1;
    const id = this.settings.tableId || `65${(seed * 65536 + this.tableCount).toString(16).padStart(22, '0')}`;
    this.settings.tableId = '';
    const owner = {
      userId: text(data.userId, 'guest'),
      playerName: text(data.playerName, 'You'),
      profilePic: text(data.profilePic, ''),
      accessToken: text(data.accessToken, ''),
      lobbyId: text(data.lobbyId, ''),
    };
    this.table = new Table({
      id, size, ownSeat, owner, boot: this.settings.boot, seed, timers: this.timers, settings: this.settings,
      link: this.link, wallets: this.wallets, watching: this.settings.watching,
    });
    output.line({ event: 'table', tableId: id, phase: 'created', scenario: this.settings.scenario, size, ownSeat, seed });
    return this.table;
  }

  endTable(reason) {
    if (this.table) this.table.close(reason);
    this.table = null;
  }

  // ---- the other requests ----

  onHeartBeat() {
    this.faults.heartbeat(() => this.link.send(records.heartBeat()));
  }

  // `act(table)` returns null or why the request is refused (refusals get no answer).
  onTableAction(request, act) {
    const table = this.table;
    const why = table && table.live() ? act(table) : 'no table';
    if (why) output.line({ event: 'refused', name: request.name, reason: why });
  }

  onLeaveTable(request) {
    const table = this.table;
    if (!table || !table.live()) {
      output.line({ event: 'refused', name: request.name, reason: 'no table' });
      return;
    }
    const isAppkill = this.settings.isAppkill;
    table.leave(table.owner, isAppkill);
    this.endTable('the client left');
    // A client that stays is seated at a new table.
    if (!isAppkill) this.seatAgain(this.lastSignUp || {});
  }

  onSwitchTable(request) {
    const table = this.table;
    if (!table || !table.live()) {
      output.line({ event: 'refused', name: request.name, reason: 'no table' });
      return;
    }
    this.link.send(records.switchTable(table, table.owner));
    this.endTable('the client switched table');
    this.seatAgain(this.lastSignUp || {});
  }

  seatAgain(data) {
    setTimeout(() => {
      if (!this.link.connected) return;
      this.newTable(data).start();
    }, this.timers.joinGap);
  }

  onPreviousHistory() {
    this.link.send(records.previousHistory(this.table ? this.table.history : null));
  }

  // ---- control ----

  chooseScenario(name) {
    this.settings.scenario = name;
    this.endTable(`scenario ${name} chosen`);
  }

  pushRejoin() {
    if (!this.table) return false;
    this.link.send(rejoinSnapshot(this.table));
    return true;
  }
}

module.exports = { GameServer };
