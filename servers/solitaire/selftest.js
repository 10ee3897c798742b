'use strict';
// The self-test of the scripted Solitaire server: the request reader and the deal, then the main
// road against a socket.io client that plays the client's side. `node solitaire/selftest.js`;
// exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { readRequest } = require('./lib/requests');
const { deal } = require('./lib/table');

const SCRIPT = path.join(__dirname, 'server.js');

function requests() {
  const good = readRequest('HEART_BEATS', ['{"data":{"PlayerAlive":true}}']);
  assert.deepStrictEqual(good.problems, []);
  const leave = readRequest('LEAVE_TABLE', ['{"EVENT":"LEAVE_TABLE","data":{"userId":"u","tableId":"t","seatIndex":0}}']);
  assert.deepStrictEqual(leave.problems, []);
  const bad = readRequest('LEAVE_TABLE', ['{"data":{"tableId":"t","userId":"u"},"EVENT":"LEAVE_TABLE"}', () => {}]);
  assert.ok(bad.problems.includes('an acknowledgement asked'));
  assert.ok(bad.problems.some((p) => p.startsWith('envelope keys')));
  assert.ok(bad.problems.some((p) => p.includes('another order')));
  assert.ok(bad.problems.includes('data.seatIndex: missing'));
  const typed = readRequest('SIGNUP', ['{"data":{"entryFee":1.5}}']);
  assert.ok(typed.problems.includes('data.entryFee: number where int belongs'));
}

function dealt() {
  const board = deal(7);
  assert.deepStrictEqual(board.tab.map((c) => c.length), [1, 2, 3, 4, 5, 6, 7]);
  assert.strictEqual(board.stock.length, 24);
  const names = new Set([...board.stock, ...board.tab.flat()].map((c) => c.name));
  assert.strictEqual(names.size, 52);
  assert.ok(names.has('Spade-1') && names.has('Club-13'));
  assert.ok(board.tab.every((column) => column.filter((c) => c.up).length === 1 && column[column.length - 1].up));
  assert.deepStrictEqual(deal(7), board, 'the same seed deals the same');
}

// A client that signs up, answers nothing but plays one move once the clock runs, and collects
// the messages it gets up to `until`.
function play(port, { until = 'SCORE_BOARD_DISPLAY', userId = 'u-1', move = true } = {}) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: { token: 't' }, reconnection: false });
    const got = [];
    const send = (name, data) => socket.emit(name, JSON.stringify({ data }));
    socket.on('connect', () => {
      send('SIGNUP', { acessToken: 't', userId, username: 'Asha' });
      send('HEART_BEATS', { PlayerAlive: true });
    });
    socket.onAny((name, arg) => {
      const m = JSON.parse(arg);
      assert.strictEqual(m.EVENT, name, 'the message names its own event');
      got.push(m);
      if (name === 'GAME_PLAYING_START_TIMER' && move) {
        send('PLAYING_CARD', {
          tableId: '', userId, multipleCardOpen: false, isMultiple: false, from: 'Column_1', to: 'Spade', selectedCard: 'Spade-1', previousCard: false,
        });
      }
      if (name === until) {
        socket.close();
        resolve(got);
      }
    });
    setTimeout(() => reject(new Error(`no ${until} in time`)), 20000);
  });
}

const CASES = {
  requests: async () => requests(),
  deal: async () => dealt(),
  'the main road from the sign-up to the score board': () => withServer(['--timer', 'match=300'], async (server) => {
    const got = await play(server.port);
    const names = got.map((m) => m.EVENT);
    assert.deepStrictEqual(names.filter((n) => n !== 'HEART_BEATS'), [
      'SIGNUP', 'JOIN_TABLE', 'WAITING_PLAYER_TIMER', 'JOIN_TABLE', 'COLLECT_BOOT_VALUE', 'GAME_START_COUNT_DOWN',
      'PROVIDED_CARDS', 'GAME_PLAYING_START_TIMER', 'PLAYING_CARD_VALIDATION', 'SCORE_EVENT', 'GAME_TIME_FINISHED',
      'TIME_BONUS_POPUP_START_TIMER', 'TIME_BONUS_POPUP_SOCKET_EVENT', 'SCORE_BOARD_DISPLAY',
    ]);
    assert.ok(names.includes('HEART_BEATS'), 'the heartbeat is answered');
    assert.strictEqual(got[0].en, 'SIGNUP');
    const cards = got.find((m) => m.EVENT === 'PROVIDED_CARDS').data;
    assert.strictEqual(cards.tab.length, 7);
    assert.strictEqual(cards.stock.length, 24);
    const validation = got.find((m) => m.EVENT === 'PLAYING_CARD_VALIDATION').data;
    assert.strictEqual(validation.validCard, true);
    assert.strictEqual(validation.Score, 5);
    assert.strictEqual(got[got.length - 1].data.scoreDetails.length, 2);
    assert.deepStrictEqual(server.jsonLines((l) => l.problems && l.event === 'request' && l.name !== 'SIGNUP'), []);
  }),
  'a sign-up during the match gets the snapshot': () => withServer(['--set', 'holdClock=true'], async (server) => {
    await play(server.port, { until: 'GAME_PLAYING_START_TIMER', move: false });
    const again = await play(server.port, { until: 'USER_GAME_REJOINED', move: false });
    const snapshot = again[again.length - 1].data.rejoinData;
    assert.strictEqual(snapshot.tableState, 'ROUND_STARTED');
    assert.strictEqual(snapshot.tab.length, 7);
    assert.strictEqual(snapshot.playersDetail.length, 2);
  }),
};

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

harness.runSuites([CASES], process.argv[2]);
