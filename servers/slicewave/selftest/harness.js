'use strict';
// A client of the scripted Slicewave server for its self-test, over WebSocket as the game speaks
// it: every "res" text decoded into a feed, requests sent on "req" as JSON texts.

const path = require('path');
const { io } = require('socket.io-client');
const { Feed, withServer } = require('../../common/selftest_harness');

const SCRIPT = path.join(__dirname, '..', 'server.js');

class Client {
  constructor(server, { auth = { token: 'selftest-token' } } = {}) {
    this.messages = new Feed('message');
    this.socket = io(server.url(), { transports: ['websocket'], auth, reconnection: false });
    this.socket.on('res', (text) => this.messages.push(JSON.parse(text)));
    this.connected = new Promise((resolve) => this.socket.on('connect', resolve));
  }

  sendRaw(message) {
    this.socket.emit('req', JSON.stringify(message));
  }

  signUp(overrides = {}) {
    this.sendRaw({ EVENT: 'SIGNUP', data: { userId: 'user-1', lobbyId: 'l', gameId: 'g', entryFee: '10',
      accessToken: 'selftest-token', minPlayer: 2, noOfPlayer: 2, maximumSeat: 2, winningAmount: 18, isUseBot: false,
      moneyMode: 'RealMoney', totalRound: 0, userName: 'Asha', profilePic: '', isFTUE: false, latitude: '0',
      longitude: '0', projectType: 'tolvi', gameModeId: 'm', ...overrides } });
  }

  cut(list) {
    this.sendRaw({ data: { Cut_Fruits: list }, EVENT: 'CUT_FRUIT' });
  }

  miss(index) {
    this.sendRaw({ data: { Miss_fruits: [index] }, EVENT: 'MISS_FRUIT' });
  }

  message(EVENT, ms) {
    return this.messages.waitFor((m) => m.EVENT === EVENT, { ms, label: EVENT });
  }

  all(EVENT) {
    return this.messages.items.filter((m) => m.EVENT === EVENT);
  }

  close() {
    this.socket.close();
  }
}

function withCase(args, body) {
  return withServer(SCRIPT, args, body, (server, options) => new Client(server, options));
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

module.exports = { withCase, check };
