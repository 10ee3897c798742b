'use strict';
// Whole games against the server: four seats driven from the test, two seats left to time out.

const assert = require('assert/strict');
const output = require('../../common/output');
const scenarios = require('../lib/scenarios');
const { Table } = require('../lib/table');
const { createConfig } = require('../lib/settings');
const { QUICK, signUp, withServer } = require('./harness');
const { SeatPlayer, checkGame } = require('./seat_player');

const MAIN_ROAD = ['JOIN_TABLE', 'JOIN_TABLE', 'JOIN_TABLE', 'ROUND_TIMER_STARTED', 'COLLECT_BOOT_VALUE', 'SHOW_MY_CARDS', 'USER_BID_TURN_STARTED'];

const isFinal = (m) => m.en === 'WINNER_DECLARE' && m.data.winner.length === 1;

async function fourSeats() {
  await withServer([...QUICK, '--seat', '2', '--seed', '5'], async (server, connect) => {
    const client = connect();
    const player = new SeatPlayer(client, { bid: 3, tryIllegal: true });
    await client.events.waitFor((e) => e.name === 'connect');
    const connection = await server.waitLine((l) => l.event === 'connection');
    assert.equal(connection.auth.token, 'self-test-token');

    const { form, answer } = await player.signUp(signUp({ totalRound: 2 }));
    assert.equal(form, 'string');
    assert.equal(answer.en, 'SIGNUP');
    assert.equal(answer.userId, 'user-1');
    const info = answer.data.GAME_TABLE_INFO;
    assert.equal(answer.tableId, info.tableId);
    assert.equal(answer.data.SIGNUP.userId, 'user-1');
    assert.ok(!('success' in answer.data));
    assert.deepEqual([info.isRejoin, info.seatIndex, info.noOfPlayer, info.totalPlayers, info.totalRound], [false, 2, '4', 1, 2]);
    assert.equal(typeof info.bootValue, 'string');
    assert.equal(typeof info.winnningAmonut, 'string');
    assert.deepEqual(info.seats.map((s) => s.userId), ['user-1']);

    await client.waitMessage(isFinal, { ms: 20000, label: 'the final board' });
    const messages = client.received();
    assert.deepEqual(messages.slice(0, MAIN_ROAD.length).map((m) => m.en), MAIN_ROAD);
    assert.deepEqual(messages.slice(0, 3).map((m) => m.data.totalPlayers), [2, 3, 4]);
    assert.ok(client.messages.items.every((m) => m.form === 'string'));
    checkGame(messages, { size: 4, ownSeat: 2, rounds: 2 });

    assert.equal(player.refusals.length, 1, 'one throw that is not playable was tried');
    assert.equal(player.refusals[0].answer.data.success, false);
    assert.equal(player.refusals[0].answer.data.error.errorCode, 422);
    assert.ok(server.jsonLines((l) => l.event === 'refused' && l.name === 'USER_THROW_CARD').length === 1);
    assert.ok(player.answers.every((a) => a.answer.data.success === true));
    assert.deepEqual(server.jsonLines((l) => l.event === 'request' && l.problems), [], 'well-formed requests pass the checks');

    const info2 = await client.request('GTI_INFO', { userId: 'user-1' });
    assert.equal(info2.answer.en, 'GTI_INFO');
    assert.deepEqual(info2.answer.data.data, { entryFee: '10', rake: '10%', nmberOfRounds: 2, numberOfPlayer: '4', numberOfCard: 52 });
    assert.ok((await client.request('HELP', { userId: 'user-1' })).answer.data);
    assert.equal((await client.request('HEART_BEAT', {})).answer.en, 'HEART_BEAT');
    const mark = client.mark();
    await client.request('SHOW_SCORE_BOARD', { tableId: info.tableId });
    const board = await client.waitMessage((m) => m.en === 'SHOW_SCORE_BOARD', { from: mark });
    assert.equal(board.data.roundScoreHistory.scores.length, 2);

    await client.request('USER_BID', { seatIndex: 2, bid: '3' });
    const bad = await server.waitLine((l) => l.event === 'request' && l.name === 'USER_BID' && l.problems);
    assert.ok(bad.problems.includes('bid is not a JSON integer'));

    await client.request('LEAVE_TABLE', { tableId: info.tableId, isLeaveFromScoreBoard: true, flag: '' });
    const left = await client.waitMessage((m) => m.en === 'LEAVE_TABLE', { from: mark });
    assert.deepEqual(left.data, { seatIndex: 2, playerLeave: true, msg: 'LEFT' });
  });
}

