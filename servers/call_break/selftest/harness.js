'use strict';
// The self-test's tools: the shared server process and feeds (common/selftest_harness.js), and a
// Socket.IO client that decodes the Call Break server's messages whichever form they come in.

const path = require('path');
const { io } = require('socket.io-client');
const common = require('../../common/selftest_harness');

const { Feed, WAIT_MS } = common;
const SERVER = path.join(__dirname, '..', 'server.js');

// Every server step takes 1 ms; the client's own turns stay long unless a case shortens them.
const QUICK = ['--pace', 'fast', '--timer',
  'joinGap=1,roundTimer=1,bootGap=1,dealGap=1,botBid=1,bidGap=1,botThrow=1,throwGap=1,trickGap=1,collectGap=1,roundEndGap=1,nextRound=1,newGame=1'];

function decode(argument) {
  return typeof argument === 'string' ? JSON.parse(argument) : argument;
}

class Client {
  // Reconnects quickly by itself, like the game client after a dropped transport.
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), {
      transports: ['websocket'],
      auth: { token },
      reconnectionDelay: 20,
      reconnectionDelayMax: 40,
      randomizationFactor: 0,
    });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    this.socket.on('connect_error', (error) => this.events.push({ name: 'connect_error', message: error.message, data: error.data }));
    // Anything the envelope does not hold (the hostile table) is kept raw, its message undefined.
    this.socket.onAny((event, ...args) => {
      const argument = args[0];
      const data = argument !== null && typeof argument === 'object' ? argument.data : undefined;
      let message;
      try {
        message = decode(data);
      } catch {
        message = undefined;
      }
      this.messages.push({ event, form: typeof data, message, args });
    });
  }

  // Sends a request the way the game client does and resolves with the decoded acknowledgement,
  // or null when none comes within `ms`. `onAnswer` sees the answer before any later message.
  request(name, data, ms = WAIT_MS, onAnswer = () => {}) {
    return new Promise((resolve) => {
      const timer = setTimeout(() => resolve(null), ms);
      this.socket.emit(name, JSON.stringify({ data }), (answer) => {
        clearTimeout(timer);
        const result = { form: typeof answer, answer: decode(answer) };
        onAnswer(result.answer);
        resolve(result);
      });
    });
  }

  waitMessage(match, options) {
    return this.messages.waitFor((m) => match(m.message, m), options).then((m) => m.message);
  }

  mark() {
    return this.messages.items.length;
  }

  // The index just after `message`, to wait for what follows it.
  after(message) {
    return this.messages.items.findIndex((m) => m.message === message) + 1;
  }

  received(from = 0) {
    return this.messages.items.slice(from).map((m) => m.message);
  }

  close() {
    this.socket.close();
  }
}

// The sign-up record in the client's field order and JSON types.
function signUp(overrides = {}) {
  return {
    isAlredyPlaying: false,
    acessToken: 'self-test-token',
    minPlayer: '4',
    noOfPlayer: '4',
    lobbyId: 'lobby-1',
    isUseBot: true,
    entryFee: '10',
    moneyMode: 'cash',
    totalRound: 2,
    winningAmount: '36',
    userName: 'Tester',
    userId: 'user-1',
    profilePic: '',
    gameId: 'callbreak',
    isFTUE: false,
    fromBack: false,
    deviceId: 'device-1',
    isPlay: false,
    latitude: '0',
    longitude: '0',
    gameModeId: 'classic',
    ...overrides,
  };
}

function withServer(args, body) {
  return common.withServer(SERVER, args, body, (server, options) => new Client(server, options));
}

module.exports = { QUICK, Client, signUp, withServer };
