'use strict';
// A client of the scripted Swapfire server for its self-test: every message event decoded from
// its JSON text argument into a feed, acknowledgements decoded the same way, requests sent as
// {"data"} texts.

const path = require('path');
const { io } = require('socket.io-client');
const { Feed, withServer } = require('../../common/selftest_harness');
const { EVENTS } = require('../lib/game_server');

const SCRIPT = path.join(__dirname, '..', 'server.js');

class Client {
  constructor(server, { auth = { token: 'selftest-token' } } = {}) {
    this.messages = new Feed('message');
    this.socket = io(server.url(), { transports: ['websocket'], auth, reconnection: false });
    for (const name of EVENTS) {
      this.socket.on(name, (text) => this.messages.push(text === undefined ? { event: name, bare: true } : { event: name, ...JSON.parse(text) }));
    }
    this.connected = new Promise((resolve) => this.socket.on('connect', resolve));
  }

  // The acknowledgement's message.
  ask(name, data) {
    return new Promise((resolve) => this.socket.emit(name, JSON.stringify({ data }), (answer) => resolve(JSON.parse(answer))));
  }

  send(name, data) {
    this.socket.emit(name, JSON.stringify({ data }));
  }

  // A tool request as the client writes it (RESHUFFLE and HAMMER begin with "en": "").
  tool(name, data) {
    const body = name === 'RESHUFFLE' || name === 'HAMMER' ? { en: '', data } : { data };
    this.socket.emit(name, JSON.stringify(body));
  }

  signUp(overrides = {}) {
    return this.ask('SIGNUP', {
      accessToken: 'selftest-token', minPlayer: 2, noOfPlayer: 2, isUseBot: false, entryFee: 5, moneyMode: 'RealMoney',
      totalRound: 5, gameBoard: 7, movePerRound: 2, userId: 'user-1', userName: 'Asha', profilePic: '', lobbyId: 'l',
      gameId: 'g', isFTUE: false, gameModeId: 'm', latitude: '14.45', longitude: '14.45', winningAmount: '9', deviceId: 'd',
      rake: '10', boosterType: 'ROCKET', projectType: '', ...overrides,
    });
  }

  message(en, ms) {
    return this.messages.waitFor((m) => m.en === en && m.event === en, { ms, label: en });
  }

  all(en) {
    return this.messages.items.filter((m) => m.en === en);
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
