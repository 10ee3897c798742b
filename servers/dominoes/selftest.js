'use strict';
// The self-test of the scripted Dominoes server: the sign-up answers and the table's first
// messages, the checks of the requests, the heartbeat modes and the hostile table, against a
// socket.io client that decodes the game's envelope. `node dominoes/selftest.js [name fragment]`.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { EVENTS } = require('./lib/records');
const { Board } = require('./lib/board');
const { playRound } = require('./lib/round');

const SCRIPT = path.join(__dirname, 'server.js');
const FAST = ['--pace', 'fast'];

const HOST_SIGNUP = {
  acessToken: 'selftest-token', minPlayer: '2', noOfPlayer: '2', lobbyId: 'lobby', isUseBot: true, entryFee: '10',
  moneyMode: 'RealMoney', totalRound: 5, winningAmount: '18', userName: 'Asha', userId: 'user-asha', profilePic: '',
  gameId: 'game', isFTUE: false, isPlay: true, latitude: '0', longitude: '0', projectType: 'TOLVI', gameModeId: 'm',
  fromBack: false, deviceId: 'device',
};

function client(server, { auth = { token: 'selftest-token' } } = {}) {
  const socket = io(server.url(), { transports: ['websocket'], auth, reconnection: false });
  const feed = new harness.Feed('message');
  const decode = (arg) => {
    try {
      return JSON.parse(arg.data);
    } catch {
      return null;
    }
  };
  for (const en of EVENTS) socket.on(en, (arg) => feed.push({ en, arg, data: arg && typeof arg.data === 'string' ? decode(arg) : null }));
  return {
    socket,
    feed,
    connected: new Promise((resolve) => socket.on('connect', resolve)),
    message: (en, ms) => feed.waitFor((m) => m.en === en, { label: en, ms }),
    send: (en, data) => socket.emit(en, JSON.stringify({ data })),
    signUp: (data = {}) => new Promise((resolve) => socket.emit('SIGNUP', JSON.stringify({ data: { ...HOST_SIGNUP, ...data } }), (answer) => resolve(JSON.parse(answer)))),
    close: () => socket.close(),
  };
}

function withServer(args, body) {
  return harness.withServer(SCRIPT, args, body, client);
}

