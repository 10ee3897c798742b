'use strict';
// The self-test of the scripted Poker server: the request reader, then the road of a hand against
// a socket.io client that plays the client's side. `node poker/selftest.js`; exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { readRequest, SIGNUP_HEAD, SIGNUP_TAIL } = require('./lib/requests');
const records = require('./lib/records');
const { bestHand } = require('./lib/hand_rank');
const { splitPots } = require('./lib/pots');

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

function hands() {
  const table = [
    // hole, board, omaha, type, the five
    [['AS', 'KS'], ['QS', 'JS', 'TS', '2D', '3C'], false, 'Royal Flush', ['AS', 'KS', 'QS', 'JS', 'TS']],
    [['AS', '2D'], ['3C', '4H', '5S', 'KD', 'KC'], false, 'Straight', ['AS', '2D', '3C', '4H', '5S']],
    [['7H', '7D'], ['7C', 'KD', 'KC', '2S', '3S'], false, 'Full House', ['7H', '7D', '7C', 'KD', 'KC']],
    [['2H', '3D'], ['AS', 'AD', 'KC', 'KH', 'QS'], false, 'Two Pair', ['AS', 'AD', 'KC', 'KH', 'QS']],
    // Omaha: four spades on the board and one in the hand make no flush and no straight (exactly
    // two from the hand, three from the board).
    [['AS', '2D', '7C', '9H'], ['KS', 'QS', 'JS', 'TS', '3H'], true, 'High Card', ['AS', '9H', 'KS', 'QS', 'JS']],
    [['AS', 'KH', '2C', '2D'], ['2S', '7H', '9D', 'JC', '4S'], true, 'Three of a Kind', ['2C', '2D', '2S', 'JC', '9D']],
  ];
  for (const [hole, board, omaha, type, five] of table) {
    const best = bestHand(hole, board, { omaha });
    assert.strictEqual(best.type, type, `${hole} ${board}`);
    assert.deepStrictEqual([...best.cards].sort(), [...five].sort(), `${hole} ${board}`);
    if (omaha) assert.strictEqual(best.hole.length, 2);
  }
  // An all-in of 50 against 200 and 200, one folded stake of 30: the main pot takes 50 from each
  // and the folded 30, the side pot the rest of the two; the highest stake's unmatched part comes back.
  const { returned, pots } = splitPots([
    { seatIndex: 0, amount: 50, folded: false }, { seatIndex: 1, amount: 200, folded: false },
    { seatIndex: 2, amount: 300, folded: false }, { seatIndex: 3, amount: 30, folded: true },
  ]);
  assert.deepStrictEqual(returned, { seatIndex: 2, amount: 100 });
  assert.deepStrictEqual(pots, [{ amount: 180, eligible: [0, 1, 2] }, { amount: 300, eligible: [1, 2] }]);
}

// Plays the client's seat: `choose(turn)` names the action and amount of each own turn.
function playOwnSeat(c, choose) {
  c.socket.onAny((name, arg) => {
    const body = JSON.parse(String(arg).replace(/^"+|"+$/g, ''));
    if (body.data.en !== 'USER_TURN_STARTED' || body.data.data.seatIndex !== 2) return;
    const [action, amount] = choose(body.data.data);
    const data = action === 'CHECK' || action === 'FOLD' ? {} : { amount };
    c.socket.emit(action, JSON.stringify({ data }), (answer) => c.answers.push({ action, answer: JSON.parse(answer) }));
  });
}

