'use strict';
// The self-test's tools: the shared server process and feeds (common/selftest_harness.js), and a
// Socket.IO client that speaks Ludo's wire: one event per name, requests as JSON text with an
// acknowledgement, messages as the text {"data": inner}.

const path = require('path');
const { io } = require('socket.io-client');
const common = require('../../common/selftest_harness');
const { SHAPES } = require('../lib/requests');

const { Feed } = common;
const SERVER = path.join(__dirname, '..', 'server.js');
const NAMES = ['CONNECTION_SUCCESS', 'MAIN_GAME_TIMER_START', 'GAME_TIMER_START', 'USER_TURN_START', 'DICE_ANIMATION_STARTED',
  'MOVE_TOKEN', 'LEAVE_TABLE', 'USER_EXTRA_TIME_START', 'EXTRA_TIMER_STOPPED', 'ALERT_POPUP', 'HEART_BEAT', 'HEART_BEAT_CLIENT',
  'TURN_MISSED', 'JOIN_TABLE', 'FLASH_TURN', 'SCORE_BREAKDOWN', 'TIE_BREAKER', 'BATTLE_FINISH', 'SCORE_CHECK', 'FRAUD_DATA',
  'SHOW_POPUP', 'EMOJI'];

// Every server step takes a millisecond; the client's turn keeps a long timer the test releases.
const QUICK = ['--pace', 'fast', '--timer', 'joinGap=1,lockGap=1,gameTimer=1,botMove=1,moveGap=1,resultGap=1'];

const METRICS = { uuid: '', ctst: '', srct: '', srpt: '', crst: '', userId: '', apkVersion: 0, tableId: '' };

class Client {
  constructor(server, { token = 'self-test-token' } = {}) {
    this.messages = new Feed('message');
    this.events = new Feed('socket event');
    this.socket = io(server.url(), { transports: ['websocket'], auth: { token }, reconnection: false });
    this.socket.on('connect', () => this.events.push({ name: 'connect' }));
    this.socket.on('disconnect', (reason) => this.events.push({ name: 'disconnect', reason }));
    for (const name of NAMES) {
      this.socket.on(name, (argument) => {
        let message;
        try {
          message = JSON.parse(argument).data;
        } catch {
          message = undefined;
        }
        this.messages.push({ event: name, message, argument });
      });
    }
  }

  // A request; resolves to its parsed acknowledgement.
  request(name, body) {
    return new Promise((resolve) => this.socket.emit(name, JSON.stringify(body), (answer) => resolve(JSON.parse(answer))));
  }

  waitEn(en, options) {
    return this.messages.waitFor((m) => m.message && m.message.en === en, { label: en, ...options }).then((m) => m.message);
  }

  close() {
    this.socket.close();
  }
}

function signUp(overrides = {}) {
  return {
    data: {
      acessToken: 'self-test-token', minPlayer: 2, maxPlayer: 2, lobbyId: 'lobby-1', gameId: 'ludo', userId: 'user-1', username: 'Tester',
      userProfile: '', entryFee: '10', winningAmount: '18.5', isUseBot: true, isFTUE: false, deviceId: 'device-1', gameType: 'CLASSIC',
      projectType: 'tolvi', gameModeId: 'm1', gameModeName: 'CLASSIC', tokenColor: 'red', ...overrides,
    },
  };
}

function withServer(args, body) {
  return common.withServer(SERVER, args, body, (server, options) => new Client(server, options));
}

module.exports = { QUICK, METRICS, Client, signUp, withServer, SHAPES };
