'use strict';
// The self-test of the scripted Poker server: the request reader, then the road of a hand against
// a socket.io client that plays the client's side. `node poker/selftest.js`; exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { readRequest, SIGNUP_HEAD, SIGNUP_TAIL } = require('./lib/requests');
const records = require('./lib/records');

const SCRIPT = path.join(__dirname, 'server.js');

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

const SAMPLE = {
  acessToken: 'tok', isUseBot: true, lobbyId: 'lobby', gameId: 'game', minPlayer: '2', profilePicture: '',
  noOfPlayer: '6', userName: 'Asha', userId: 'user-asha', isFTUE: false, fromBack: false, inPlay: true,
  enterAmount: 20.5, stakesAmount: 1, maxEntryFee: 50, projectType: 'TOLVI1', gameModeId: 'm', latitude: 0,
  longitude: 0, variant: 'Normal', balance: 100, mode: 'omaha',
};

// The host sign-up's text as the client writes it; `aif` adds the second "variant".
function signUpText({ aif = false, mode = 'omaha', limitType = 'potLimit', edit = (t) => t } = {}) {
  const head = JSON.stringify({ ...SAMPLE, mode }).slice(0, -1);
  const tail = `${aif ? ',"variant":"AIF"' : ''},"limitType":"${limitType}","deviceId":"dev"}`;
  return edit(`{"data":${head}${tail}}`);
}

function requests() {
  const ack = () => {};
  assert.deepStrictEqual(readRequest('SIGNUP', [signUpText(), ack]).problems, []);
  const aif = readRequest('SIGNUP', [signUpText({ aif: true }), ack]);
  assert.deepStrictEqual(aif.problems, []);
  assert.strictEqual(aif.members.filter(([k]) => k === 'variant').length, 2);
  const numbers = readRequest('SIGNUP', [signUpText({ edit: (t) => t.replace('"minPlayer":"2"', '"minPlayer":2') }), ack]);
  assert.deepStrictEqual(numbers.problems, ['minPlayer: int where string belongs']);
  const order = readRequest('SIGNUP', [signUpText({ edit: (t) => t.replace('"isUseBot":true,"lobbyId":"lobby"', '"lobbyId":"lobby","isUseBot":true') }), ack]);
  assert.ok(order.problems.some((p) => p.includes('where isUseBot belongs')));
  assert.strictEqual(SIGNUP_HEAD.length + SIGNUP_TAIL.length, 24);
  const call = readRequest('CALL', ['{"data":{"amount":12.5}}']);
  assert.deepStrictEqual(call.problems, ['no acknowledgement asked']);
  assert.deepStrictEqual(readRequest('CHECK', ['{"data":{}}', ack]).problems, []);
  assert.ok(readRequest('FOLD', ['{"en":"FOLD"}', ack]).problems.length > 0);
  assert.strictEqual(records.CARDS.length, 52);
  assert.strictEqual(new Set(records.CARDS).size, 52);
}

// A client that signs up and keeps every message ({en, data} of the envelope) and acknowledgement.
function client(port, { text = signUpText(), token = 'tok' } = {}) {
  const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: { token }, reconnection: false });
  const messages = new harness.Feed('message');
  socket.onAny((name, arg) => {
    const body = JSON.parse(String(arg).replace(/^"+|"+$/g, ''));
    messages.push({ event: name, en: body.data.en, data: body.data });
  });
  const signUp = () => new Promise((resolve) => socket.emit('SIGNUP', text, (answer) => resolve(JSON.parse(answer))));
  return { socket, messages, signUp, close: () => socket.close() };
}

const ROAD = ['ROUND_TIMER_STARTED', 'LOCK_IN_PERIOD', 'ACTIVE_PLAYER_LIST', 'CHOOSE_DEALER', 'COLLECT_BOOT_VALUE',
  'SHOW_MY_CARDS', 'USER_TURN_STARTED'];

const CASES = {
  requests: async () => requests(),
  'the road of a hand, four-card Omaha': () => withServer(['--set', 'players=4'], async (server) => {
    const c = client(server.port);
    try {
      const ack = await c.signUp();
      assert.strictEqual(ack.data.success, true);
      assert.strictEqual(ack.data.SIGNUP.userId, 'user-asha');
      const table = ack.data.GAME_TABLE_INFO;
      assert.strictEqual(table.isRejoin, false);
      assert.strictEqual(table.maxPlayers, 6);
      assert.strictEqual(table.seats.length, 2);
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED', { label: 'the first turn' });
      const names = c.messages.items.map((m) => m.en);
      assert.deepStrictEqual(names.slice(0, 2), ['JOIN_TABLE', 'JOIN_TABLE']);
      assert.deepStrictEqual(names.slice(2), ROAD);
      const cards = c.messages.items.find((m) => m.en === 'SHOW_MY_CARDS').data.data.cards;
      assert.strictEqual(cards.length, 4);
      assert.strictEqual(c.messages.items[2].data.data.timer, '1');
      const sign = server.jsonLines((l) => l.event === 'request' && l.name === 'SIGNUP')[0];
      assert.strictEqual(sign.problems, undefined);
    } finally {
      c.close();
    }
  }),
  'Hold\'em deals two cards, quoted texts': () => withServer(['--set', 'quoteTexts=true,players=2'], async (server) => {
    const c = client(server.port, { text: signUpText({ mode: 'texas', limitType: 'noLimit' }) });
    try {
      await c.signUp();
      const cards = await c.messages.waitFor((m) => m.en === 'SHOW_MY_CARDS');
      assert.strictEqual(cards.data.data.cards.length, 2);
    } finally {
      c.close();
    }
  }),
  'the client leaves': () => withServer(['--set', 'holdRound=true'], async (server) => {
    const c = client(server.port);
    try {
      await c.signUp();
      await c.messages.waitFor((m) => m.en === 'ROUND_TIMER_STARTED');
      c.socket.emit('LEAVE_TABLE', '{"data":{"tableId":"t"}}', () => {});
      const leave = await c.messages.waitFor((m) => m.en === 'LEAVE_TABLE');
      assert.deepStrictEqual(leave.data.data, { seatIndex: 2, playerLeave: true, isAppKill: true, msg: 'LEFT' });
    } finally {
      c.close();
    }
  }),
  'refusals and unanswered sign-ups': () => withServer([], async (server) => {
    await server.command({ cmd: 'signup', mode: 'refuse', code: 500, count: 1 });
    const c = client(server.port);
    try {
      const refused = await c.signUp();
      assert.strictEqual(refused.data.success, false);
      assert.strictEqual(refused.data.error.errorCode, 500);
      await server.command({ cmd: 'set', signupAck: 'nodata' });
      assert.deepStrictEqual(await c.signUp(), { success: true });
      await server.command({ cmd: 'set', signupAck: 'empty' });
      assert.deepStrictEqual(await c.signUp(), { data: {} });
      assert.strictEqual((await server.command({ cmd: 'state' })).signUps, 3);
    } finally {
      c.close();
    }
  }),
  'heartbeats are answered': () => withServer([], async (server) => {
    const c = client(server.port);
    try {
      const answer = await new Promise((resolve) => c.socket.emit('HEART_BEAT', '{"data":{}}', resolve));
      assert.deepStrictEqual(JSON.parse(answer), { data: {} });
    } finally {
      c.close();
    }
  }),
};

harness.runSuites([CASES], process.argv[2]);
