'use strict';
// The self-test's tools: the shared server process and feeds (common/selftest_harness.js), and a
// Socket.IO client that speaks the game's single channel: requests on "req", messages on "res".

const path = require('path');
const { io } = require('socket.io-client');
const common = require('../../common/selftest_harness');

const { Feed } = common;
const SERVER = path.join(__dirname, '..', 'server.js');

// Every server step takes a millisecond; the client's own turns play themselves quickly.
const QUICK = ['--pace', 'fast', '--set', 'autoPlay=true', '--timer',
  'joinGap=1,lockGap=1,gameStart=1,botMove=1,stepTime=1,moveGap=1,passGap=1,resultGap=1,newGame=1,turn=5,extraTime=5'];

class Client {
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), { transports: ['websocket'], auth: { token }, reconnectionDelay: 20, reconnectionDelayMax: 40, randomizationFactor: 0 });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    this.socket.on('res', (argument) => {
      let message;
      try {
        message = JSON.parse(typeof argument === 'string' ? argument.replace(/^"+|"+$/g, '') : 'null');
      } catch {
        message = undefined;
      }
      this.messages.push({ message, argument });
    });
  }

  request(en, data) {
    this.socket.emit('req', JSON.stringify({ en, data }));
  }

  waitMessage(match, options) {
    return this.messages.waitFor((m) => m.message && match(m.message, m), options).then((m) => m.message);
  }

  waitEn(en, options) {
    return this.waitMessage((m) => m.en === en, { label: en, ...options });
  }

  mark() {
    return this.messages.items.length;
  }

  received(from = 0) {
    return this.messages.items.slice(from).map((m) => m.message);
  }

  close() {
    this.socket.close();
  }
}

// The host sign-up in the client's member order and JSON types.
function signUp(overrides = {}) {
  return {
    acessToken: 'self-test-token', userId: 'user-1', userName: 'Tester', profilePic: '', entryFee: 10, minPlayer: 2,
    noOfPlayer: 4, winningAmount: '36.5', gameId: 'snakes', lobbyId: 'lobby-1', isFTUE: false, gameModeId: 'm1', isBot: false,
    mode: true, latitude: '12.9716', longitude: '77.5946', token: '1', ...overrides,
  };
}

function withServer(args, body) {
  return common.withServer(SERVER, args, body, (server, options) => new Client(server, options));
}

module.exports = { QUICK, Client, signUp, withServer };
