'use strict';
// A client of the scripted Bingo server for its self-test: every message event decoded from its
// JSON text argument into a feed, requests sent as {"en", "data"} texts.

const path = require('path');
const { io } = require('socket.io-client');
const { Feed, withServer } = require('../../common/selftest_harness');

const SCRIPT = path.join(__dirname, '..', 'server.js');
const NAMES = ['SIGNUP', 'JOIN_TABLE', 'NEW_USER', 'SEND_BALL', 'SELECT_BALL', 'HEART_BEAT', 'WINNER_DECLARE', 'BINGO',
  'SHOW_POPUP', 'LEAVE_TABLE', 'GAME_START', 'ALERT', 'USERS_SCORE', 'SCORE_BOARD', 'TIME_OVER', 'REJOIN', 'FREE_DAUB',
  'SELECT_FREE_DAUB', 'GOLDEN_BALL', 'GOLDEN_BALL_FROM_FOUR', 'SELECT_GOLDEN_BALL', 'DOUBLE_SCORE', 'SELECT_DOUBLE_SCORE', 'EXTRA_TIME'];

class Client {
  constructor(server, { auth = { token: 'selftest-token' } } = {}) {
    this.messages = new Feed('message');
    this.socket = io(server.url(), { transports: ['websocket'], auth, reconnection: false });
    for (const name of NAMES) {
      this.socket.on(name, (text) => this.messages.push({ event: name, ...JSON.parse(text) }));
    }
    this.connected = new Promise((resolve) => this.socket.on('connect', resolve));
  }

  send(en, data) {
    this.socket.emit(en, JSON.stringify({ en, data }));
  }

  signUp(overrides = {}) {
    this.send('SIGNUP', {
      userId: 'user-1', projectType: 'TOLVI1', userName: 'Asha', mobileNumber: 9000000001, chips: 1000, isOpenFirstTime: false,
      profilePic: '', acessToken: 'selftest-token', entryFee: 10, minPlayer: 2, noOfPlayer: 2, winningAmount: 18, gameId: 'g',
      lobbyId: 'l', isFTUE: false, latitude: 0, longitude: 0, gameModeName: '', gameModeId: 'm', ...overrides,
    });
  }

  message(en, ms) {
    return this.messages.waitFor((m) => m.en === en && m.event === en, { ms, label: en });
  }

  // The next message of a name after `send` ran (one already in the feed does not count).
  next(en, send) {
    const from = this.messages.items.length;
    send();
    return this.messages.waitFor((m) => m.en === en, { from, label: en });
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
