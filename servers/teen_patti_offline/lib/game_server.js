'use strict';
// The scripted server of the single-device table: one client at a time (the newest connection).
// It checks the handshake (token and lobby id) and every request's shape, answers the sign-up by
// its acknowledgement and each heartbeat by a HEART_BEAT message, in the fault modes a test sets
// (common/faults.js), and pushes the hostile table on command.

const output = require('../../common/output');
const { Faults } = require('../../common/faults');
const { Link, framing } = require('../../common/link');
const { hostileMessages } = require('../../common/hostile');
const { inspect } = require('./checks');

const REQUESTS = ['SIGN_UP', 'HEART_BEAT'];

class GameServer {
  constructor({ timers, settings }) {
    this.lengths = timers;
    this.settings = settings;
    this.faults = new Faults();
    this.link = new Link(framing());
    this.hostile = [
      ...hostileMessages({ event: 'SIGN_UP', knownName: 'SIGN_UP' }),
      { name: 'winner', event: 'WINNER', args: [JSON.stringify({ en: 'WINNER', data: { winner: 'Rahul', amount: 1e9 } })] },
      { name: 'heartbeat of the wrong type', event: 'HEART_BEAT', args: [JSON.stringify({ en: 'HEART_BEAT', data: 7 })] },
      { name: 'sign-up of the wrong types', event: 'SIGN_UP',
        args: [JSON.stringify({ en: 'SIGN_UP', data: { signupResponse: 'x', gameTableInfoData: {}, reconnect: 'no' }, userId: 3 })] },
    ];
    this.signUps = 0;
    this.heartbeats = 0;
    this.tables = 0;
  }

  attach(io) {
    io.use((socket, next) => this.faults.admit(socket, next));
    io.on('connection', (socket) => this.connect(socket));
  }

  handshakeProblems(auth) {
    const problems = [];
    const keys = auth && typeof auth === 'object' ? Object.keys(auth) : [];
    if (JSON.stringify(keys) !== '["token","userId"]') problems.push(`auth keys ${JSON.stringify(keys)} (token, userId)`);
    const { token, lobbyId } = this.settings;
    if (!auth || typeof auth.token !== 'string' || auth.token === '') problems.push('no token');
    else if (token && auth.token !== token) problems.push('another token');
    if (!auth || typeof auth.userId !== 'string' || auth.userId === '') problems.push('no lobby id');
    else if (lobbyId && auth.userId !== lobbyId) problems.push(`lobby id ${auth.userId}`);
    return problems;
  }

  connect(socket) {
    const auth = socket.handshake.auth;
    const problems = this.handshakeProblems(auth);
    // The token is checked, never printed.
    output.line({ event: 'connection', id: socket.id, transport: socket.conn.transport.name,
      lobbyId: auth && typeof auth.userId === 'string' ? auth.userId : null, tokenSent: Boolean(auth && auth.token),
      ...(problems.length ? { problems } : {}) });
    this.link.attach(socket);
    socket.on('disconnect', (reason) => {
      output.line({ event: 'disconnect', id: socket.id, reason });
      this.link.detach(socket);
    });
    for (const name of REQUESTS) {
      socket.on(name, (...args) => {
        if (this.link.socket !== socket) return;
        const request = inspect(name, args);
        this.request(name, request);
      });
    }
    socket.onAny((event) => {
      if (!REQUESTS.includes(event)) output.line({ event: 'unknown', name: event });
    });
  }

  request(name, { data, ack, problems }) {
    if (name === 'HEART_BEAT') {
      this.heartbeats += 1;
      output.line({ event: 'request', name, count: this.heartbeats, ...(problems.length ? { problems, data } : {}) });
      this.faults.heartbeat(() => this.link.send({ en: 'HEART_BEAT', data: { heartBeat: 'pong' } }));
      return;
    }
    this.signUps += 1;
    const shown = data ? { ...data, accessToken: data.accessToken ? '<sent>' : '' } : data;
    output.line({ event: 'request', name, ack: ack !== null, data: shown, ...(problems.length ? { problems } : {}) });
    const mode = this.faults.takeSignUp();
    if (mode.mode === 'never') {
      output.line({ event: 'signup', action: 'unanswered' });
      return;
    }
    const answer = () => this.link.answer(ack, 'SIGN_UP', this.signUpAnswer(data || {}));
    if (mode.mode === 'delay') setTimeout(answer, mode.ms);
    else answer();
  }

  signUpAnswer(data) {
    this.tables += 1;
    const tableId = `table-otp-${String(this.tables).padStart(4, '0')}`;
    const userId = typeof data.userId === 'string' && data.userId ? data.userId : 'guest';
    const socketid = this.link.socket ? this.link.socket.id : '';
    return {
      en: 'SIGN_UP',
      data: {
        signupResponse: {
          _id: userId, un: data.userName || '', pp: data.profilePic || '', socketid, tableId,
          gameId: data.gameId || '', lobbyId: data.lobbyId || '', chips: this.settings.chips, isPlay: false, isRobot: false,
          entryFee: Number(data.entryFee) || 0, maximumSeat: Number(data.maximumSeat) || 0, maxTableCreateLimit: 1,
          gamePoolType: 0, dealType: 0, rummyType: data.rummyType || '',
        },
        gameTableInfoData: [],
        reconnect: false,
      },
      userId,
      tableId,
    };
  }
}

module.exports = { GameServer, REQUESTS };