module.exports = {
  async theBoardRulesOpenEndsTheSpinnerAndItsArms() {
    const b = new Board();
    const steps = [
      [{ oldPile: '5-5', newPile: '5-5', position: 'Middle' }, { left: 5, right: 5, up: -1, down: -1 }],
      [{ oldPile: '5-5', newPile: '5-2', position: 'right' }, { left: 5, right: 2, up: -1, down: -1 }],
      [{ oldPile: '5-5', newPile: '5-1', position: 'left' }, { left: 1, right: 2, up: 5, down: 5 }],
      [{ oldPile: '5-5', newPile: '5-3', position: 'up' }, { left: 1, right: 2, up: 3, down: 5 }],
      [{ oldPile: '5-5', newPile: '6-5', position: 'down' }, { left: 1, right: 2, up: 3, down: 6 }],
      [{ oldPile: '5-2', newPile: '2-2', position: 'right' }, { left: 1, right: 2, up: 3, down: 6 }],
    ];
    for (const [play, ends] of steps) {
      assert.strictEqual(b.apply(play), null, JSON.stringify(play));
      assert.deepStrictEqual(b.openEnds(), ends, JSON.stringify(play));
    }
    assert.strictEqual(b.spinner.tile, '5-5', 'a later double is no spinner');
    assert.strictEqual(b.total(), 1 + 4 + 3 + 6);
    const refused = [
      { oldPile: '2-2', newPile: '4-4', position: 'right' },
      { oldPile: '5-1', newPile: '1-6', position: 'right' },
      { oldPile: '5-1', newPile: '7-1', position: 'left' },
      { oldPile: '5-1', newPile: '1-5', position: 'left' },
      { oldPile: '5-1', newPile: '1-4', position: 'sideways' },
    ];
    for (const play of refused) assert.ok(b.apply(play), `refused: ${JSON.stringify(play)}`);
    assert.deepStrictEqual(b.openEnds(), steps[steps.length - 1][1], 'a refused throw changes nothing');
    const first = new Board();
    assert.ok(first.apply({ oldPile: '6-6', newPile: '6-3', position: 'Middle' }), 'the first tile names itself twice');
    assert.strictEqual(first.apply({ oldPile: '6-3', newPile: '6-3', position: 'Middle' }), null);
    const armFirst = new Board();
    for (const play of steps.slice(0, 3)) armFirst.apply(play[0]);
    assert.ok(armFirst.apply({ oldPile: '5-5', newPile: '5-3', position: 'down' }), 'the first arm tile goes up');
    assert.strictEqual(Board.reported(armFirst, { oldPile: '5-5', position: 'down' }), 'up');
    // One throw per target tile, on its last matching side, reported as the client reports it.
    assert.deepStrictEqual(armFirst.choices('3-5').map((c) => c.position), ['up']);
    const lone = new Board();
    lone.apply({ oldPile: '4-4', newPile: '4-4', position: 'Middle' });
    assert.deepStrictEqual(lone.choices('4-1'), [{ oldPile: '4-4', position: 'right', connect: 4 }]);
  },

  async wholeSeededRoundsKeepToTheRules() {
    for (let seed = 1; seed <= 30; seed += 1) {
      const steps = playRound(seed);
      const set = new Set();
      for (const step of steps) {
        const name = step.throw ? step.throw.newPile : step.draw;
        const key = name.split('-').sort().join('-');
        if (step.throw) {
          assert.ok(!set.has(`thrown ${key}`), `seed ${seed}: ${name} thrown twice`);
          set.add(`thrown ${key}`);
        }
      }
      assert.ok(steps.some((s) => s.throw), `seed ${seed}: no throw`);
    }
  },

  async aWholeGameIsPlayedRoundByRoundToTheWinner() {
    await withServer([...FAST, '--set', 'winningScores=30,seed=3,bonuses=true'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      let hand = [];
      let board = new Board();
      const drawn = new Set();
      let rounds = 0;
      let throws = 0;
      let draws = 0;
      let lastThrower = null;
      const bonuses = { 'user-asha': 0 };
      let bonusCount = 0;
      const play = () => {
        const options = hand.flatMap((name) => board.choices(name).map((o) => ({ ...o, newPile: name })));
        if (options.length > 0) {
          const o = options[0];
          c.send('USER_THROW_PILE', { oldPile: o.oldPile, newPile: o.newPile, position: o.position, ...(o.connect === null ? {} : { connectPile: String(o.connect) }) });
          hand = hand.filter((t) => t !== o.newPile);
          throws += 1;
        } else {
          const index = [...Array(14).keys()].find((i) => !drawn.has(i));
          c.send('USER_PICK_PILE', { pickPileIndex: index, userId: 'user-asha', tableId: 't', currentRound: rounds });
        }
      };
      const wanted = ['SHOW_MY_PILES', 'USER_TURN_STARTED', 'USER_THROW_PILE', 'USER_PICK_PILE', 'USER_GET_BONUS', 'GAME_PAUSE_RESUME_TIMER', 'WIN_OF_ROUND', 'WINNER_DECLARE'];
      let paused = false;
      let cursor = 0;
      for (;;) {
        const m = await c.feed.waitFor((x) => wanted.includes(x.en), { from: cursor, label: 'the game', ms: 5000 });
        cursor = c.feed.items.indexOf(m) + 1;
        if (m.en === 'SHOW_MY_PILES') {
          hand = m.data.piles.slice();
          board = new Board();
          drawn.clear();
          assert.strictEqual(hand.length, 7);
        } else if (m.en === 'USER_TURN_STARTED') {
          const own = m.data.userTurnStartData.find((e) => e.userId === 'user-asha');
          assert.strictEqual(m.data.userTurnStartData.length, 2);
          const expected = hand.filter((t) => board.choices(t).length > 0).sort();
          assert.deepStrictEqual(own.movePiles.map((e) => e.replace(',', '-')).sort(), expected, 'the playable list');
          if (own.currentTurn === 'user-asha') play();
        } else if (m.en === 'USER_THROW_PILE') {
          const { oldPile, newPile, position } = m.data;
          assert.strictEqual(board.apply({ oldPile, newPile, position }), null, `the broadcast fits: ${JSON.stringify(m.data)}`);
          lastThrower = m.data.userId;
        } else if (m.en === 'USER_GET_BONUS') {
          // The thrower's, right after the throw, the board's open ends at a multiple of 5.
          const { userId, bonusPoint, totalPoint, openPiles } = m.data;
          assert.strictEqual(userId, lastThrower, 'the bonus is the thrower\'s');
          assert.strictEqual(bonusPoint, board.total(), 'the bonus is the open ends\' sum');
          assert.ok(bonusPoint > 0 && bonusPoint % 5 === 0, `a multiple of 5: ${bonusPoint}`);
          assert.ok(openPiles.length > 0 && openPiles.every((t) => board.has(t)), `the open tiles are on the board: ${openPiles}`);
          bonuses[userId] = (bonuses[userId] || 0) + bonusPoint;
          bonusCount += 1;
          assert.ok(totalPoint >= bonuses[userId], 'the total holds the bonuses');
          lastThrower = null;
        } else if (m.en === 'USER_PICK_PILE') {
          drawn.add(m.data.pickPileIndex);
          if (m.data.userId === 'user-asha') {
            draws += 1;
            hand.push(m.data.pickPile);
            if (m.data.isActive || m.data.boneYard > 0) play();
          }
        } else if (m.en === 'GAME_PAUSE_RESUME_TIMER') {
          paused = m.data.isPause;
          if (paused) {
            const mine = m.data.pauseTimerData.find((d) => d.userId === 'user-asha');
            assert.deepStrictEqual(mine.userPile.slice().sort(), hand.slice().sort(), 'the pause lists the hand left');
          }
        } else if (m.en === 'WIN_OF_ROUND') {
          assert.ok(paused, 'the round end follows the pause');
          rounds += 1;
          assert.strictEqual(m.data.roundScoreData.length, 2);
        } else {
          assert.ok(m.data.winnerDeclareData.some((d) => d.isWin && d.userPoint >= 30));
          break;
        }
      }
      assert.ok(rounds >= 1 && throws > 3, `rounds ${rounds}, throws ${throws}, draws ${draws}`);
      assert.ok(bonusCount > 0, 'bonuses were scored');
      assert.ok(await c.feed.quiet((x) => x.en === 'SHOW_MY_PILES', 100), 'no deal after the winner');
      const refused = server.jsonLines((l) => l.event === 'refused');
      assert.deepStrictEqual(refused, [], 'every throw and draw of the client was taken');
    });
  },

  async aSignUpOnANewConnectionToARunningTableGetsItsSnapshot() {
    await withServer([...FAST, '--set', 'seed=3,rejoin=true,holdBot=true'], async (server, connect) => {
      const c = connect();
      await c.connected;
      assert.strictEqual((await c.signUp()).data.GAME_TABLE_INFO.isRejoin, false);
      const deal = await c.message('SHOW_MY_PILES');
      await c.message('USER_TURN_STARTED');
      const [first] = deal.data.piles;
      c.send('USER_THROW_PILE', { oldPile: first, newPile: first, position: 'Middle' });
      await c.feed.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.userTurnStartData[0].currentTurn === 'bot-kabir', { label: "the bot's turn" });
      c.close();
      const again = connect();
      await again.connected;
      const info = (await again.signUp({ fromBack: true })).data.GAME_TABLE_INFO;
      assert.strictEqual(info.isRejoin, true);
      assert.strictEqual(info.tableState, 'ROUND_STARTED');
      assert.deepStrictEqual(info.arrangeTablePiles, [{ newPile: first, oldPile: first, position: 'Middle', connectPile: '' }]);
      assert.strictEqual(info.boneYardIndex.length, 14);
      assert.strictEqual(info.playerDetail.length, 2);
      const own = info.playerDetail.find((d) => d.userId === 'user-asha');
      const bot = info.playerDetail.find((d) => d.userId === 'bot-kabir');
      assert.deepStrictEqual(own.currentPiles.slice().sort(), deal.data.piles.slice(1).sort());
      assert.strictEqual(own.isTurn, false);
      assert.strictEqual(bot.isTurn, true);
      assert.strictEqual(bot.currentPilesLength, 7);
      assert.deepStrictEqual(bot.currentPiles, [], "the opponent's tiles stay hidden");
      // The same connection signing up again (play again) gets a new table.
      assert.strictEqual((await again.signUp()).data.GAME_TABLE_INFO.isRejoin, false);
    });
  },

  async turnsCarryEachTotalAndTheBoardsCountAndTimeOutsPassThenRemoveTheSeat() {
    await withServer([...FAST, '--set', 'seed=3,turnTimeout=true,missLimit=2,bonuses=true'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      const deal = await c.message('SHOW_MY_PILES');
      const first = await c.message('USER_TURN_STARTED');
      assert.deepStrictEqual(first.data.userTurnStartData.map((e) => [e.point, e.board]), [[0, 0], [0, 0]]);
      // The first miss passes the turn to the bot with no move.
      await server.command({ cmd: 'expire' });
      const passed = await c.feed.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.userTurnStartData[0].currentTurn === 'bot-kabir', { from: c.feed.items.indexOf(first) + 1, label: 'the bot\'s turn' });
      assert.strictEqual(passed.data.userTurnStartData[0].pileLength, 7);
      const botThrow = await c.feed.waitFor((m) => m.en === 'USER_THROW_PILE', { label: 'the bot\'s throw' });
      const board = new Board();
      assert.strictEqual(board.apply(botThrow.data), null);
      const mine = await c.feed.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.userTurnStartData[0].currentTurn === 'user-asha', { from: c.feed.items.indexOf(botThrow) + 1, label: 'the own turn again' });
      const totals = server.jsonLines((l) => l.event === 'bonus').reduce((sum, l) => ({ ...sum, [l.userId]: l.totalPoint }), {});
      for (const entry of mine.data.userTurnStartData) {
        assert.strictEqual(entry.point, totals[entry.userId] || 0, `${entry.userId}'s total, not the board's count`);
        assert.strictEqual(entry.board, board.total());
      }
      assert.ok(deal.data.piles.length === 7);
      // The table's hostile cases name the running table: a throw on a tile not on the board.
      const sent = await server.command({ cmd: 'hostile', name: 'throw on no board tile' });
      assert.deepStrictEqual(sent.sent, ['throw on no board tile']);
      const bad = await c.feed.waitFor((m) => m.en === 'USER_THROW_PILE' && m.data.userId === 'bot-kabir' && m.data.oldPile === m.data.newPile, { label: 'the hostile throw' });
      assert.notStrictEqual(board.apply(bad.data), null, 'it fits nothing on the board');
      // The second miss removes the seat and the bot wins.
      await server.command({ cmd: 'expire' });
      const leave = await c.message('LEAVE_TABLE');
      assert.deepStrictEqual([leave.data.seatIndex, leave.data.isTurnMissExpire], [0, true]);
      const result = await c.message('WINNER_DECLARE');
      assert.deepStrictEqual(result.data.winnerDeclareData.map((d) => [d.userId, d.isWin, d.isTie]), [['user-asha', false, false], ['bot-kabir', true, false]]);
    });
  },

  async theBotLeavesAGameTiesAndASnapshotComesBeforeTheFirstDeal() {
    await withServer([...FAST, '--set', 'seed=3,botLeaves=1,firstTurn=bot'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      const leave = await c.message('LEAVE_TABLE');
      assert.deepStrictEqual([leave.data.seatIndex, leave.data.isTurnMissExpire], [1, false]);
      const result = await c.message('WINNER_DECLARE');
      assert.deepStrictEqual(result.data.winnerDeclareData.map((d) => [d.userId, d.isWin]), [['user-asha', true], ['bot-kabir', false]]);
    });
    await withServer([...FAST, '--set', 'seed=3,rejoin=true,holdBot=true,holdDeal=true,firstTurn=bot'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      await c.message('ROUND_TIMER_STARTED');
      c.close();
      const again = connect();
      await again.connected;
      const early = (await again.signUp({ fromBack: true })).data.GAME_TABLE_INFO;
      assert.strictEqual(early.isRejoin, true);
      assert.strictEqual(early.tableState, 'ROUND_TIMER_STARTED');
      assert.deepStrictEqual(early.arrangeTablePiles, []);
      assert.strictEqual(early.boneYardIndex.length, 14);
      assert.deepStrictEqual(early.playerDetail.map((d) => [d.userId, d.currentPilesLength, d.isTurn]), [['user-asha', 0, false], ['bot-kabir', 0, false]]);
      // The deal still comes; a tie then shows in the result and in the next snapshot.
      await server.command({ cmd: 'deal' });
      await again.message('USER_TURN_STARTED');
      await server.command({ cmd: 'winner', tie: true });
      const result = await again.message('WINNER_DECLARE');
      assert.ok(result.data.winnerDeclareData.every((d) => d.isTie && d.isWin));
      again.close();
      const third = connect();
      await third.connected;
      const info = (await third.signUp({ fromBack: true })).data.GAME_TABLE_INFO;
      assert.strictEqual(info.tableState, 'TIE_ROUND');
      assert.ok(info.playerDetail.every((d) => d.isTie && d.isWin));
    });
  },

  async aThrowThatDoesNotFitIsRefused() {
    await withServer([...FAST, '--set', 'seed=3'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      const deal = await c.message('SHOW_MY_PILES');
      await c.message('USER_TURN_STARTED');
      const [first, second] = deal.data.piles;
      c.send('USER_THROW_PILE', { oldPile: first, newPile: second, position: 'Middle' });
      const line = await server.waitLine((l) => l.event === 'refused' && l.name === 'USER_THROW_PILE');
      assert.match(line.reason, /Middle/);
      c.send('USER_PICK_PILE', { pickPileIndex: 20, userId: 'user-asha', tableId: 't', currentRound: 1 });
      await server.waitLine((l) => l.event === 'refused' && l.name === 'USER_PICK_PILE');
    });
  },

  async aNewTableSeatsTheClientThenTheOpponentJoinsAndTheRoundCountsDown() {
    await withServer(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      const answer = await c.signUp();
      const info = answer.data.GAME_TABLE_INFO;
      assert.strictEqual(answer.data.SIGNUP.userId, 'user-asha');
      assert.strictEqual(info.isRejoin, false);
      assert.deepStrictEqual(info.seats.map((s) => s.userId), ['user-asha', undefined]);
      const join = await c.message('JOIN_TABLE');
      assert.strictEqual(join.data.playerDetail.seatIndex, 1);
      assert.strictEqual(join.arg.data.constructor, String, 'every message carries its data as a JSON text');
      assert.strictEqual((await c.message('ROUND_TIMER_STARTED')).data.timer, 1);
      await c.message('LOCK_IN_PERIOD');
      const line = await server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP');
      assert.strictEqual(line.problems, undefined, JSON.stringify(line.problems));
    });
  },

  async theSeatSettingsShapeTheAnswer() {
    await withServer([...FAST, '--set', 'seat=1,opponent=seated'], async (server, connect) => {
      const c = connect();
      await c.connected;
      const info = (await c.signUp()).data.GAME_TABLE_INFO;
      assert.deepStrictEqual(info.seats.map((s) => s.userId), ['bot-kabir', 'user-asha']);
      await c.message('ROUND_TIMER_STARTED');
      assert.ok(await c.feed.quiet((m) => m.en === 'JOIN_TABLE', 100));
    });
    await withServer([...FAST, '--set', 'seats=one,opponent=never'], async (server, connect) => {
      const c = connect();
      await c.connected;
      assert.strictEqual((await c.signUp()).data.GAME_TABLE_INFO.seats.length, 1);
    });
  },

  async requestsAreCheckedAgainstTheirShapes() {
    await withServer(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.send('LEAVE_TABLE', { tableId: 't', extra: 1 });
      const leave = await server.waitLine((l) => l.event === 'request' && l.name === 'LEAVE_TABLE');
      assert.ok(leave.problems.some((p) => p.includes('extra')), JSON.stringify(leave.problems));
      await c.signUp({ fromBack: 'yes' });
      const signUp = await server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP');
      assert.ok(signUp.problems.some((p) => p.includes('fromBack')), JSON.stringify(signUp.problems));
      c.send('USER_THROW_PILE', { oldPile: '6-6', newPile: '6-6', position: 'Middle' });
      const play = await server.waitLine((l) => l.event === 'request' && l.name === 'USER_THROW_PILE');
      assert.strictEqual(play.problems, undefined, 'the first tile goes without connectPile');
    });
  },

  async theHeartbeatIsAnsweredHeldAndSilenced() {
    await withServer(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.send('HEART_BEAT', { tovik: '123' });
      await c.message('HEART_BEAT');
      await server.command({ cmd: 'hbHold', hold: true });
      c.feed.items.length = 0;
      c.send('HEART_BEAT', { tovik: '123' });
      assert.ok(await c.feed.quiet((m) => m.en === 'HEART_BEAT', 150));
      assert.strictEqual((await server.command({ cmd: 'hbHold', hold: false })).released, 1);
      await c.message('HEART_BEAT');
      await server.command({ cmd: 'heartbeat', mode: 'silent' });
      c.feed.items.length = 0;
      c.send('HEART_BEAT', { tovik: '123' });
      assert.ok(await c.feed.quiet((m) => m.en === 'HEART_BEAT', 150));
    });
  },

  async popupsAndHostileMessagesGoOut() {
    await withServer(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      await server.command({ cmd: 'popup', popupType: 'toastPopup', message: 'Hello', action: '' });
      assert.strictEqual((await c.message('SHOW_POPUP')).data.message, 'Hello');
      const sent = await server.command({ cmd: 'hostile' });
      assert.ok(sent.sent.includes('data as an object') && sent.sent.includes('pip past six'));
    });
  },
};

if (require.main === module) harness.runSuites([module.exports], process.argv[2]);
