'use strict';
// The self-test of the scripted Pool Rummy server: the request reader, then the road of a deal, the
// hand requests' answers and the control commands against a socket.io client that plays the
// client's side. `node pool_rummy/selftest.js`; exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { readRequest } = require('./lib/requests');
const { Hand, typeOf, describe } = require('./lib/hand');

const SCRIPT = path.join(__dirname, 'server.js');

const SIGN_UP = {
  accessToken: 't', minPlayer: 2, noOfPlayer: 4, lobbyId: 'lobby-1', isUseBot: true, entryFee: '10', moneyMode: 'cash',
  totalRound: 1, userName: 'Asha', rummyType: 'POINT_RUMMY', userId: 'u-1', profilePic: '', gameId: 'g', isFTUE: false,
  latitude: '0', longitude: '0', fromBack: false, gamePoolType: '', dealType: '', platformCommission: 10, isSplit: false,
  gameModeId: '', inPlay: false, maximumSeat: 4, deviceId: 'd', balance: 5000, bootAmount: 250, isBot: false,
};

function requests() {
  const ack = () => {};
  assert.deepStrictEqual(readRequest('SIGN_UP', [JSON.stringify({ en: 'SIGN_UP', data: SIGN_UP }), ack]).problems, []);
  const beat = readRequest('HEART_BEAT', ['{"en":"HEART_BEAT","data":{"heartBeat":"x"}}']);
  assert.deepStrictEqual(beat.problems, []);
  const drop = readRequest('DROP_ROUND', ['{"eventName":"DROP_ROUND","data":{"userId":"","tableId":"","currentRound":2,"poolType":101}}']);
  assert.deepStrictEqual(drop.problems, []);
  const bad = readRequest('DISCARD_CARD', ['{"en":"DISCARD_CARD","data":{"tableId":"","userId":"","currentRound":"1"}}', ack]);
  assert.ok(bad.problems.includes('an acknowledgement asked'));
  assert.ok(bad.problems.some((p) => p.startsWith('envelope keys')));
  assert.ok(bad.problems.some((p) => p.includes('another order')));
  assert.ok(bad.problems.includes('data.cards: missing'));
  assert.ok(bad.problems.includes('data.currentRound: string where int belongs'));
  assert.ok(readRequest('SIGN_UP', [JSON.stringify({ en: 'SIGN_UP', data: SIGN_UP })]).problems.includes('no acknowledgement asked'));
}

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

// A client that signs up and collects every message up to `until` (a name, or a test of a message).
function client(port, { until, onMessage } = {}) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, {
      transports: ['websocket'], auth: { token: 't', userId: 'lobby-1' }, reconnection: false,
    });
    const got = [];
    const done = (m) => (typeof until === 'function' ? until(m) : m.en === until);
    const take = (m) => {
      got.push(m);
      if (onMessage) onMessage(m, socket);
      if (done(m)) {
        socket.close();
        resolve(got);
      }
    };
    socket.on('connect', () => socket.emit('SIGN_UP', JSON.stringify({ en: 'SIGN_UP', data: SIGN_UP }), (a) => take(JSON.parse(a))));
    socket.onAny((name, arg) => take(JSON.parse(arg)));
    setTimeout(() => reject(new Error(`no ${until} in time`)), 15000);
  });
}