const CASES = {
  requests: async () => requests(),
  'hands and pots': async () => hands(),
  'a whole hand to the showdown and the next hand': () => withServer(['--set', 'players=3,seed=4', '--timer', 'showdownBase=10,showdownPerWinner=10'], async (server) => {
    const c = client(server.port, { text: signUpText({ mode: 'texas', limitType: 'noLimit' }) });
    c.answers = [];
    playOwnSeat(c, (turn) => (turn.playButtonActive.check ? ['CHECK'] : ['CALL', turn.needToCallAmount]));
    try {
      await c.signUp();
      const winner = await c.messages.waitFor((m) => m.en === 'WINNER_DECLARE', { label: 'the winner', ms: 20000 });
      const names = c.messages.items.map((m) => m.en);
      assert.ok(names.includes('COLLECT_POT'));
      assert.ok(names.includes('SHOW_MY_PLAY_ACTION'));
      const record = winner.data.data;
      const paid = record.winnerObject.reduce((sum, pot) => sum + pot.winnerAmmount.reduce((s, w) => s + w.amount, 0), 0);
      const potTotal = record.winnerObject.reduce((sum, pot) => sum + pot.potAmount, 0);
      assert.ok(Math.abs(paid - potTotal) < 0.05, `${paid} paid of ${potTotal}`);
      assert.ok(c.answers.every((a) => a.answer.data.success === true), JSON.stringify(c.answers));
      const boards = c.messages.items.filter((m) => m.en === 'SHOW_COMMUNITY_CARD').map((m) => m.data.data.boardCardIndex);
      if (record.allPlayerCard.length > 0) assert.deepStrictEqual(boards.flat(), [0, 1, 2, 3, 4]);
      await c.messages.waitFor((m) => m.en === 'ACTIVE_PLAYER_LIST', { from: c.messages.items.indexOf(winner) + 1, label: 'the next hand' });
      c.socket.emit('PREVIOUS_GAME_HISTORY', '{"data":{}}', () => {});
      const history = await c.messages.waitFor((m) => m.en === 'PREVIOUS_GAME_HISTORY');
      const hand = history.data.data[0];
      assert.strictEqual(hand.potAmount, potTotal);
      assert.strictEqual(hand.winnerPlayers.length + hand.lostPlayers.length + hand.foldPlayers.length, 3);
    } finally {
      c.close();
    }
  }),
  'six seats play hands with all-ins and side pots': () => withServer(['--set', 'players=6,seed=9,balance=60', '--timer', 'showdownBase=10,showdownPerWinner=10'], async (server) => {
    const c = client(server.port, { text: signUpText({ mode: 'omahaFive', limitType: 'noLimit' }) });
    c.answers = [];
    let turns = 0;
    playOwnSeat(c, (turn) => {
      turns += 1;
      if (turns % 3 === 0) return ['ALLIN', 0];
      if (turn.playButtonActive.raise && turns % 2 === 0) return ['RAISE', turn.raiseStartWith];
      return turn.playButtonActive.check ? ['CHECK'] : ['CALL', turn.needToCallAmount];
    });
    try {
      await c.signUp();
      await server.waitLine((l) => l.event === 'table' && l.phase === 'handOver' && l.hands === 4, { ms: 30000, label: 'four hands' });
      assert.deepStrictEqual(server.jsonLines((l) => l.event === 'error'), []);
      assert.ok(c.answers.every((a) => a.answer.data.success === true), JSON.stringify(c.answers));
      // Chips are never made or lost: every balance and stake adds up to what the table began with.
      let chips = 6 * 60;
      for (const line of server.jsonLines((l) => l.event === 'winner' || l.event === 'rebuy')) {
        if (line.event === 'rebuy') chips += line.to - line.from;
        else assert.ok(Math.abs(line.balances.reduce((sum, b) => sum + b.balance, 0) - chips) < 0.05, JSON.stringify(line));
      }
      const sides = c.messages.items.filter((m) => m.en === 'COLLECT_POT').some((m) => m.data.data.sidePotList.length > 1);
      assert.ok(sides, 'a side pot in four hands');
    } finally {
      c.close();
    }
  }),
  'the client is sent away after its hands': () => withServer(['--set', 'players=2,leaveAfterHands=1', '--timer', 'turn=50,showdownBase=10'], async (server) => {
    const c = client(server.port, { text: signUpText({ mode: 'texas', limitType: 'noLimit' }) });
    try {
      await c.signUp();
      const leave = await c.messages.waitFor((m) => m.en === 'LEAVE_TABLE', { ms: 10000 });
      assert.deepStrictEqual(leave.data.data, { seatIndex: 2, playerLeave: true, isAppKill: true, msg: 'LEFT' });
      assert.strictEqual(c.messages.items.filter((m) => m.en === 'WINNER_DECLARE').length, 1);
    } finally {
      c.close();
    }
  }),
  'a raise past the pot limit and a turn out of order are refused': () => withServer(['--set', 'players=2,ownSeat=2'], async (server) => {
    const c = client(server.port, { text: signUpText({ mode: 'omaha', limitType: 'potLimit' }) });
    try {
      await c.signUp();
      const early = await new Promise((resolve) => c.socket.emit('CHECK', '{"data":{}}', (a) => resolve(JSON.parse(a))));
      assert.strictEqual(early.data.success, false);
      const turn = await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.data.seatIndex === 2);
      const t = turn.data.data;
      assert.ok(t.maxRaiseAmount < t.balance);
      const over = await new Promise((resolve) => c.socket.emit('RAISE', JSON.stringify({ data: { amount: t.maxRaiseAmount + 1 } }), (a) => resolve(JSON.parse(a))));
      assert.strictEqual(over.data.success, false);
      const ok = await new Promise((resolve) => c.socket.emit('RAISE', JSON.stringify({ data: { amount: t.maxRaiseAmount } }), (a) => resolve(JSON.parse(a))));
      assert.strictEqual(ok.data.success, true);
      const shown = await c.messages.waitFor((m) => m.en === 'SHOW_MY_PLAY_ACTION' && m.data.data.seatIndex === 2);
      assert.strictEqual(shown.data.data.callAmount, t.maxRaiseAmount);
    } finally {
      c.close();
    }
  }),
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
      assert.deepStrictEqual(names.slice(2, 2 + ROAD.length), ROAD);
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
  'a second sign-up at a running table gets its rejoin snapshot': () => withServer(['--set', 'players=3,holdTurns=true'], async (server) => {
    const c = client(server.port);
    try {
      await c.signUp();
      const turn = await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.data.seatIndex === 2, { label: 'the own turn' });
      const mark = '{"data":{"userId":"user-asha","tableId":"t","isCheckFoldMark":false,"isCheckMark":false,"isCallMark":true,"isCheckCallAnyMark":false}}';
      await new Promise((resolve) => c.socket.emit('AUTO_CHECKMARK', mark, resolve));
      const again = await c.signUp();
      const r = again.data.REJOIN_TABLE_INFO;
      assert.strictEqual(again.data.GAME_TABLE_INFO, undefined);
      assert.strictEqual(r.isRejoin, true);
      assert.strictEqual(r.tableState, 'ROUND_STARTED');
      assert.strictEqual(r.currentTurn, 2);
      assert.ok(r.currentTurnTimer > 0 && r.currentTurnTimer <= r.userTurnTimer);
      assert.strictEqual(r.needToCallAmount, turn.data.data.needToCallAmount);
      assert.deepStrictEqual(r.playButtonActive, turn.data.data.playButtonActive);
      assert.strictEqual(r.playarDetail.length, 3);
      const own = r.playarDetail.find((p) => p.seatIndex === 2);
      assert.strictEqual(own.currentCards.length, 4);
      assert.ok(r.playarDetail.filter((p) => p.seatIndex !== 2).every((p) => p.currentCards.length === 0), 'no other hand shown');
      assert.ok(r.playarDetail.some((p) => p.playingStatus === 'BigBlind'));
      assert.strictEqual(r.autoActionData.isCallMark, true);
      const logged = server.jsonLines((l) => l.event === 'autoCheckmark')[0];
      assert.deepStrictEqual(logged.order, ['userId', 'tableId', 'isCheckFoldMark', 'isCheckMark', 'isCallMark', 'isCheckCallAnyMark']);
      // The same snapshot as a REJOIN message.
      await server.command({ cmd: 'rejoin' });
      const pushed = await c.messages.waitFor((m) => m.en === 'REJOIN');
      assert.strictEqual(pushed.data.isRejoin, true);
      assert.strictEqual(pushed.data.currentTurn, 2);
    } finally {
      c.close();
    }
  }),
  'the road stands still at its pause points until resumed': () => Promise.all(['waiting', 'lockIn', 'dealt', 'botTurn'].map((at) => (
    withServer(['--set', `players=${at === 'botTurn' ? 4 : 3},holdTurns=true,pauseAt=${at}`, '--timer', 'lockIn=1500'], async (server) => {
      const c = client(server.port);
      try {
        await c.signUp();
        const last = { lockIn: 'LOCK_IN_PERIOD', dealt: 'SHOW_MY_CARDS', botTurn: 'AUTO_TURN' }[at];
        const state = { waiting: 'WAITING_FOR_PLAYERS', lockIn: 'LOCK_IN_PERIOD', dealt: 'START_DEALING_CARD', botTurn: 'ROUND_STARTED' }[at];
        if (last) await c.messages.waitFor((m) => m.en === last, { label: last });
        await server.waitLine((l) => l.event === 'table' && l.phase === 'paused' && l.at === at);
        // Long past the fast pace's steps nothing more comes, and a rejoin finds the table there.
        await new Promise((resolve) => setTimeout(resolve, 200));
        const count = c.messages.items.length;
        const r = (await c.signUp()).data.REJOIN_TABLE_INFO;
        assert.strictEqual(r.tableState, state);
        if (at === 'botTurn') assert.ok(r.currentTurn >= 0 && r.currentTurn !== 2, 'a bot has the turn');
        if (at === 'dealt') assert.strictEqual(r.playarDetail.find((p) => p.seatIndex === 2).currentCards.length, 4);
        assert.strictEqual(r.isExitButtonDisable, at === 'lockIn');
        // The table's clock stands still: the lock-in keeps its whole time.
        if (at === 'lockIn') assert.strictEqual(r.gameStartTimer, '2');
        assert.strictEqual(c.messages.items.length, count);
        assert.ok((await server.command({ cmd: 'resume' })).steps >= 1);
        await c.messages.waitFor((m) => m.en === 'SHOW_MY_PLAY_ACTION' || (m.en === 'USER_TURN_STARTED' && at !== 'botTurn'),
          { from: count, label: 'the road goes on' });
        if (at === 'waiting') assert.ok(c.messages.items.slice(count).some((m) => m.en === 'JOIN_TABLE'), 'the late joiners came after');
        assert.ok((await server.command({ cmd: 'resume' })).error);
      } finally {
        c.close();
      }
    })))),
  'a rejoin after the showdown says the winner was received': () => withServer(['--set', 'players=3,holdTurns=true,holdHands=true'], async (server) => {
    const c = client(server.port);
    try {
      await c.signUp();
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.data.seatIndex === 2, { label: 'the own turn' });
      await new Promise((resolve) => c.socket.emit('FOLD', '{"data":{}}', resolve));
      await c.messages.waitFor((m) => m.en === 'WINNER_DECLARE', { label: 'the winner', ms: 20000 });
      const r = (await c.signUp()).data.REJOIN_TABLE_INFO;
      assert.strictEqual(r.tableState, 'WINNER_DECLARED');
      assert.strictEqual(r.iswinningreceived, true);
      assert.strictEqual(r.playarDetail.find((p) => p.seatIndex === 2).userStatus, 'fold');
    } finally {
      c.close();
    }
  }),
  'the hostile table talk and the short rejoin are made from the running table': () => withServer(['--set', 'players=3,holdTurns=true'], async (server) => {
    const c = client(server.port);
    try {
      await c.signUp();
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED', { label: 'a turn' });
      const names = ['emoji past the panel', 'markup in a message', 'sticker past the list', 'rejoin shorter than its seats'];
      const from = c.messages.items.length;
      for (const name of names) assert.deepStrictEqual((await server.command({ cmd: 'hostile', name })).sent, [name]);
      const talk = await c.messages.waitFor((m) => m.en === 'SEND_MESSAGE_TABLE' && m.data.data.emojiNumber === 99, { from });
      assert.notStrictEqual(talk.data.data.seatIndex, 2);
      const markup = await c.messages.waitFor((m) => m.en === 'SEND_MESSAGE_TABLE' && m.data.data.message.includes('<color'), { from });
      assert.strictEqual(markup.data.data.emojiNumber, 2);
      const sticker = await c.messages.waitFor((m) => m.en === 'SEND_MESSAGE_TABLE' && m.data.data.isSticker, { from });
      assert.strictEqual(sticker.data.data.stickerNumber, 50);
      assert.strictEqual(sticker.data.data.receiverSeatIndex, 2);
      const rejoin = await c.messages.waitFor((m) => m.en === 'REJOIN', { from });
      assert.strictEqual(rejoin.data.tableState, 'WINNER_DECLARED');
      assert.strictEqual(rejoin.data.playarDetail.length, 2);
      assert.ok(rejoin.data.playarDetail[1].seatIndex >= 2, 'a seat index past the list');
      assert.strictEqual(rejoin.data.playarDetail[1].userStatus, 'fold');
    } finally {
      c.close();
    }
  }),
  'table talk goes to every seat and bots talk': () => withServer(['--set', 'players=3,botTalk=100', '--timer', 'turn=200'], async (server) => {
    const c = client(server.port);
    try {
      await c.signUp();
      const text = '{"data":{"emojiNumber":3,"message":"Nice hand!","isSticker":false,"receiverSeatIndex":0,"stickerNumber":0,"receiverUserID":""}}';
      const ack = await new Promise((resolve) => c.socket.emit('SEND_MESSAGE_TABLE', text, (a) => resolve(JSON.parse(a))));
      assert.strictEqual(ack.data.success, true);
      const own = await c.messages.waitFor((m) => m.en === 'SEND_MESSAGE_TABLE' && m.data.data.seatIndex === 2);
      assert.deepStrictEqual(own.data.data, { seatIndex: 2, emojiNumber: 3, message: 'Nice hand!', isSticker: false,
        receiverSeatIndex: 0, stickerNumber: 0, senderUserId: 'user-asha', receiverUserID: '' });
      const bot = await c.messages.waitFor((m) => m.en === 'SEND_MESSAGE_TABLE' && m.data.data.seatIndex !== 2, { label: 'a bot talks' });
      const t = bot.data.data;
      assert.ok(t.isSticker ? t.stickerNumber >= 0 && t.stickerNumber < 6 && t.receiverUserID !== '' : t.emojiNumber >= 0 && t.emojiNumber < 19);
      const sign = server.jsonLines((l) => l.event === 'request' && l.name === 'SEND_MESSAGE_TABLE')[0];
      assert.strictEqual(sign.problems, undefined);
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
