'use strict';
// The self-test of the single-device table's scripted server: the request checks, then a client
// that signs up and pings as the game does, in each fault mode. `node teen_patti_offline/selftest.js`.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { inspect, SHAPES } = require('./lib/checks');

const SCRIPT = path.join(__dirname, 'server.js');

function signUpData(changes = {}) {
  const data = {};
  for (const [key, type] of SHAPES.SIGN_UP) data[key] = type === 'string' ? '' : type === 'number' ? 0 : false;
  Object.assign(data, { accessToken: 'tok', lobbyId: 'lobby-1', entryFee: '250', latitude: '12.5', longitude: '-3', balance: 5000, bootAmount: 250, userId: 'u-1' }, changes);
  return data;
}

function checks() {
  const ack = () => {};
  assert.deepStrictEqual(inspect('SIGN_UP', [JSON.stringify({ en: '', data: signUpData() }), ack]).problems, []);
  const noAck = inspect('SIGN_UP', [JSON.stringify({ en: '', data: signUpData() })]);
  assert.ok(noAck.problems.includes('no acknowledgement asked'));
  const badTypes = inspect('SIGN_UP', [JSON.stringify({ en: '', data: signUpData({ entryFee: 250, latitude: 'north' }) }), ack]);
  assert.ok(badTypes.problems.includes('entryFee is number, expected string'));
  assert.ok(badTypes.problems.some((p) => p.startsWith('latitude "north"')));
  const beat = inspect('HEART_BEAT', [JSON.stringify({ en: 'HEART_BEAT', data: { heartBeat: '<<===== HEART_BEAT Count 3' } })]);
  assert.deepStrictEqual(beat.problems, []);
  assert.ok(inspect('HEART_BEAT', ['{}']).problems.length > 0);
}

// A client as the game: auth {token, userId}, the sign-up with an acknowledgement, one ping.
function client(port, { auth = { token: 'tok', userId: 'lobby-1' } } = {}) {
  const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth, reconnection: false });
  const got = [];
  socket.onAny((name, arg) => got.push({ name, arg }));
  return { socket, got, close: () => socket.close() };
}

function signUp(c) {
  return new Promise((resolve) => {
    c.socket.emit('SIGN_UP', JSON.stringify({ en: '', data: signUpData() }), (answer) => resolve(JSON.parse(answer)));
  });
}

function ping(c, n) {
  c.socket.emit('HEART_BEAT', JSON.stringify({ en: 'HEART_BEAT', data: { heartBeat: `<<===== HEART_BEAT Count ${n}` } }));
}

function connected(c) {
  return new Promise((resolve, reject) => {
    c.socket.on('connect', resolve);
    c.socket.on('connect_error', reject);
  });
}

const wait = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
// Until `check` holds, a few milliseconds at a time, within the harness's wait.
async function until(check) {
  const deadline = Date.now() + harness.WAIT_MS;
  while (!check()) {
    if (Date.now() > deadline) throw new Error('timed out');
    await wait(5);
  }
}

const CASES = {
  checks: async () => checks(),
  'a sign-up is answered by its acknowledgement and a ping by HEART_BEAT': () => withServer([], async (server) => {
    const c = client(server.port);
    try {
      await connected(c);
      const answer = await signUp(c);
      assert.strictEqual(answer.en, 'SIGN_UP');
      assert.deepStrictEqual(Object.keys(answer), ['en', 'data', 'userId', 'tableId']);
      assert.deepStrictEqual(answer.data.gameTableInfoData, []);
      assert.strictEqual(answer.data.reconnect, false);
      assert.strictEqual(answer.userId, 'u-1');
      ping(c, 1);
      await server.waitLine((l) => l.event === 'sent' && l.name === 'HEART_BEAT');
      const connection = server.jsonLines((l) => l.event === 'connection')[0];
      assert.strictEqual(connection.lobbyId, 'lobby-1');
      assert.strictEqual(connection.problems, undefined);
      assert.deepStrictEqual(server.jsonLines((l) => l.problems && l.event === 'request'), []);
      assert.ok(!server.lines.items.some((l) => l.text.includes('"tok"')), 'the token is never printed');
    } finally {
      c.close();
    }
  }),
  'a handshake without the lobby id is noted': () => withServer([], async (server) => {
    const c = client(server.port, { auth: { token: 'tok' } });
    try {
      await connected(c);
      const line = await server.waitLine((l) => l.event === 'connection');
      assert.ok(line.problems.includes('no lobby id'));
    } finally {
      c.close();
    }
  }),
  'silent heartbeat, unanswered sign-up, refused connect': () => withServer(['--heartbeat', 'silent', '--signup', 'never'], async (server) => {
    const c = client(server.port);
    try {
      await connected(c);
      let answered = false;
      signUp(c).then(() => { answered = true; });
      ping(c, 1);
      await server.waitLine((l) => l.event === 'signup' && l.action === 'unanswered');
      await server.waitLine((l) => l.event === 'request' && l.name === 'HEART_BEAT');
      await wait(200);
      assert.strictEqual(answered, false);
      assert.ok(!c.got.some((m) => m.name === 'HEART_BEAT'));
      await server.command({ cmd: 'reject', count: 1 });
      const refused = client(server.port);
      await assert.rejects(connected(refused));
      refused.close();
    } finally {
      c.close();
    }
  }),
  'hostile messages and a drop reach the client': () => withServer([], async (server) => {
    const c = client(server.port);
    try {
      await connected(c);
      const answer = await server.command({ cmd: 'hostile' });
      assert.ok(answer.ok, JSON.stringify(answer));
      await until(() => c.got.some((m) => m.name === 'WINNER'));
      const dropped = new Promise((resolve) => c.socket.on('disconnect', resolve));
      await server.command({ cmd: 'drop' });
      assert.strictEqual(await dropped, 'transport close');
    } finally {
      c.close();
    }
  }),
  'the demo answers too': () => withServer(['--demo'], async (server) => {
    const c = client(server.port);
    try {
      await connected(c);
      assert.strictEqual((await signUp(c)).en, 'SIGN_UP');
    } finally {
      c.close();
    }
  }),
};

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

harness.runSuites([CASES], process.argv[2]);