function hands() {
  const cases = [
    [['S_3_0_1', 'S_4_0_1', 'S_5_0_2'], 'Pure Sequence'],
    [['H_14_0_1', 'H_2_0_1', 'H_3_0_2'], 'Pure Sequence'],
    [['S_3_0_1', 'J_J_J_1', 'S_5_0_2'], 'Impure Sequence'],
    [['S_3_0_1', 'H_7_J_1', 'S_4_0_2'], 'Impure Sequence'],
    [['S_3_0_1', 'H_7_J_1', 'S_6_0_2'], 'Invalid'],
    [['S_3_0_1', 'H_3_0_1', 'D_3_0_2', 'C_3_0_2'], 'Set'],
    [['S_3_0_1', 'S_3_0_2', 'D_3_0_2'], 'Invalid'],
    [['J_J_J_1', 'H_7_J_1'], 'Wild Card'],
    [['S_3_0_1', 'H_9_0_1'], 'Invalid'],
  ];
  for (const [ids, type] of cases) assert.strictEqual(typeOf(ids), type, ids.join(' '));
  // Without a pure sequence every card counts; with one, the impure sequence stops counting.
  const noPure = describe([['S_3_0_1', 'J_J_J_1', 'S_5_0_2'], ['C_13_0_1']]);
  assert.deepStrictEqual(noPure.cards.map((g) => g.cardPoints), [8, 10]);
  const pure = describe([['D_9_0_1', 'D_10_0_1', 'D_11_0_1'], ['S_3_0_1', 'J_J_J_1', 'S_5_0_2'], ['C_13_0_1']]);
  assert.deepStrictEqual(pure.cards.map((g) => g.cardPoints), [0, 0, 10]);
  const hand = new Hand(['S_3_0_1', 'C_13_0_1', 'S_4_0_1', 'H_3_0_1', 'J_J_J_1']);
  hand.sort();
  assert.deepStrictEqual(hand.groups, [['S_3_0_1', 'S_4_0_1'], ['H_3_0_1'], ['C_13_0_1'], ['J_J_J_1']]);
  assert.ok(hand.group(['H_3_0_1', 'C_13_0_1']));
  assert.ok(!hand.group(['H_9_0_1']));
  assert.ok(hand.move('J_J_J_1', 0, 1));
  assert.deepStrictEqual(hand.groups, [['S_3_0_1', 'J_J_J_1', 'S_4_0_1'], ['H_3_0_1', 'C_13_0_1']]);
}

