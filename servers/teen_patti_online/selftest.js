'use strict';
// The self-test of the scripted online Teen Patti server: the road from the handshake to the seat,
// the sign-up's fault and answer forms, the probe endpoint and the hostile table, against a
// socket.io client that plays the client's side. `node teen_patti_online/selftest.js`; exits 1 on
// a failure.

const assert = require('assert');
const http = require('http');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');

const SCRIPT = path.join(__dirname, 'server.js');

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

// A client with an empty auth object that signs up, buys in with the answer's entry fee and
// collects every message until `until` arrives.
function play(port, { until = 'START_GAME_TIMER_INFO', buyIn = true } = {}) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: {}, reconnection: false });
    const got = { acks: {}, messages: [] };
    const done = () => {
      socket.close();
      resolve(got);
    };
    socket.on('connect', () => {
      socket.emit('SIGN_UP', JSON.stringify({ userName: 'Asha', userId: 'u-1', accessToken: 't' }), (answer) => {
        got.acks.SIGN_UP = JSON.parse(answer);
        if (until === 'SIGN_UP') return done();
        if (!buyIn) return undefined;
        socket.emit('SELECT_AVAILABLE_CHIP', JSON.stringify({ amount: got.acks.SIGN_UP.data.entryFee.toFixed(2) }), (a) => {
          got.acks.SELECT_AVAILABLE_CHIP = JSON.parse(a);
        });
        return undefined;
      });
    });
    socket.onAny((name, arg) => {
      got.messages.push({ name, body: JSON.parse(arg) });
      if (name === until) done();
    });
    setTimeout(() => reject(new Error(`no ${until} in time`)), 10000);
  });
}

// A connected client that records every message: `ask` sends a request and resolves with its
// answer, `waitFor` resolves with the n-th message of a name.
async function client(port) {
  const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: {}, reconnection: false });
  const messages = [];
  socket.onAny((name, arg) => messages.push({ name, body: JSON.parse(arg) }));
  const ask = (name, body) => new Promise((resolve) => socket.emit(name, JSON.stringify(body), (a) => resolve(JSON.parse(a))));
  const waitFor = (name, n = 1) => new Promise((resolve, reject) => {
    const t0 = Date.now();
    const poll = () => {
      const got = messages.filter((m) => m.name === name);
      if (got.length >= n) resolve(got[n - 1].body);
      else if (Date.now() - t0 > 5000) reject(new Error(`no ${name}`));
      else setTimeout(poll, 20);
    };
    poll();
  });
  await new Promise((resolve) => socket.on('connect', resolve));
  return { socket, messages, ask, waitFor };
}

// Plays the client's seat through a hand: sees the cards at the first turn, then matches (or asks
// for a side show when offered and `sideShow`), accepts a side show asked of it, until `until`.
function hand(port, { until = 'WAITING_FOR_OTHER', sideShow = false } = {}) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: {}, reconnection: false });
    const got = { acks: {}, messages: [] };
    let me = null;
    const send = (name, body) => socket.emit(name, JSON.stringify(body), (a) => { got.acks[name] = JSON.parse(a); });
    socket.on('connect', () => {
      socket.emit('SIGN_UP', JSON.stringify({ userName: 'Asha', userId: 'u-1', accessToken: 't' }), (answer) => {
        got.acks.SIGN_UP = JSON.parse(answer);
        socket.emit('SELECT_AVAILABLE_CHIP', JSON.stringify({ amount: '100.00' }), (a) => {
          me = JSON.parse(a).data.playerGamePlay.entityId;
        });
      });
    });
    socket.onAny((name, arg) => {
      const body = JSON.parse(arg);
      got.messages.push({ name, body });
      if (name === 'SIDESHOW_TIMER_STARTED' && body.oppoPlayerId === me) send('SIDESHOW_ACCEPTED', {});
      if (name === 'USER_TURN_STARTED' && body.playerId === me) {
        if (!got.acks.SEE_CARD) send('SEE_CARD', { accepted: true });
        else send('MATCH', { accepted: true });
      }
      if (name === 'UPDATE_ACTION_BUTTON') {
        if (sideShow && body.allowedActions.allowedActionSideShow) send('SIDE_SHOW', {});
        else send('MATCH', { accepted: true });
      }
      if (name === until) {
        socket.close();
        resolve(got);
      }
    });
    setTimeout(() => reject(new Error(`no ${until} in time`)), 15000);
  });
}

