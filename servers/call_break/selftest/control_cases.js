'use strict';
// The stdin commands a test uses to inject faults and push messages.

const assert = require('assert/strict');
const rules = require('../lib/rules');
const { QUICK, signUp, withServer } = require('./harness');
const { SeatPlayer } = require('./seat_player');

async function connected(connect) {
  const client = connect();
  await client.events.waitFor((e) => e.name === 'connect');
  return client;
}

async function signUpModes() {
  await withServer(QUICK, async (server, connect) => {
    const client = await connected(connect);
    const cases = [
      // [command, check of the acknowledgement]
      [{ mode: 'refuse', code: 500, count: 1 }, (a) => assert.deepEqual([a.data.success, a.data.error.errorCode], [false, 500])],
      [{ mode: 'refuse', code: 503, count: 1 }, (a) => assert.equal(a.data.error.errorCode, 503)],
      [{ mode: 'never', count: 1 }, (a) => assert.equal(a, null)],
      [{ mode: 'answer', explicitSuccess: true, count: 1 }, (a) => assert.equal(Object.keys(a.data)[0], 'success')],
    ];
    for (const [mode, check] of cases) {
      assert.equal((await server.command({ cmd: 'signup', ...mode })).ok, true);
      // Only the unanswered sign-up is waited for briefly; an answer may take a loaded machine longer.
      const result = await client.request('SIGNUP', signUp(), mode.mode === 'never' ? 300 : undefined);
      check(result && result.answer);
      // Each mode applied to one sign-up only.
      assert.equal((await client.request('SIGNUP', signUp())).answer.data.GAME_TABLE_INFO.seatIndex, 0);
    }
    await server.command({ cmd: 'signup', mode: 'delay', ms: 150 });
    const started = Date.now();
    assert.ok((await client.request('SIGNUP', signUp())).answer.data.SIGNUP);
    assert.ok(Date.now() - started >= 140);
    // A delayed answer to a client that went away is dropped, not seated.
    client.socket.emit('SIGNUP', JSON.stringify({ data: signUp() }), () => {});
    client.close();
    await server.waitLine((l) => l.event === 'signup' && l.action === 'dropped');
  });
}

async function rejectedConnections() {
  await withServer(QUICK, async (server, connect) => {
    await server.command({ cmd: 'reject', count: 2, message: 'go away', code: 403, content: 'banned for the test' });
    const client = connect();
    let from = 0;
    for (let attempt = 0; attempt < 2; attempt += 1) {
      const error = await client.events.waitFor((e) => e.name === 'connect_error', { from });
      from = client.events.items.indexOf(error) + 1;
      assert.deepEqual([error.message, error.data], ['go away', { code: 403, content: 'banned for the test' }]);
      client.socket.connect();
    }
    await client.events.waitFor((e) => e.name === 'connect');
    await server.waitLine((l) => l.event === 'rejected' && l.left === 0);
    const rejected = server.jsonLines((l) => l.event === 'rejected');
    assert.deepEqual(rejected.map((l) => [l.auth.token, l.left]), [['self-test-token', 1], ['self-test-token', 0]]);
  });
}

async function heartbeats() {
  await withServer(QUICK, async (server, connect) => {
    const client = await connected(connect);
    assert.equal((await client.request('HEART_BEAT', {})).answer.en, 'HEART_BEAT');
    await server.command({ cmd: 'heartbeat', mode: 'slow', ms: 120 });
    const started = Date.now();
    assert.ok(await client.request('HEART_BEAT', {}));
    assert.ok(Date.now() - started >= 110);
    await server.command({ cmd: 'heartbeat', mode: 'silent' });
    assert.equal(await client.request('HEART_BEAT', {}, 200), null);
    assert.equal((await server.command({ cmd: 'heartbeat', mode: 'loud' })).ok, false);
  });
}

async function pushedMessages() {
  await withServer(QUICK, async (server, connect) => {
    const client = await connected(connect);
    await client.request('SIGNUP', signUp());
    let from = client.mark();
    await server.command({ cmd: 'popup', type: 'commonPopup', button_color: null, reason: 'testing' });
    const popup = await client.waitMessage((m) => m.en === 'SHOW_POPUP', { from });
    assert.equal(popup.reason, 'testing');
    assert.deepEqual([popup.data.popupType, popup.data.buttonCounts, popup.data.button_methods.length], ['commonPopup', 2, 2]);
    assert.ok(!('button_color' in popup.data));

    await server.command({ cmd: 'set', form: 'object' });
    from = client.mark();
    await server.command({ cmd: 'push', message: { en: 'LOCK_IN_PERIOD', data: { msg: 'No leaving now' } } });
    const pushed = await client.messages.waitFor((m) => m.message.en === 'LOCK_IN_PERIOD', { from });
    assert.equal(pushed.form, 'object');

    await server.command({ cmd: 'emit', event: 'JOIN_TABLE', args: [{ data: 5 }] });
    await client.messages.waitFor((m) => m.event === 'JOIN_TABLE' && m.message === 5, { from });

    await server.command({ cmd: 'away' });
    const away = await client.waitMessage((m) => m.en === 'TIME_OUT_LEAVE_TABLE_POPUP', { from });
    assert.ok(away.data.tital && away.data.msg);
    await server.command({ cmd: 'rejoin' });
    assert.equal((await client.waitMessage((m) => m.en === 'REJOIN', { from })).isRejoin, true);

    const state = await server.command({ cmd: 'state' });
    assert.equal(state.state.seats[0].away, true);
    await server.command({ cmd: 'kick' });
    const kicked = await client.waitMessage((m) => m.en === 'LEAVE_TABLE', { from });
    assert.deepEqual(kicked.data, { seatIndex: 0, playerLeave: true, msg: 'LEFT' });
    assert.equal((await server.command({ cmd: 'state' })).state, null);
    for (const bad of [{ cmd: 'nothing' }, { cmd: 'timers', turnn: 5 }, { cmd: 'set', form: 'xml' }, { cmd: 'scenario', name: 'rejoin-nowhere' }]) {
      assert.equal((await server.command(bad)).ok, false, JSON.stringify(bad));
    }

    await server.command({ cmd: 'disconnect' });
    assert.equal((await client.events.waitFor((e) => e.name === 'disconnect')).reason, 'io server disconnect');
  });
}