const CASES = {
  requests: async () => requests(),
  hands: async () => hands(),
  'a pick and a discard pass the turn round the bots and back': () => withServer(['--set', 'players=3'], async (server) => {
    let ownTurns = 0;
    let hand = [];
    const got = await client(server.port, {
      until: (m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1' && ownTurns === 2,
      onMessage: (m, socket) => {
        const data = { userId: 'u-1', tableId: '', currentRound: 1 };
        if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') {
          ownTurns += 1;
          if (ownTurns === 1) socket.emit('PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data }));
        }
        if (m.en === 'PICK_CARD_FROM_CLOSE_DECK' && m.data.userId === 'u-1') {
          hand = m.data.cards.flatMap((g) => g.group);
          socket.emit('DISCARD_CARD', JSON.stringify({ data: { ...data, cards: [hand[0]] } }));
        }
      },
    });
    assert.strictEqual(hand.length, 14);
    const discards = got.filter((m) => m.en === 'DISCARD_CARD');
    assert.strictEqual(discards.length, 3);
    assert.deepStrictEqual(discards[0].data.discardCard, [hand[0]]);
    assert.strictEqual(discards[0].data.cards.flatMap((g) => g.group).length, 13);
    assert.deepStrictEqual(discards.slice(1).map((m) => m.data.userId), ['bot-kabir', 'bot-meera']);
    assert.deepStrictEqual(server.jsonLines((l) => l.event === 'refused'), []);
  }),
  'a finish and a declaration reach the score board and the next deal': () => withServer([], async (server) => {
    const got = await client(server.port, {
      until: 'NEW_GAME_START',
      onMessage: (m, socket) => {
        const data = { userId: 'u-1', tableId: '', currentRound: 1 };
        if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') {
          socket.emit('PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data }));
        }
        if (m.en === 'PICK_CARD_FROM_CLOSE_DECK' && m.data.userId === 'u-1') {
          const first = m.data.cards[0].group[0];
          socket.emit('FINISH_TIMER_STARTED', JSON.stringify({ eventName: 'FINISH_TIMER_STARTED', data: { ...data, finishCard: [first] } }));
        }
        if (m.en === 'FINISH_TIMER_STARTED') socket.emit('DECLARE', JSON.stringify({ en: 'DECLARE', data: { userId: 'u-1', currentRound: 1, tableId: '' } }));
      },
    });
    const declare = got.find((m) => m.en === 'DECLARE').data;
    assert.strictEqual(declare.isValidDeclared, false);
    assert.strictEqual(declare.massage, 'INVALID');
    const board = got.find((m) => m.en === 'SCORE_BORAD').data;
    assert.strictEqual(board.scoreBoradTable[0].Status, 'WRONG_DECLARED');
    assert.strictEqual(board.scoreBoradTable[0].cards.flatMap((g) => g.group).length, 13);
    assert.strictEqual(board.message, 'Next deal in 0 sec');
    assert.deepStrictEqual(server.jsonLines((l) => l.event === 'refused'), []);
  }),
  'an own turn run out is played by the server, a bot wins, the client is sent away': () => withServer(
    ['--timer', 'ownTurn=50', '--set', 'botDeclare=1,leaveAfterGame=true'], async (server) => {
      const got = await client(server.port, { until: 'LEAVE_TABLE' });
      const names = got.map((m) => `${m.en}:${m.data.userId || m.data.declareUserId || ''}`);
      const at = (name) => names.indexOf(name);
      assert.ok(at('PICK_CARD_FROM_CLOSE_DECK:u-1') > 0, names.join(' '));
      assert.ok(at('DISCARD_CARD:u-1') > at('PICK_CARD_FROM_CLOSE_DECK:u-1'));
      assert.ok(at('DECLARE:bot-kabir') > at('DISCARD_CARD:u-1'));
      const board = got.find((m) => m.en === 'SCORE_BORAD').data.scoreBoradTable;
      assert.deepStrictEqual(board.map((r) => r.Status), ['LOST', 'WIN']);
      assert.strictEqual(board[0].cards.flatMap((g) => g.group).length, 13);
    }),
  'pool: drops add up, the player at the pool is eliminated, the final board and a new pool': () => withServer(
    ['--set', 'rummyType=POOL_RUMMY,poolType=30', '--timer', 'newGame=300'], async (server) => {
      const drop = { eventName: 'DROP_ROUND', data: { userId: 'u-1', tableId: '', currentRound: 1, poolType: 30 } };
      const got = await client(server.port, {
        until: (m) => m.en === 'NEW_GAME_START' && m.data.currentRound === 1,
        onMessage: (m, socket) => {
          if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') socket.emit('DROP_ROUND', JSON.stringify(drop));
        },
      });
      const drops = got.filter((m) => m.en === 'DROP_ROUND').map((m) => m.data);
      assert.strictEqual(drops.length, 2);
      assert.ok(drops.every((d) => d.isDrop && d.userId === 'u-1' && d.totalPoints === 20));
      assert.strictEqual(drops[0].cards.flatMap((g) => g.group).length, 13);
      const boards = got.filter((m) => m.en === 'SCORE_BORAD').map((m) => m.data);
      assert.deepStrictEqual(boards.map((b) => b.scoreBoradTable.map((r) => [r.Status, r.gameScore])),
        [[['DROP_TABLE_ROUND', '20'], ['WIN', '0']], [['ELIMINATED', '40'], ['WIN', '0']]]);
      assert.deepStrictEqual(boards.map((b) => b.timer), [1, -1]);
      assert.strictEqual(boards[1].message, 'Kabir won the game');
      assert.deepStrictEqual(server.jsonLines((l) => l.event === 'refused'), []);
    }),
  'a bot drops, the open deck list, a reshuffle, and the switch table to a new table': () => withServer(
    ['--set', 'players=3,botDrop=true'], async (server) => {
      const data = { userId: 'u-1', tableId: '', currentRound: 1 };
      let acked = null;
      let step = 0;
      let ownTurnsAfterDrop = 0;
      const got = await client(server.port, {
        until: (m) => m.en === 'JOIN_TABLE' && acked !== null,
        onMessage: (m, socket) => {
          const ownTurn = m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1';
          if (ownTurn && step === 0) {
            step = 1;
            socket.emit('SHOW_OPENDECK_CARDS', JSON.stringify({ data }));
          } else if (ownTurn && step === 3 && (ownTurnsAfterDrop += 1) === 2) {
            socket.emit('SWITCH_TABLE', JSON.stringify({ data }), (ack) => {
              acked = JSON.parse(ack);
              socket.emit('SIGN_UP', JSON.stringify({ en: 'SIGN_UP', data: SIGN_UP }), () => {});
            });
          } else if (ownTurn && step >= 2) {
            socket.emit('PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data }));
          }
          if (m.en === 'SHOW_OPENDECK_CARDS') server.command({ cmd: 'reshuffle' });
          if (m.en === 'RESUFFAL_CARD' && step === 1) {
            step = 2;
            socket.emit('PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data }));
          }
          if (m.en === 'PICK_CARD_FROM_CLOSE_DECK' && m.data.userId === 'u-1') {
            socket.emit('DISCARD_CARD', JSON.stringify({ data: { ...data, cards: [m.data.pickUpCard] } }));
          }
          if (m.en === 'DROP_ROUND') step = 3;
        },
      });
      const openList = got.find((m) => m.en === 'SHOW_OPENDECK_CARDS').data;
      assert.ok(openList.opendDeck.length >= 1);
      const reshuffle = got.find((m) => m.en === 'RESUFFAL_CARD').data;
      assert.strictEqual(reshuffle.opendDeck.length, 1);
      const drop = got.find((m) => m.en === 'DROP_ROUND').data;
      assert.strictEqual(drop.userId, 'bot-meera');
      // The dropped bot is skipped from then on.
      const turns = got.filter((m) => m.en === 'USER_TURN_STARTED').map((m) => m.data.currentTurnUserId);
      assert.deepStrictEqual(turns, ['u-1', 'bot-kabir', 'bot-meera', 'u-1', 'bot-kabir', 'u-1']);
      assert.strictEqual(acked.en, 'SWITCH_TABLE');
      const tables = server.jsonLines((l) => l.event === 'table' && l.step === 'closed').map((l) => l.reason);
      assert.ok(tables.includes('the client switched tables'), tables.join(', '));
      const joins = server.jsonLines((l) => l.event === 'table' && l.step === 'join').map((l) => l.tableId);
      assert.strictEqual(joins.length, 2);
      assert.notStrictEqual(joins[0], joins[1]);
    }),
  'the split in pool 101 with two players left': () => withServer(
    ['--set', 'rummyType=POOL_RUMMY,poolType=101,players=3,split=true,botDrop=true,startScores=0/0/95', '--timer', 'newGame=5000'],
    async (server) => {
      const data = { userId: 'u-1', tableId: '', currentRound: 1 };
      let board = 0;
      const got = await client(server.port, {
        until: 'SPLIT_AMOUNT',
        onMessage: (m, socket) => {
          // The client drops, then Meera, so Kabir wins the deal; Meera's 95 + 20 puts her out.
          if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') {
            socket.emit('DROP_ROUND', JSON.stringify({ eventName: 'DROP_ROUND', data: { ...data, poolType: 101 } }));
          }
          if (m.en === 'SCORE_BORAD') board += 1;
          if (m.en === 'SCOREBOARD_TIMER_AND_SPLIT') socket.emit('MANUAL_SPLIT_AMOUNT', JSON.stringify({ en: 'MANUAL_SPLIT_AMOUNT', data }));
          if (m.en === 'MANUAL_SPLIT_AMOUNT') {
            socket.emit('SPLIT_AMOUNT', JSON.stringify({ en: 'SPLIT_AMOUNT', data: { ...data, isSplitAmount: true } }));
          }
        },
      });
      const offer = got.find((m) => m.en === 'SCOREBOARD_TIMER_AND_SPLIT').data;
      assert.strictEqual(offer.isSplit, true);
      assert.deepStrictEqual(offer.splitUsers.map((u) => u.userId).sort(), ['bot-kabir', 'u-1']);
      const manual = got.find((m) => m.en === 'MANUAL_SPLIT_AMOUNT').data.playersSplitAmountDetails;
      assert.deepStrictEqual(manual.map((d) => d.splitStatus), ['Waiting', 'Waiting']);
      const result = got[got.length - 1].data.playersSplitAmountDetails;
      assert.deepStrictEqual(result.map((d) => d.splitStatus), ['Yes', 'Yes']);
      assert.ok(board >= 1);
    }),
  'the score card: a line per deal, padded to twelve': () => withServer(['--set', 'players=3,scoreCardRows=12'], async (server) => {
    const got = await client(server.port, {
      until: 'SCORE_CARD',
      onMessage: (m, socket) => {
        if (m.en === 'USER_TURN_STARTED') socket.emit('SCORE_CARD', JSON.stringify({ data: { userId: 'u-1', tableId: '', currentRound: 1 } }));
      },
    });
    const card = got[got.length - 1].data;
    assert.deepStrictEqual(card.title, ['Round', 'Asha', 'Kabir', 'Meera']);
    assert.strictEqual(card.rows, 12);
    assert.strictEqual(card.roundScore.length, 12);
    assert.deepStrictEqual(card.roundScore[0], ['1', '-', '-', '-']);
    assert.deepStrictEqual(card.totalScore, ['Total', '0', '0', '0']);
  }),
  'the table information and the last deal': () => withServer(['--set', 'rummyType=POOL_RUMMY,poolType=201'], async (server) => {
    const data = { userId: 'u-1', tableId: '', currentRound: 1 };
    const got = await client(server.port, {
      until: 'LAST_DEAL',
      onMessage: (m, socket) => {
        if (m.en === 'USER_TURN_STARTED') socket.emit('SETTING_MENU_GAME_TABLE_INFO', JSON.stringify({ data }));
        if (m.en === 'SETTING_MENU_GAME_TABLE_INFO') socket.emit('LAST_DEAL', JSON.stringify({ data }));
      },
    });
    const info = got.find((m) => m.en === 'SETTING_MENU_GAME_TABLE_INFO');
    assert.strictEqual(info.eventName, 'SETTING_MENU_GAME_TABLE_INFO');
    assert.deepStrictEqual([info.data.tableId, info.data.gameType, info.data.variant], [got[0].tableId, 'POOL', '201']);
    assert.deepStrictEqual(info.data.drop, { FRIST_DROP: '20', MIDDLE_DROP: '40', LAST_DROP: '80' });
    assert.deepStrictEqual(got[got.length - 1].data.scoreBoradTable, []);
    assert.deepStrictEqual(server.jsonLines((l) => l.event === 'refused'), []);
  }),
  'the road of a deal from the sign-up to the first turn': () => withServer(['--set', 'players=3'], async (server) => {
    const got = await client(server.port, { until: 'USER_TURN_STARTED' });
    assert.deepStrictEqual(got.map((m) => m.en), ['SIGN_UP', 'JOIN_TABLE', 'ROUND_TIMER_STARTED', 'LOCK_IN_PERIOD',
      'COLLECT_BOOT_VALUE', 'TOSS_CARD', 'SET_DEALER', 'PROVIDED_CARDS', 'USER_TURN_STARTED']);
    const signUp = got[0];
    assert.strictEqual(signUp.data.signupResponse._id, 'u-1');
    assert.strictEqual(signUp.data.gameTableInfoData[0].playersCount, 3);
    assert.strictEqual(signUp.tableId.length, 24);
    assert.strictEqual(got[1].data.tableInfo.seats.length, 3);
    assert.strictEqual(got[2].data.timer, 5);
    const hand = got[7].data.cards;
    assert.strictEqual(hand.length, 1);
    assert.strictEqual(hand[0].group.length, 13);
    assert.ok(hand[0].group.every((id) => /^([SHDC]_\d+_[0J]_[12]|J_J_J_[12])$/.test(id)));
    assert.deepStrictEqual(server.jsonLines((l) => l.event === 'request' && l.problems), []);
  }),
  'hand requests are answered, at once or on release': () => withServer(['--set', 'holdAnswers=true'], async (server) => {
    let asked = false;
    let released = null;
    const got = await client(server.port, {
      until: 'CARDS_IN_SORTS',
      onMessage: (m, socket) => {
        if (m.en !== 'USER_TURN_STARTED' || asked) return;
        asked = true;
        socket.emit('CARDS_IN_SORTS', JSON.stringify({ en: 'CARDS_IN_SORTS', data: { userId: 'u-1', tableId: '', currentRound: 1 } }));
        server.waitLine((l) => l.event === 'request' && l.name === 'CARDS_IN_SORTS')
          .then(() => server.command({ cmd: 'release' })).then((a) => { released = a; });
      },
    });
    const sorted = got[got.length - 1].data.cards;
    assert.strictEqual(sorted.flatMap((g) => g.group).length, 13);
    for (const g of sorted) {
      const suits = new Set(g.group.filter((id) => !id.includes('_J_') && !id.startsWith('J_')).map((id) => id[0]));
      assert.ok(suits.size <= 1, JSON.stringify(g));
    }
    await server.waitLine((l) => l.cmd === 'release');
    assert.ok(released === null || released.released === 1);
  }),
  'the own leave on command': () => withServer([], async (server) => {
    const got = await client(server.port, {
      until: 'LEAVE_TABLE',
      onMessage: (m) => { if (m.en === 'USER_TURN_STARTED') server.command({ cmd: 'leave' }); },
    });
    const leave = got[got.length - 1].data;
    assert.strictEqual(leave.userId, 'u-1');
    assert.strictEqual(leave.seatIndex, 0);
  }),
  'a sign-up answered by a server popup': () => withServer([], async (server) => {
    await server.command({ cmd: 'signupPopup', count: 1 });
    const got = await client(server.port, { until: 'SHOW_POP' });
    assert.deepStrictEqual(got[0].data.button_methods, ['PopupExitBtnClick']);
  }),
  'a sign-up back at the running table gets its snapshot': () => withServer(['--set', 'rejoin=true'], async (server) => {
    const answersSeen = [];
    const first = await client(server.port, { until: 'USER_TURN_STARTED' });
    const dealt = first.find((m) => m.en === 'PROVIDED_CARDS').data.cards.flatMap((g) => g.group).sort();
    const again = await client(server.port, { until: 'REJOIN_TABLE' });
    assert.strictEqual(again[0].en, 'SIGN_UP');
    const d = again[again.length - 1].data;
    assert.strictEqual(d.tableState, 'TURN_STARTED');
    assert.strictEqual(d.tableId, first[0].tableId);
    assert.strictEqual(d.currentTurnSeatIndex, 0);
    assert.strictEqual(d.selfPlayerDetails.userId, 'u-1');
    assert.deepStrictEqual(d.cards.flatMap((g) => g.group).sort(), dealt);
    assert.strictEqual(again.filter((m) => m.en === 'PROVIDED_CARDS').length, 0);
    // The rejoin popup's answers: the snapshot again, or a new table's road.
    const answers = await client(server.port, {
      until: (m) => m.en === 'JOIN_TABLE' && m.data.tableInfo.tableId !== first[0].tableId,
      onMessage: (m, socket) => {
        if (m.en !== 'REJOIN_TABLE') return;
        const rejoin = (isRejoin) => socket.emit('REJOIN_OR_NEW_GAME', JSON.stringify({ data: { isRejoin, signUpData: '{}' } }));
        rejoin(answersSeen.length === 0);
        answersSeen.push(m.data.tableId);
      },
    });
    assert.strictEqual(answersSeen.length, 2);
    assert.ok(answers.some((m) => m.en === 'JOIN_TABLE'));
  }),
  'a paused road stands in its state until resumed': () => withServer(['--set', 'pauseAt=LOCK_IN_PERIOD'], async (server) => {
    let standing = null;
    const got = await client(server.port, {
      until: 'COLLECT_BOOT_VALUE',
      onMessage: (m) => {
        if (m.en !== 'LOCK_IN_PERIOD') return;
        standing = server.waitLine((l) => l.event === 'table' && l.step === 'paused')
          .then(() => new Promise((resolve) => { setTimeout(resolve, 100); }))
          .then(() => server.command({ cmd: 'state' }))
          .then((a) => server.command({ cmd: 'resume' }).then((r) => ({ state: a.state.state, resumed: r.resumed })));
      },
    });
    const seen = await standing;
    assert.strictEqual(seen.state, 'LOCK_IN_PERIOD');
    assert.strictEqual(seen.resumed, 1);
    assert.strictEqual(got[got.length - 1].en, 'COLLECT_BOOT_VALUE');
  }),
  // The snapshot's count is the time its state has left; it stands while the road stands.
  'snapshots of the waiting table, the wait for players and the lock-in with their texts and time left': async () => {
    const snapshotAt = async (args, ready) => {
      let snapshot = null;
      await withServer(args, async (server) => {
        await client(server.port, { until: 'JOIN_TABLE' });
        if (ready) await ready(server);
        const again = await client(server.port, { until: 'REJOIN_TABLE' });
        snapshot = again[again.length - 1].data;
      });
      return snapshot;
    };
    const held = await snapshotAt(['--set', 'rejoin=true,holdStart=true']);
    assert.strictEqual(held.tableState, 'WAIT_FOR_PLAYER');
    assert.strictEqual(held.message, 'Waiting for other players to join');
    const paused = async (server) => {
      await server.command({ cmd: 'start' });
      await server.waitLine((l) => l.event === 'table' && l.step === 'paused');
    };
    const waiting = await snapshotAt(['--set', 'rejoin=true,holdStart=true,pauseAt=WAITING_FOR_PLAYERS', '--timer', 'waitPlayers=4000'], paused);
    assert.deepStrictEqual([waiting.tableState, waiting.timer, waiting.message], ['WAITING_FOR_PLAYERS', 4, 'More players may join in 0 sec']);
    for (const [ms, timer] of [[3000, 3], [2000, 2], [0, 0]]) {
      const lock = await snapshotAt(['--set', 'rejoin=true,holdStart=true,pauseAt=LOCK_IN_PERIOD', '--timer', `lockIn=${ms}`], paused);
      assert.deepStrictEqual([lock.tableState, lock.timer, lock.popupData.msg], ['LOCK_IN_PERIOD', timer, 'The table is locked']);
    }
  },
  // Not paused, the count runs on in real time: a snapshot a second into the own turn tells less than 30.
  'a snapshot tells the running turn\'s time left': () => withServer(['--set', 'rejoin=true'], async (server) => {
    await client(server.port, { until: 'USER_TURN_STARTED' });
    await new Promise((resolve) => { setTimeout(resolve, 1100); });
    const again = await client(server.port, { until: 'REJOIN_TABLE' });
    const d = again[again.length - 1].data;
    assert.strictEqual(d.tableState, 'TURN_STARTED');
    assert.ok(d.timer >= 1 && d.timer <= 29, `${d.timer}`);
    assert.strictEqual(d.userTotalTurnTimer, 30);
  }),
  'a watching seat: no hand, no turns, its snapshot': () => withServer(
    ['--set', 'rejoin=true,players=3,watch=true,pauseAt=TURN_STARTED#2'], async (server) => {
      const got = await client(server.port, { until: 'DISCARD_CARD' });
      assert.strictEqual(got.find((m) => m.en === 'JOIN_TABLE').data.selfPlayerData.userStatus, 'WATCHING');
      assert.ok(!got.some((m) => m.en === 'PROVIDED_CARDS'));
      assert.strictEqual(got.find((m) => m.en === 'USER_TURN_STARTED').data.currentTurnUserId, 'bot-kabir');
      await server.waitLine((l) => l.event === 'table' && l.step === 'paused');
      const again = await client(server.port, { until: 'REJOIN_TABLE' });
      const d = again[again.length - 1].data;
      assert.strictEqual(d.selfPlayerDetails.userStatus, 'WATCHING');
      assert.deepStrictEqual(d.cards, []);
      assert.strictEqual(d.trumpCard.length, 1);
      assert.ok(d.opendDeck.length >= 1);
      assert.deepStrictEqual([d.isShowPopup, d.popupData.msg, d.currentTurnUserId, d.timer], [true, 'You are watching this deal', 'bot-meera', 30]);
    }),
  'a bot declares, the others get the declare time; a snapshot in it; the own hand declared': () => withServer(
    ['--set', 'rejoin=true,players=3,botDeclare=1,othersDeclare=true,pauseAt=ROUND_OVER', '--timer', 'declareTime=20000'],
    async (server) => {
      const data = { userId: 'u-1', tableId: '', currentRound: 1 };
      const got = await client(server.port, {
        until: 'DECLARE',
        onMessage: (m, socket) => {
          if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') socket.emit('PICK_CARD_FROM_CLOSE_DECK', JSON.stringify({ data }));
          if (m.en === 'PICK_CARD_FROM_CLOSE_DECK' && m.data.userId === 'u-1') {
            socket.emit('DISCARD_CARD', JSON.stringify({ data: { ...data, cards: [m.data.pickUpCard] } }));
          }
        },
      });
      const finish = got.find((m) => m.en === 'FINISH_TIMER_STARTED').data;
      const declare = got[got.length - 1].data;
      assert.strictEqual(declare.declareUserId, 'bot-kabir');
      assert.deepStrictEqual(declare.startDeclarTimerUser.map((u) => u.userId), ['u-1', 'bot-meera']);
      await server.waitLine((l) => l.event === 'table' && l.step === 'paused');
      const again = await client(server.port, {
        until: (m) => m.en === 'DECLARE',
        onMessage: (m, socket) => { if (m.en === 'REJOIN_TABLE') socket.emit('DECLARE', JSON.stringify({ en: 'DECLARE', data })); },
      });
      const d = again.find((m) => m.en === 'REJOIN_TABLE').data;
      assert.deepStrictEqual([d.tableState, d.isDeclareTimerStart, d.timer], ['ROUND_OVER', true, 20]);
      assert.deepStrictEqual(d.otherPlayerDeclares.map((u) => u.userId), ['u-1', 'bot-meera']);
      assert.deepStrictEqual(d.finishDeck, finish.finishCard);
      assert.strictEqual(d.cards.flatMap((g) => g.group).length, 13);
      const own = again[again.length - 1].data;
      assert.deepStrictEqual([own.declareUserId, own.isValidDeclared, own.massage], ['u-1', true, 'LOSS']);
      await server.command({ cmd: 'resume' });
      const board = await server.waitLine((l) => l.event === 'sent' && l.name === 'SCORE_BORAD');
      assert.ok(board);
      assert.deepStrictEqual(server.jsonLines((l) => l.event === 'refused'), []);
    }),
  'the split offer and its answers in a snapshot of the board': () => withServer(
    ['--set', 'rejoin=true,rummyType=POOL_RUMMY,poolType=101,players=3,split=true,botDrop=true,startScores=0/0/95,pauseAt=DISPLAY_SCOREBOARD'],
    async (server) => {
      const data = { userId: 'u-1', tableId: '', currentRound: 1 };
      await client(server.port, {
        until: 'MANUAL_SPLIT_AMOUNT',
        onMessage: (m, socket) => {
          if (m.en === 'USER_TURN_STARTED' && m.data.currentTurnUserId === 'u-1') {
            socket.emit('DROP_ROUND', JSON.stringify({ eventName: 'DROP_ROUND', data: { ...data, poolType: 101 } }));
          }
          if (m.en === 'SCOREBOARD_TIMER_AND_SPLIT') socket.emit('MANUAL_SPLIT_AMOUNT', JSON.stringify({ en: 'MANUAL_SPLIT_AMOUNT', data }));
        },
      });
      const offer = await client(server.port, {
        until: 'SPLIT_AMOUNT',
        onMessage: (m, socket) => {
          if (m.en === 'REJOIN_TABLE') socket.emit('SPLIT_AMOUNT', JSON.stringify({ en: 'SPLIT_AMOUNT', data: { ...data, isSplitAmount: false } }));
        },
      });
      const d = offer.find((m) => m.en === 'REJOIN_TABLE').data;
      assert.deepStrictEqual([d.tableState, d.isScoreBoard, d.isSplit, d.isResultSplit, d.timer], ['DISPLAY_SCOREBOARD', true, true, false, 10]);
      assert.strictEqual(d.scoreBord.isSplitAmount, true);
      assert.strictEqual(d.popupData.msg, 'Split the prize?');
      assert.deepStrictEqual(d.splitDetails.map((e) => e.splitStatus), ['Waiting', 'Waiting']);
      const result = await client(server.port, { until: 'REJOIN_TABLE' });
      const r = result[result.length - 1].data;
      assert.deepStrictEqual([r.isSplit, r.isResultSplit, r.popupData.title], [true, true, 'Split']);
      assert.deepStrictEqual(r.splitDetails.map((e) => [e.userId, e.splitStatus]), [['u-1', 'No'], ['bot-kabir', 'Yes']]);
    }),
  'hostile rejoin snapshots': () => withServer([], async (server) => {
    let asked = null;
    const got = await client(server.port, {
      until: (m) => m.en === 'REJOIN_TABLE' && m.data && Object.keys(m.data).length === 0,
      onMessage: (m) => { if (m.en === 'USER_TURN_STARTED' && !asked) asked = server.command({ cmd: 'hostileRejoin' }); },
    });
    const answer = await asked;
    assert.ok(answer.ok, JSON.stringify(answer));
    assert.strictEqual(got.filter((m) => m.en === 'REJOIN_TABLE').length, answer.sent.length);
  }),
  'the hostile table': () => withServer([], async (server) => {
    let asked = null;
    await client(server.port, {
      until: (m) => m.en === 'USER_TURN_STARTED' && asked !== null,
      onMessage: (m) => { if (m.en === 'USER_TURN_STARTED' && !asked) asked = server.command({ cmd: 'hostile' }); },
    }).catch(() => {});
    const answer = await asked;
    assert.ok(answer.ok, JSON.stringify(answer));
    for (const name of ['empty table information', 'seven players', 'huge seats', 'short table id']) assert.ok(answer.sent.includes(name));
  }),
};

harness.runSuites([CASES], process.argv[2]);