// The client never plays: the server bids and throws for it, marks it away after two time-outs,
// and takes it back on BACK_IN_GAME_PLAYING. Messages and answers come as objects.
async function twoSeatsTimingOut() {
  const args = [...QUICK, '--scenario', 'two', '--rounds', '1', '--form', 'object', '--set', 'awayAfter=2,leaveAfterGame=true',
    '--timer', 'turn=5,bidTurn=5,lockIn=1,roundTimer=3'];
  await withServer(args, async (server, connect) => {
    const client = connect();
    await client.events.waitFor((e) => e.name === 'connect');
    const { form, answer } = await client.request('SIGNUP', signUp({ noOfPlayer: '2', totalRound: 1 }));
    assert.equal(form, 'object');
    const seat = answer.data.GAME_TABLE_INFO.seatIndex;
    assert.equal(answer.data.GAME_TABLE_INFO.noOfPlayer, '2');
    await client.waitMessage((m) => m.en === 'TIME_OUT_LEAVE_TABLE_POPUP', { label: 'the away popup' });
    await client.request('BACK_IN_GAME_PLAYING', {});
    const back = await client.waitMessage((m) => m.en === 'BACK_IN_GAME_PLAYING');
    assert.equal(back.data.seatIndex, seat);
    await client.waitMessage(isFinal, { ms: 20000, label: 'the final board' });
    assert.ok(client.messages.items.every((m) => m.form === 'object'));
    const messages = client.received();
    assert.deepEqual(messages.slice(1, 4).map((m) => m.en), ['ROUND_TIMER_STARTED', 'LOCK_IN_PERIOD', 'COLLECT_BOOT_VALUE']);
    checkGame(messages, { size: 2, ownSeat: seat, rounds: 1 });
    const ownThrows = messages.filter((m) => m.en === 'USER_THROW_CARD_SHOW' && m.data.seatIndex === seat);
    assert.ok(ownThrows.length >= 13 && ownThrows.every((m) => m.data.turnTimeout === true));
    assert.ok(messages.filter((m) => m.en === 'USER_THROW_CARD_SHOW' && m.data.seatIndex !== seat).every((m) => m.data.turnTimeout === false));
  });
}

// The first seed whose one-round, four-seat game (the client's moves made by the bot logic, as
// its time-outs are) ends in a tie.
function tyingSeed() {
  const restore = output.redirect(() => {});
  try {
    for (let seed = 1; seed < 1000; seed += 1) {
      const { timers, settings } = createConfig({ pace: 'fast' });
      const table = new Table({
        id: 'tie', size: 4, rounds: 1, boot: 10, winningAmount: 36, ownSeat: 0, dealer: 3, seed, timers, settings,
        owner: { userId: 'user-1', username: 'Tester', profilePicture: '' },
        link: { send() {} }, wallets: new Map(),
      });
      scenarios.playUnseen(table, (t) => t.phase === 'roundEnd' && t.tieBreakers > 0);
      if (table.tieBreakers > 0) return seed;
    }
  } finally {
    restore();
  }
  throw new Error('no seed below 1000 ties');
}

async function tieIsPlayedOff() {
  const seed = String(tyingSeed());
  const play = async (extra, check) => {
    const args = [...QUICK, '--seed', seed, '--rounds', '1', '--set', `awayAfter=0${extra}`, '--timer', 'turn=2,bidTurn=2'];
    await withServer(args, async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      await client.request('SIGNUP', signUp({ totalRound: 1 }));
      await client.waitMessage(isFinal, { ms: 20000, label: 'the final board' });
      const messages = client.received();
      checkGame(messages, { size: 4, ownSeat: 0, rounds: 1 });
      check(messages.filter((m) => m.en === 'WINNER_DECLARE'), messages);
    });
  };
  await Promise.all([
    play('', (boards, messages) => {
      assert.ok(boards.length >= 2 && boards[0].data.winner.length > 1, `seed ${seed} ties`);
      assert.equal(boards[0].data.nextRound, 2);
      assert.deepEqual(messages.filter((m) => m.en === 'SHOW_MY_CARDS').map((m) => m.data.currentRound).slice(0, 2), [1, 2]);
      assert.deepEqual(boards[1].data.roundScoreHistory.scores.map((s) => s.title), ['Round 1', 'Tie Breaker 1']);
      assert.ok(boards[0].data.winner.includes(boards[boards.length - 1].data.winner[0]));
    }),
    play(',maxTieBreakers=0', (boards) => {
      assert.equal(boards.length, 1);
    }),
  ]);
}

module.exports = {
  'game: four seats from sign-up to leaving, the client playing': fourSeats,
  'game: two seats, the client timing out and coming back': twoSeatsTimingOut,
  'game: a tie is played off among the tied seats': tieIsPlayedOff,
};