// Requests that break every rule are reported and answered where they can be; the server goes on.
async function hostileRequests() {
  await withServer(QUICK, async (server, connect) => {
    const client = await connected(connect);
    const odd = await client.request('SIGNUP', { userId: 7, totalRound: 'x', entryFee: 'abc', userName: null });
    assert.deepEqual([odd.answer.userId, odd.answer.data.GAME_TABLE_INFO.totalRound, odd.answer.data.GAME_TABLE_INFO.bootValue], ['guest', 5, '10']);
    for (const args of [['{not json'], [42], [], ['{"data":[1,2]}'], ['{"data":{"seatIndex":"0","card":5}}']]) {
      client.socket.emit('USER_THROW_CARD', ...args, () => {});
    }
    client.socket.emit('NOT_A_REQUEST', '{"data":{}}', () => {});
    const refused = await client.request('USER_THROW_CARD', { seatIndex: 0, card: 'Z-99' });
    assert.equal(refused.answer.data.success, false);
    assert.equal((await client.request('HEART_BEAT', {})).answer.en, 'HEART_BEAT');
    // The server's log of the requests may come after its answers: its last line is the heartbeat's.
    await server.waitLine((l) => l.event === 'request' && l.name === 'HEART_BEAT');
    const lines = server.jsonLines((l) => l.event === 'request' && l.name === 'USER_THROW_CARD');
    assert.ok(lines.slice(0, 5).every((l) => l.problems && l.problems.length > 0));
    assert.ok(server.jsonLines((l) => l.event === 'request' && l.name === 'NOT_A_REQUEST')[0].problems.length > 0);
    assert.deepEqual(server.jsonLines((l) => l.event === 'error'), []);
  });
}

// The shared table of hostile messages goes out as it stands, in the game's envelope, and the
// server goes on answering.
async function hostileMessages() {
  await withServer(QUICK, async (server, connect) => {
    const client = await connected(connect);
    assert.equal((await server.command({ cmd: 'hostile', name: 'nothing of the kind' })).ok, false);
    const answer = await server.command({ cmd: 'hostile' });
    assert.ok(answer.ok && answer.sent.length > 10);
    await client.messages.waitFor(() => client.messages.items.length === answer.sent.length, { label: 'every hostile message' });
    const items = client.messages.items;
    assert.ok(items.every((m) => m.event === 'SHOW_MY_CARDS'));
    assert.equal(items[answer.sent.indexOf('no argument')].args.length, 0);
    assert.deepEqual(items[answer.sent.indexOf('text that is no JSON')].args, [{ data: '{not json' }]);
    assert.equal(items[answer.sent.indexOf('unknown name')].message.en, 'NOT_A_MESSAGE_OF_THE_GAME');
    assert.equal(server.jsonLines((l) => l.event === 'hostile').length, answer.sent.length);
    assert.equal((await client.request('HEART_BEAT', {})).answer.en, 'HEART_BEAT');
  });
}

// With "forgiving", a throw that is not playable is answered with a toast and the same turn again.
async function forgivingThrows() {
  await withServer([...QUICK, '--set', 'forgiving=true', '--seed', '5'], async (server, connect) => {
    const client = await connected(connect);
    const player = new SeatPlayer(client, { bid: 2, throws: 0 });
    await player.signUp(signUp());
    const isOwnTurn = (m) => m.en === 'USER_TURN_STARTED' && m.data.seatIndex === player.seat;
    let turn = await client.waitMessage(isOwnTurn);
    while (turn.data.card.length === 0 || rules.playableCards(player.hand, turn.data.card).length === player.hand.length) {
      // A lead, or every card playable: throw one and wait for the next own turn.
      await client.request('USER_THROW_CARD', { seatIndex: player.seat, card: rules.playableCards(player.hand, turn.data.card)[0] });
      turn = await client.waitMessage(isOwnTurn, { from: client.after(turn) });
    }
    const from = client.after(turn);
    const illegal = player.hand.find((card) => !rules.playableCards(player.hand, turn.data.card).includes(card));
    const { answer } = await client.request('USER_THROW_CARD', { seatIndex: player.seat, card: illegal });
    assert.equal(answer.data.error.errorCode, 422);
    await client.waitMessage((m) => m.en === 'SHOW_POPUP' && m.data.popupType === 'toastPopup', { from });
    const again = await client.waitMessage(isOwnTurn, { from });
    assert.deepEqual(again.data.card, turn.data.card);
    assert.ok(again.data.time >= 1 && again.data.time <= turn.data.time);
  });
}

module.exports = {
  'control: sign-up answered, refused, unanswered, delayed': signUpModes,
  'control: a middleware refusing connections': rejectedConnections,
  'control: heartbeat answered, slow, silent': heartbeats,
  'control: pushed messages, popups, away, kick, bad commands, disconnect': pushedMessages,
  'control: requests that break the rules': hostileRequests,
  'control: the hostile messages go out in the envelope': hostileMessages,
  'control: a forgiving table gives a refused turn back': forgivingThrows,
};
