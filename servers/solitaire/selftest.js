'use strict';
// The self-test of the scripted Solitaire server: the request reader and the deal, then the main
// road against a socket.io client that plays the client's side. `node solitaire/selftest.js`;
// exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { readRequest } = require('./lib/requests');
const { deal, nearlyDone } = require('./lib/table');
const { Klondike } = require('./lib/klondike');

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

function hostileBoardCases() {
  const all = require('./lib/hostile_board').cases(null);
  assert.ok(Object.keys(all).length >= 8);
  assert.strictEqual(all['eight columns'][0].data.tab.length, 8);
  for (const list of Object.values(all)) for (const m of list) assert.strictEqual(typeof m.EVENT, 'string');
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

const up = (name) => ({ name, up: true });
const down = (name) => ({ name, up: false });
const empty = () => ({ Spade: [], Heart: [], Diamond: [], Club: [] });

function rules() {
  // An ace onto its own foundation only, turning the card it lay on; a king onto an empty column only.
  const k = new Klondike({ stock: [down('Club-9')], waste: [up('Heart-13')], foundations: empty(),
    tab: [[down('Club-5'), up('Spade-1')], [], [up('Heart-8')], [up('Spade-9')], [up('Club-9'), up('Diamond-8'), up('Club-7')], [], []] });
  assert.strictEqual(k.judge({ from: '1', to: 'Heart', selectedCard: 'Spade-1' }).valid, false);
  const ace = k.judge({ from: '1', to: 'Spade', selectedCard: 'Spade-1' });
  assert.deepStrictEqual([ace.valid, ace.scoreValue, ace.previousCard], [true, 15, false]);
  assert.deepStrictEqual(ace.fromArray, [up('Club-5')]);
  assert.strictEqual(k.judge({ from: '3', to: '2', selectedCard: 'Heart-8' }).valid, false, 'only a king onto an empty column');
  assert.strictEqual(k.judge({ from: 'waste', to: '2', selectedCard: 'Heart-13' }).scoreValue, 5);
  // Colours alternate and ranks descend; a run moves by its first card.
  assert.strictEqual(k.judge({ from: '3', to: '5', selectedCard: 'Heart-8' }).valid, false, 'the same colour family is no fit');
  const run = k.judge({ from: '5_Diamond-8', to: '4', selectedCard: 'Diamond-8' });
  assert.deepStrictEqual([run.valid, run.isMultiple, run.previousCard], [true, true, true]);
  assert.deepStrictEqual(k.tab[3].map((c) => c.name), ['Spade-9', 'Diamond-8', 'Club-7']);
  // The one undo puts the run back; a second one has nothing to undo.
  const undo = k.undo();
  assert.deepStrictEqual([undo.from, undo.to, undo.multipleCardOpen], ['4', '5', true]);
  assert.strictEqual(k.undo(), null);
  // A tap: the server picks a foundation first, then the first column.
  const tap = k.pick('waste', 'Heart-13');
  assert.strictEqual(tap.valid, false, 'the king already left the waste');
  const picked = k.pick('4', 'Spade-9');
  assert.strictEqual(picked.valid, false);
  // The stock turns to the waste, and an empty stock takes the waste back with a penalty.
  const turn = k.judge({ from: 'stock', to: 'waste', selectedCard: 'Club-9' });
  assert.ok(turn.valid);
  const undoTurn = k.undo();
  assert.deepStrictEqual([undoTurn.to, undoTurn.selectedCard.isFaceup], ['stock', false]);
  k.judge({ from: 'stock', to: 'waste', selectedCard: 'Club-9' });
  assert.strictEqual(k.judge({ from: 'waste', to: 'stock', selectedCard: 'DeckShuffle' }).penalty, true);
  assert.deepStrictEqual(k.stock, [down('Club-9')]);
  // An exposed face-down card is turned and scored, and its undo turns it back.
  const flip = new Klondike({ stock: [], waste: [], foundations: empty(), tab: [[down('Club-5'), up('Heart-1')], [], [], [], [], [], []] });
  assert.strictEqual(flip.pick('1', 'Heart-1').to, 'Heart');
  assert.deepStrictEqual(flip.undo().toArray, [down('Club-5'), up('Heart-1')]);
  // The nearly done board finishes in twelve moves onto the foundations.
  const finishing = new Klondike(nearlyDone());
  assert.ok(finishing.allFaceUp());
  assert.strictEqual(finishing.finish().length, 12);
  assert.ok(finishing.done());
}

// A client that signs up, answers nothing but plays one move once the clock runs, and collects
// the messages it gets up to `until`.
function play(port, { until = 'SCORE_BOARD_DISPLAY', userId = 'u-1', move = true } = {}) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: { token: 't' }, reconnection: false });
    const got = [];
    let stockTop = '';
    const send = (name, data) => socket.emit(name, JSON.stringify({ data }));
    socket.on('connect', () => {
      send('SIGNUP', { acessToken: 't', userId, username: 'Asha' });
      send('HEART_BEATS', { PlayerAlive: true });
    });
    socket.onAny((name, arg) => {
      const m = JSON.parse(arg);
      assert.strictEqual(m.EVENT, name, 'the message names its own event');
      got.push(m);
      if (name === 'PROVIDED_CARDS' && m.data.stock.length > 0) stockTop = m.data.stock[m.data.stock.length - 1].cardName;
      if (name === 'GAME_PLAYING_START_TIMER' && move) {
        send('PLAYING_CARD', {
          tableId: '', userId, multipleCardOpen: false, isMultiple: false, from: 'stock', to: 'waste', selectedCard: stockTop, previousCard: false,
        });
        send('UNDO_CARD', { undoClick: true, tableId: '', userId });
      }
      if (name === 'SHOW_AUTO_PLAY_BUTTON') send('AUTO_PLAY_BUTTON', { userId, tableId: '', autoPlayButton: true });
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
  rules: async () => rules(),
  'hostile board': async () => hostileBoardCases(),
  deal: async () => dealt(),
  'the main road from the sign-up to the score board': () => withServer(['--timer', 'match=300', '--set', 'botStep=0'], async (server) => {
    const got = await play(server.port);
    const names = got.map((m) => m.EVENT);
    assert.deepStrictEqual(names.filter((n) => n !== 'HEART_BEATS'), [
      'SIGNUP', 'JOIN_TABLE', 'WAITING_PLAYER_TIMER', 'JOIN_TABLE', 'COLLECT_BOOT_VALUE', 'GAME_START_COUNT_DOWN',
      'PROVIDED_CARDS', 'GAME_PLAYING_START_TIMER', 'PLAYING_CARD_VALIDATION', 'SCORE_EVENT', 'UNDO_CARD', 'SCORE_EVENT', 'GAME_TIME_FINISHED',
      'TIME_BONUS_POPUP_START_TIMER', 'TIME_BONUS_POPUP_SOCKET_EVENT', 'SCORE_BOARD_DISPLAY',
    ]);
    assert.ok(names.includes('HEART_BEATS'), 'the heartbeat is answered');
    assert.strictEqual(got[0].en, 'SIGNUP');
    const cards = got.find((m) => m.EVENT === 'PROVIDED_CARDS').data;
    assert.strictEqual(cards.tab.length, 7);
    assert.strictEqual(cards.stock.length, 24);
    const validation = got.find((m) => m.EVENT === 'PLAYING_CARD_VALIDATION').data;
    assert.strictEqual(validation.validCard, true);
    assert.strictEqual(validation.toArray.length, 1);
    const undo = got.find((m) => m.EVENT === 'UNDO_CARD').data;
    assert.deepStrictEqual([undo.to, undo.selectedCard.isFaceup], ['stock', false]);
    assert.strictEqual(got[got.length - 1].data.scoreDetails.length, 2);
    assert.deepStrictEqual(server.jsonLines((l) => l.problems && l.event === 'request' && l.name !== 'SIGNUP'), []);
  }),
  'the finish offered, played and scored': () => withServer(['--set', 'position=nearlyDone,botStep=0,opponentScore=0'], async (server) => {
    const got = await play(server.port, { move: false });
    const names = got.map((m) => m.EVENT).filter((n) => n !== 'HEART_BEATS');
    const auto = got.find((m) => m.EVENT === 'AUTO_PLAY').data;
    assert.strictEqual(auto.length, 12);
    assert.ok(names.indexOf('ALL_CARD_SET_IN_FOUNDATION') > names.indexOf('AUTO_PLAY'));
    assert.strictEqual(got.find((m) => m.EVENT === 'GAME_TIME_FINISHED').data.message, 'Game Over');
    const result = got[got.length - 1].data.scoreDetails;
    assert.deepStrictEqual(result.map((e) => e.winType), ['WON', 'LOST']);
    assert.ok(got.find((m) => m.EVENT === 'TIME_BONUS_POPUP_SOCKET_EVENT').data.timeBonusScore > 100);
  }),
  'a sign-up during the match gets the snapshot': () => withServer(['--set', 'holdClock=true'], async (server) => {
    await play(server.port, { until: 'GAME_PLAYING_START_TIMER', move: false });
    const again = await play(server.port, { until: 'USER_GAME_REJOINED', move: false });
    const snapshot = again[again.length - 1].data.rejoinData;
    assert.strictEqual(snapshot.tableState, 'ROUND_STARTED');
    assert.strictEqual(snapshot.tab.length, 7);
    assert.strictEqual(snapshot.playersDetail.length, 2);
  }),
  'a sign-up after the score board gets a new table': () => withServer(['--timer', 'match=300', '--set', 'botStep=0'], async (server) => {
    const first = await play(server.port, { move: false });
    const again = await play(server.port, { until: 'PROVIDED_CARDS', move: false });
    const names = again.map((m) => m.EVENT);
    assert.ok(!names.includes('USER_GAME_REJOINED'), 'no snapshot of the ended table');
    assert.notStrictEqual(again.find((m) => m.EVENT === 'JOIN_TABLE').data.tableId, first.find((m) => m.EVENT === 'JOIN_TABLE').data.tableId);
  }),
};

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

harness.runSuites([CASES], process.argv[2]);
