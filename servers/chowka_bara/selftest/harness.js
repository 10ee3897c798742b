'use strict';
// The self-test's tools: the shared server process and feeds (common/selftest_harness.js), a
// Socket.IO client speaking the game's single channel, and a player for the client's seat.

const path = require('path');
const { io } = require('socket.io-client');
const common = require('../../common/selftest_harness');
const rules = require('../lib/rules');

const { Feed, WAIT_MS } = common;
const SERVER = path.join(__dirname, '..', 'server.js');

// Every server step takes a few ms; the client's own turns stay long unless a case shortens them.
const QUICK = ['--pace', 'fast'];

class Client {
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), { transports: ['websocket'], auth: { token }, reconnection: false });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    this.socket.on('connect_error', (error) => this.events.push({ name: 'connect_error', message: error.message }));
    this.socket.onAny((event, ...args) => {
      let message;
      try {
        message = JSON.parse(args[0]);
      } catch {
        message = undefined;
      }
      this.messages.push({ event, message, args });
    });
  }

  // As the game client writes it: doubles keep their decimal point (JSON.stringify drops it).
  send(en, data) {
    const key = en === 'HEART_BEAT' ? 'Data' : 'data';
    const text = JSON.stringify({ en, [key]: data }).replace(/"(bootValue|mobileNumber)":(-?\d+)([,}])/g, '"$1":$2.0$3');
    this.socket.emit('req', text);
  }

  waitMessage(match, options) {
    return this.messages.waitFor((m) => m.message && match(m.message), options).then((m) => m.message);
  }

  received(from = 0) {
    return this.messages.items.slice(from).map((m) => m.message).filter(Boolean);
  }

  close() {
    this.socket.close();
  }
}

function signUp(overrides = {}) {
  return {
    acessToken: 'self-test-token', userId: 'user-1', userName: 'Asha', userProfile: null, bootValue: 10.0, minPlayer: 2,
    playerCount: 4, winningAmount: '36', gameId: 'chowkabara', lobbyId: 'lobby-1', isFTUE: false, projectType: 'tolvi',
    token: '-', mode: false, mobileNumber: 0.0, gameModeId: 'classic', latitude: '12.9716', longitude: '77.5946',
    moneyMode: 'RealMoney', ...overrides,
  };
}

// Plays the client's seat as the game client does: throws while a throw is due, then moves the
// first token that can use a throw, or passes when none can.
class SeatPlayer {
  constructor(client) {
    this.client = client;
    this.seat = 0;
    this.tableId = '';
    this.pawns = new Map();
    this.kill = false;
    this.moves = 0;
    this.passes = 0;
    this.throwsAsked = 0;
    client.socket.on('res', (textArgument) => this.onMessage(JSON.parse(textArgument)));
  }

  onMessage(m) {
    const d = m.Data;
    if (m.en === 'CREATE_TABLE' || m.en === 'JOIN_TABLE' || m.en === 'REJOIN_TABLE') {
      this.tableId = d.tableId;
      const own = d.playersArray.find((p) => p.userId === 'user-1');
      if (own) {
        this.seat = own.seatIndex;
        this.kill = own.kill;
        for (const p of own.pawnsArray) this.pawns.set(p.pawnNumber, p.pawnPositionNew - 1);
      }
    }
    if (m.en === 'MOVE') {
      if (d.seatIndex === this.seat) {
        this.pawns.set(d.pawn, d.pawnPositionNew - 1);
        this.kill = d.kill;
      }
      if (d.isKill && d.killSeatIndex === this.seat) this.pawns.set(d.killPawnNumber, 0);
    }
    if ((m.en === 'TURN_INFO' || m.en === 'DICE_ANIMATION_STARTED') && d.currentTurn === this.seat) {
      if (d.numberFour || d.numberEight) return;
      setImmediate(() => this.act(d.diseNumberArr, d.diseRolledCount));
    }
  }

  act(throws, made) {
    if (made < throws.length) {
      this.throwsAsked += 1;
      this.client.send('DICE_ANIMATION_STARTED', { tableId: this.tableId });
      return;
    }
    for (const d of throws) {
      for (const [pawn, tile] of this.pawns) {
        if (tile + d <= rules.HOME && tile < rules.HOME) {
          this.moves += 1;
          this.client.send('MOVE', { userId: 'user-1', tableId: this.tableId, seatIndex: this.seat, pawn, moveNumber: d });
          return;
        }
      }
    }
    this.passes += 1;
    this.client.send('TURN_PASS', { seatIndex: String(this.seat), tableId: this.tableId });
  }
}

function withServer(args, body) {
  return common.withServer(SERVER, args, body, (server, options) => new Client(server, options));
}

module.exports = { QUICK, WAIT_MS, Client, SeatPlayer, signUp, withServer };
