'use strict';
// A client of the scripted Yahtzee server for its self-test, over long polling as the game
// speaks it: every "res" text (quote-wrapped or not) decoded into a feed, requests sent on "req"
// as {"EVENT", "data"} texts.

const path = require('path');
const { io } = require('socket.io-client');
const { Feed, withServer } = require('../../common/selftest_harness');

const SCRIPT = path.join(__dirname, '..', 'server.js');

class Client {
  constructor(server, { auth = { token: 'selftest-token' } } = {}) {
    this.messages = new Feed('message');
    this.raw = [];
    this.socket = io(server.url(), { transports: ['polling'], auth, reconnection: false });
    this.socket.on('res', (text) => {
      this.raw.push(text);
      const trimmed = text.replace(/^"+|"+$/g, '');
      this.messages.push(JSON.parse(trimmed));
    });
    this.connected = new Promise((resolve) => this.socket.on('connect', resolve));
  }

  send(EVENT, data) {
    this.socket.emit('req', JSON.stringify({ EVENT, data }));
  }

  signUp(overrides = {}) {
    this.send('SIGNUP', { accessToken: 'selftest-token', userId: 'user-1', lobbyId: 'l', gameId: 'g', minPlayer: '2',
      noOfPlayer: '2', isUseBot: true, entryFee: '10', moneyMode: 'cash', totalRound: 13, userName: 'Asha', profilePic: '',
      isFTUE: false, latitude: '0', longitude: '0', projectType: 'tolvi', gameModeId: 'm', isPlay: false, winAmount: '18',
      maximumSeat: 2, ...overrides });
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