function get(port, query = '') {
  return new Promise((resolve) => {
    http.get(`http://127.0.0.1:${port}/ping${query}`, (res) => {
      res.resume();
      resolve(res.statusCode);
    }).on('error', () => resolve(0));
  });
}

const CASES = {
  'the sign-up and the buy-in seat the client': () => withServer([], async (server) => {
    const got = await play(server.port);
    const signUp = got.acks.SIGN_UP;
    assert.strictEqual(signUp.error, false);
    assert.strictEqual(signUp.data.reconnection, false);
    assert.strictEqual(signUp.data.entryFee, 100);
    assert.ok(signUp.data.configMessages.leaveConfirmation);
    assert.strictEqual(got.acks.SELECT_AVAILABLE_CHIP.data.playerGamePlay.availableChips, 100);
    assert.deepStrictEqual(got.messages.map((m) => m.name), ['JOIN_LOBBY', 'JOIN_LOBBY', 'JOIN_LOBBY', 'JOIN_LOBBY', 'START_GAME_TIMER_INFO']);
    assert.deepStrictEqual(got.messages.map((m) => m.body.seatIndex).slice(0, 4), [2, 3, 4, 5]);
    assert.deepStrictEqual(server.jsonLines((l) => l.event === 'connection')[0].auth, {});
    const buyIn = server.jsonLines((l) => l.event === 'request' && l.name === 'SELECT_AVAILABLE_CHIP')[0];
    assert.deepStrictEqual(buyIn.data, { amount: '100.00' });
  }),
  'a refused sign-up is a failure answer, with the popup blocked on demand': () =>
    withServer(['--signup', 'refuse:503', '--set', 'blockPopup=true'], async (server) => {
      const got = await play(server.port, { until: 'SIGN_UP' });
      assert.deepStrictEqual(got.acks.SIGN_UP, { error: true, blockPopup: true, message: 'Sign-up refused (503)', errrCode: '503' });
    }),
  'the tutorial and the reconnection answers': () => withServer(['--set', 'answer=ftue'], async (server) => {
    const ftue = await play(server.port, { until: 'SIGN_UP' });
    assert.ok(ftue.acks.SIGN_UP.data.FTUEDATA.data.tableGamePlay);
    await server.command({ cmd: 'set', answer: 'reconnection' });
    const again = await play(server.port, { until: 'SIGN_UP' });
    assert.strictEqual(again.acks.SIGN_UP.data.reconnection, true);
    assert.strictEqual(again.acks.SIGN_UP.data.playerGamePlay.seatIndex, 2);
  }),
  'a whole hand: boot, dealer, deal, turns, see, match, the show and the winner; a rejoin mid-hand': () =>
    withServer(['--set', 'autoStart=true'], async (server) => {
      const got = await hand(server.port);
      const names = got.messages.map((m) => m.name);
      for (const name of ['COLLECT_BOOT', 'DEALER', 'OPEN_ONE_CARD', 'USER_TURN_STARTED', 'FOLD', 'MATCH', 'UPDATE_ACTION_BUTTON',
        'SIDE_SHOW', 'SIDESHOW_ACCEPTED', 'SIDESHOW_WINNER', 'WINNER_STARTED', 'WINNER', 'WAITING_FOR_OTHER']) {
        assert.ok(names.includes(name), `${name} missing from ${names.join(',')}`);
      }
      assert.strictEqual(got.acks.SEE_CARD.data.cards.length, 3);
      const show = got.messages.find((m) => m.name === 'SIDE_SHOW').body;
      assert.strictEqual(show.isShowTime, true);
      const winner = got.messages.find((m) => m.name === 'WINNER').body;
      assert.strictEqual(winner.winners.length, 1);
      assert.strictEqual(winner.playersCard.length, 2);
      const again = await play(server.port, { until: 'SIGN_UP' });
      assert.strictEqual(again.acks.SIGN_UP.data.reconnection, true);
      assert.strictEqual(again.acks.SIGN_UP.data.tableGamePlay.playerList.length, 4);
    }),
  'the last hands: the hand played, made-up ones, a failure and an unasked four-card LAST_HAND': () =>
    withServer(['--set', 'autoStart=true', '--set', 'hands=1'], async (server) => {
      await hand(server.port);
      const { socket, messages, ask } = await client(server.port);
      await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      const played = await ask('MULTIPLE_LAST_HAND', {});
      assert.strictEqual(played.data.length, 1);
      const rows = played.data[0].tableGamePlay.playerList;
      const own = rows.find((r) => r.entityId === 'p-u-1');
      assert.strictEqual(played.data[0].tableGamePlay.playerId, 'p-u-1');
      assert.strictEqual(own.card.length, 3);
      assert.ok(own.lastCallAmount >= 10, JSON.stringify(own));
      assert.strictEqual(rows.filter((r) => r.winner).length, 1);
      await server.command({ cmd: 'set', lastHandsMade: 5, lastHandCards: 4 });
      const made = await ask('MULTIPLE_LAST_HAND', {});
      assert.deepStrictEqual(made.data.map((h) => h.tableGamePlay.handId), ['hand-1', 'hand-2', 'hand-3', 'hand-4', 'hand-5']);
      assert.strictEqual(made.data[0].tableGamePlay.playerList[0].card.length, 4);
      await server.command({ cmd: 'set', lastHandFails: true });
      assert.strictEqual((await ask('MULTIPLE_LAST_HAND', {})).error, true);
      await server.command({ cmd: 'lastHand', hands: 2, cards: 4 });
      await new Promise((resolve) => setTimeout(resolve, 200));
      const pushed = messages.find((m) => m.name === 'LAST_HAND');
      assert.strictEqual(pushed.body.data.length, 2);
      socket.close();
    }),
  'a community-card table: the slots in the deal and the snapshot, the cards opened, five from a hostile table, BEST_HAND': () =>
    withServer(['--set', 'communityOpen=3'], async (server) => {
      const { socket, ask, waitFor } = await client(server.port);
      await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      const seated = await ask('SELECT_AVAILABLE_CHIP', { amount: '100.00' });
      assert.strictEqual(seated.data.communityCardVisible, true);
      await waitFor('START_GAME_TIMER_INFO');
      await server.command({ cmd: 'start' });
      const deal = await waitFor('OPEN_ONE_CARD');
      assert.strictEqual(deal.communityCardVisible, true);
      assert.strictEqual(deal.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD, 3);
      await server.command({ cmd: 'communityCard', count: 1 });
      const one = await waitFor('COMMUNITY_CARD');
      assert.strictEqual(one.cards.length, 1);
      await server.command({ cmd: 'communityCard', count: 3 });
      const three = await waitFor('COMMUNITY_CARD', 2);
      assert.strictEqual(three.cards[0], one.cards[0]);
      await server.command({ cmd: 'communityCard', count: 5 });
      assert.strictEqual((await waitFor('COMMUNITY_CARD', 3)).cards.length, 5);
      await server.command({ cmd: 'bestHand', slots: [1, 2], strength: 60 });
      const best = await waitFor('BEST_HAND');
      assert.deepStrictEqual(best.communityCard, three.cards.slice(1));
      assert.strictEqual(best.handStrength, 60);
      const again = await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      assert.deepStrictEqual(again.data.tableGamePlay.communityCard, three.cards);
      assert.strictEqual(again.data.NUMBER_OF_OPEN_CARD_CUMMINITY_CARD, 3);
      socket.close();
    }),
  'a side show the asked bot rejects': () =>
    withServer(['--set', 'autoStart=true', '--set', 'botFolds=0', '--set', 'sideShowAnswer=reject'], async (server) => {
      const got = await hand(server.port, { sideShow: true, until: 'SIDESHOW_REJECTED' });
      const names = got.messages.map((m) => m.name);
      assert.ok(names.indexOf('SIDE_SHOW') < names.indexOf('SIDESHOW_REJECTED'), names.join(','));
    }),
  'a side show a bot asks of the client': () =>
    withServer(['--set', 'autoStart=true', '--set', 'botFolds=0', '--set', 'botSideShow=true'], async (server) => {
      const got = await hand(server.port, { until: 'SIDESHOW_WINNER' });
      const names = got.messages.map((m) => m.name);
      assert.ok(names.includes('SIDESHOW_TIMER_STARTED'), names.join(','));
      const accepted = got.messages.find((m) => m.name === 'SIDESHOW_ACCEPTED').body;
      assert.strictEqual(accepted.playerData.playerCard.length, 3);
    }),
  'the rebuy: its info, the amount added, the sit-in, the buttons and the low-balance alert; the rows by setting': () =>
    withServer(['--set', 'buyInRows=2'], async (server) => {
      const socket = io(`http://127.0.0.1:${server.port}`, { transports: ['websocket'], auth: {}, reconnection: false });
      const messages = [];
      socket.onAny((name, arg) => messages.push({ name, body: JSON.parse(arg) }));
      const ask = (name, body) => new Promise((resolve) => socket.emit(name, JSON.stringify(body), (a) => resolve(JSON.parse(a))));
      await new Promise((resolve) => socket.on('connect', resolve));
      const signUp = await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      assert.deepStrictEqual(signUp.data.buyInInfo.map((r) => r.amount), [100, 1000]);
      await ask('SELECT_AVAILABLE_CHIP', { amount: '300.00' });
      const info = await ask('GET_REBUY_INFO', {});
      assert.strictEqual(info.error, false);
      assert.strictEqual(info.data.availableChips, 300);
      assert.strictEqual(info.data.tolviWallet, 1200);
      const rebuy = await ask('REBUY', { amount: '250.00' });
      assert.deepStrictEqual(rebuy.data, { playerId: 'p-u-1', availableChips: 550, reBuyAllowed: true });
      assert.deepStrictEqual(await ask('SITIN', { auto: true, reason: 'Rebuy Click From Button' }), {});
      await server.command({ cmd: 'set', rebuyFails: true, rebuyInfoFails: true });
      assert.strictEqual((await ask('REBUY', { amount: '1.00' })).error, true);
      assert.strictEqual((await ask('GET_REBUY_INFO', {})).error, true);
      await server.command({ cmd: 'rebuyButton', required: false });
      await server.command({ cmd: 'lowBalance', exitTime: true });
      await new Promise((resolve) => setTimeout(resolve, 200));
      socket.close();
      assert.deepStrictEqual(messages.find((m) => m.name === 'REBUY_UI_BUTTON').body, { rebuyRequired: false });
      const low = messages.find((m) => m.name === 'LOW_BALANCE_ALERT').body;
      assert.strictEqual(low.isLowBalanceAlertExitTime, true);
      assert.strictEqual(low.availableChips, 550);
      assert.deepStrictEqual(server.jsonLines((l) => l.event === 'sitin')[0].reason, 'Rebuy Click From Button');
    }),
  'sit out in the hand packs the seat, sit in waits for the next hand, the switch seats at a new table': () =>
    withServer([], async (server) => {
      const { socket, messages, ask, waitFor } = await client(server.port);
      await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      await ask('SELECT_AVAILABLE_CHIP', { amount: '100.00' });
      await waitFor('START_GAME_TIMER_INFO');
      await server.command({ cmd: 'start' });
      await waitFor('OPEN_ONE_CARD');
      assert.deepStrictEqual(await ask('SITOUT', {}), {});
      const out = await waitFor('SITOUT');
      assert.strictEqual(out.playerId, 'p-u-1');
      assert.strictEqual(out.removeTimer, true);
      assert.strictEqual(out.afterWinner, false);
      assert.deepStrictEqual(await ask('SITIN', { auto: false, reason: '' }), {});
      const back = await waitFor('SITIN');
      assert.strictEqual(back.playerId, 'p-u-1');
      assert.deepStrictEqual(await ask('SWITCH_TABLE', {}), {});
      const again = await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
      assert.strictEqual(again.data.reconnection, false);
      socket.close();
      assert.strictEqual(server.jsonLines((l) => l.event === 'switch').length, 1);
    }),
  'the result screen, the new battle, the cancel and an accepted rematch': () => withServer([], async (server) => {
    const socket = io(`http://127.0.0.1:${server.port}`, { transports: ['websocket'], auth: {}, reconnection: false });
    const messages = [];
    socket.onAny((name, arg) => messages.push({ name, body: JSON.parse(arg) }));
    const ask = (name, body) => new Promise((resolve) => socket.emit(name, JSON.stringify(body), (a) => resolve(JSON.parse(a))));
    const until = (name) => new Promise((resolve, reject) => {
      const t0 = Date.now();
      const poll = () => {
        const m = messages.find((x) => x.name === name);
        if (m) resolve(m.body);
        else if (Date.now() - t0 > 5000) reject(new Error(`no ${name}`));
        else setTimeout(poll, 20);
      };
      poll();
    });
    await new Promise((resolve) => socket.on('connect', resolve));
    await ask('SIGN_UP', { userName: 'Asha', userId: 'u-1', accessToken: 't' });
    await ask('SELECT_AVAILABLE_CHIP', { amount: '100.00' });
    await until('START_GAME_TIMER_INFO');
    await server.command({ cmd: 'result', time: 0, totalTime: 20, ownWins: false });
    const result = await until('RESULT_SCREEN');
    assert.strictEqual(result.winner.entityId, 'bot-1');
    assert.strictEqual(result.losser.entityId, 'p-u-1');
    assert.deepStrictEqual(result.timerInfo, { time: 0, totalTime: 20 });
    await server.command({ cmd: 'result', seatless: true });
    const screens = () => messages.filter((m) => m.name === 'RESULT_SCREEN');
    for (let i = 0; i < 250 && screens().length < 2; i += 1) await new Promise((resolve) => setTimeout(resolve, 20));
    assert.strictEqual(screens().length, 2);
    const ghosts = screens()[1].body;
    assert.deepStrictEqual([ghosts.winner.entityId, ghosts.losser.entityId], ['nobody-p-u-1', 'nobody-bot-1']);
    assert.deepStrictEqual(await ask('CANCEL_BATTLE', {}), {});
    const restart = await ask('RESTART_GAME', {});
    assert.strictEqual(restart.data.playerGamePlay.entityId, 'p-u-1');
    assert.deepStrictEqual(await ask('REMATCH', {}), {});
    await until('REMATCH_ACCEPTED');
    const data = await until('REMATCH_DATA');
    assert.ok(data.data.tableGamePlay);
    socket.close();
    assert.strictEqual(server.jsonLines((l) => l.event === 'cancel').length, 1);
  }),

  'a head-to-head battle ends in its result screen, the hand\'s winner first': () =>
    withServer(['--set', 'autoStart=true,bots=1,botFolds=0,hands=1,resultAfterGame=true,battleTime=8'], async (server) => {
      const got = await hand(server.port, { until: 'RESULT_SCREEN' });
      const winner = got.messages.find((m) => m.name === 'WINNER').body.winners[0].playerGamePlayId;
      const result = got.messages.find((m) => m.name === 'RESULT_SCREEN').body;
      const ids = [result.winner.entityId, result.losser.entityId];
      assert.strictEqual(ids[0], winner);
      assert.deepStrictEqual([...ids].sort(), ['bot-1', 'p-u-1']);
      assert.deepStrictEqual(result.timerInfo, { time: 8, totalTime: 8 });
      assert.deepStrictEqual(result.reMatchTimer, { time: 8, totalTime: 8 });
      assert.strictEqual(got.messages.filter((m) => m.name === 'WINNER').length, 1);
    }),
  'the probe endpoint answers as set': () => withServer([], async (server) => {
    assert.strictEqual(await get(server.port), 200);
    for (const status of [298, 299, 500]) {
      await server.command({ cmd: 'set', probeStatus: status });
      assert.strictEqual(await get(server.port), status);
    }
  }),
  'the hostile table covers every message name': () => withServer([], async (server) => {
    const socket = io(`http://127.0.0.1:${server.port}`, { transports: ['websocket'], auth: {}, reconnection: false });
    await new Promise((resolve) => socket.on('connect', resolve));
    const seen = new Set();
    socket.onAny((name) => seen.add(name));
    const answer = await server.command({ cmd: 'hostile', skip: ['long text', 'long name', 'deep nesting'] });
    assert.ok(answer.ok, JSON.stringify(answer));
    await new Promise((resolve) => setTimeout(resolve, 300));
    socket.close();
    assert.ok(seen.has('SIGN_UP') && seen.has('RE_DEAL_BUTTON') && seen.has('None'), [...seen].join(','));
    assert.ok(!seen.has('FORCE_EXIT'));
  }),
};

harness.runSuites([CASES], process.argv[2]);
