'use strict';
// The self-test's tools: the shared server process and feeds (common/selftest_harness.js), and a
// Socket.IO client that sends and reads the Blackjack server's messages as the game client does.

const path = require('path');
const { io } = require('socket.io-client');
const common = require('../../common/selftest_harness');

const { Feed } = common;
const SERVER = path.join(__dirname, '..', 'server.js');

// Every server step takes 1 ms; the client's own card choice and turns stay long unless a case
// shortens them.
const QUICK = ['--pace', 'fast', '--timer',
  'joinGap=1,startGap=1,roundTimer=20,lockIn=5,bootGap=1,dealCard=1,botChoose=1,revealGap=1,turnGap=1,botThink=1,actedGap=1,resultGap=1,walletGap=1'];

class Client {
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), {
      transports: ['websocket'], auth: { token }, reconnectionDelay: 20, reconnectionDelayMax: 40, randomizationFactor: 0,
    });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    this.socket.onAny((event, ...args) => {
      let message;
      try {
        message = typeof args[0] === 'string' ? JSON.parse(args[0]) : undefined;
      } catch {
        message = undefined;
      }
      this.messages.push({ event, message, args });
    });
  }

  send(name, data) {
    this.socket.emit(name, JSON.stringify({ data }));
  }

  waitMessage(match, options) {
    return this.messages.waitFor((m) => m.message !== undefined && match(m.message, m), options).then((m) => m.message);
  }

  waitEvent(name, options) {
    return this.waitMessage((m) => m.eventName === name, { label: name, ...options });
  }

  mark() {
    return this.messages.items.length;
  }

  // The index just after `message`, to wait for what follows it.
  after(message) {
    return this.messages.items.findIndex((m) => m.message === message) + 1;
  }

  received(from = 0) {
    return this.messages.items.slice(from).map((m) => m.message).filter((m) => m !== undefined);
  }

  close() {
    this.socket.close();
  }
}

// The sign-up record in the client's field order and JSON types.
function signUp(overrides = {}) {
  return {
    userId: 'user-1', deviceId: '', playerName: 'Tester', profilePic: '', maxPlayer: 4, bootValue: 10, maxAmount: 10,
    minAmount: 10, lobbyId: 'lobby-1', accessToken: 'self-test-token', gameId: 'blackjack', isFTUE: false,
    isAlredyPlaying: false, isAnyRunningGame: false, longitude: '77.5946', latitude: '12.9716', projectType: 'tolvi',
    gameModeId: 'classic', winningAmount: 36, moneyMode: 'RealMoney', ...overrides,
  };
}

function withServer(args, body) {
  return common.withServer(SERVER, args, body, (server, options) => new Client(server, options));
}

module.exports = { QUICK, Client, signUp, withServer };
