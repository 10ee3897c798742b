'use strict';
// Whole games against the server: the client's seat played from the test, and the server's own
// arithmetic checked against what it sent.

const assert = require('assert/strict');
const cards = require('../lib/cards');
const { QUICK, signUp, withServer } = require('./harness');

const MAIN_ROAD = ['SIGNUP', 'JOIN_TABLE', 'JOIN_TABLE', 'JOIN_TABLE', 'JOIN_TABLE', 'ACTIVE_PLAYER', 'TABLE_LOCK',
  'COLLECT_BOOT_VALUE', 'CARD_DISTRIBUTE', 'GLOBAL_ROUND_TIMER_START'];

// Plays the own seat: the second card shown, hits below 17, stands otherwise.
async function playOwnSeat(client, ownSeat) {
  const deal = await client.waitEvent('CARD_DISTRIBUTE');
  const own = deal.data.CardData.find((d) => d.seatIndex === ownSeat);
  await client.waitEvent('GLOBAL_ROUND_TIMER_START');
  client.send('SHOW_ONE_CARD', { tableId: 'ignored', userId: 'user-1', cards: own.cardkey[1] });
  const chosen = await client.waitEvent('SELECTED_CARD');
  let mine = own.cardkey.slice();
  let from = client.after(chosen);
  for (;;) {
    const next = await client.waitMessage((m) => m.eventName === 'USER_TURN_TIMER' || m.eventName === 'WINNING', { from, ms: 10000 });
    from = client.after(next);
    if (next.eventName === 'WINNING') return { own, chosen, winning: next, mine };
    if (cards.total(mine) > 21) continue;
    if (cards.total(mine) < 17) {
      client.send('HIT', { tableId: '', userId: 'user-1' });
      const card = await client.waitMessage((m) => m.eventName === 'HIT_ACTION' && m.data.seatIndex === ownSeat, { from });
      mine = [...mine, card.data.OneCard];
      assert.equal(card.data.sumOfCard, cards.total(mine));
    } else {
      client.send('STAND', { tableId: '', userId: 'user-1' });
      await client.waitMessage((m) => m.eventName === 'STAND' && m.data.seatIndex === ownSeat, { from });
    }
  }
}

async function wholeGame() {
  await withServer([...QUICK, '--seat', '2', '--seed', '7'], async (server, connect) => {
    const client = connect();
    await client.events.waitFor((e) => e.name === 'connect');
    assert.equal((await server.waitLine((l) => l.event === 'connection')).auth.token, 'self-test-token');
    client.send('SIGNUP', signUp());
    const answer = await client.waitEvent('SIGNUP');
    assert.deepEqual([answer.data.userId, answer.data.balance], ['user-1', 500]);
    const game = await playOwnSeat(client, 2);
    const road = client.received().map((m) => m.eventName).slice(0, MAIN_ROAD.length);
    assert.deepEqual(road, MAIN_ROAD);
    const join = client.received().find((m) => m.eventName === 'JOIN_TABLE');
    assert.equal(join.data.tableId.length, 24);
    assert.equal(join.data.state, 'WAITING_FOR_PLAYER');
    const active = client.received().find((m) => m.eventName === 'ACTIVE_PLAYER');
    assert.deepEqual([active.data.state, active.data.playerList.map((p) => p.seatIndex)], ['ROUND_TIMER_STARTED', [2, 3, 4, 5]]);
    const boot = client.received().find((m) => m.eventName === 'COLLECT_BOOT_VALUE');
    assert.equal(boot.data.colletedAmount, 40);
    assert.ok(boot.data.playerData.every((p) => p.maxAmount === 490 && p.bootValue === 10));
    const deal = game.own;
    assert.equal(deal.cardkey.length, 2);
    assert.equal(deal.sumOfCard, cards.total(deal.cardkey));
    const others = client.received().find((m) => m.eventName === 'CARD_DISTRIBUTE').data.CardData.filter((d) => d.seatIndex !== 2);
    assert.ok(others.every((d) => d.cardkey.length === 0 && d.sumOfCard === 0), 'the others\' cards stay secret');
    assert.deepEqual([game.chosen.data.selctedcard, game.chosen.data.selctedcardSum], [deal.cardkey[1], cards.valueOf(deal.cardkey[1])]);
    const reveal = client.received().find((m) => m.eventName === 'SHOW_ONE_CARD');
    assert.equal(reveal.data.playerResData.length, 4);
    assert.ok(reveal.data.playerResData.every((r) => r.opponentSum === cards.valueOf(r.card)));

    // The server's totals and winners.
    const { winner, looser, iswin } = game.winning.data;
    assert.equal(iswin, winner.length > 0);
    const all = [...winner, ...looser];
    assert.equal(all.length, 4);
    for (const p of all) assert.equal(p.sumOfCard, cards.total(p.cards), `seat ${p.seatIndex}`);
    const standing = all.filter((p) => p.sumOfCard <= 21 && p.userStatus !== 'FOLD');
    if (standing.length > 0) {
      const best = Math.max(...standing.map((p) => p.sumOfCard));
      assert.deepEqual(winner.map((w) => w.seatIndex).sort(), standing.filter((p) => p.sumOfCard === best).map((p) => p.seatIndex).sort());
    }
    const wallet = await client.waitEvent('USER_WALLET');
    const me = all.find((p) => p.seatIndex === 2);
    assert.equal(wallet.data.userBalance.walletbalance, me.maxAmount);

    client.send('PREVIOUS_HISTORY', { tableId: join.data.tableId });
    const history = await client.waitEvent('PREVIOUS_HISTORY');
    assert.equal(history.data.history.totalPot, 40);
    client.send('EMOJIES', { tableId: join.data.tableId, userId: 'user-1', emojieNo: 3 });
    const emoji = await client.waitEvent('EMOJIES');
    assert.deepEqual([emoji.data.seatIndex, emoji.data.emojieNo], [2, 3]);
    assert.equal((await client.waitEvent('ACTIVE_PLAYER', { from: client.after(game.winning) })).data.state, 'ROUND_TIMER_STARTED');
    client.send('LEAVE_TABLE', { tableId: join.data.tableId, userId: 'user-1' });
    const left = await client.waitEvent('LEAVE_TABLE');
    assert.deepEqual([left.data.userId, left.data.seatindex, left.data.isAppkill], ['user-1', 2, true]);
    assert.deepEqual(server.jsonLines((l) => l.event === 'request' && l.problems), [], 'well-formed requests pass the checks');
  });
}

// Every player still in may hit in a turn; a turn without a hit ends the game, a timed-out own
// turn stands. The client here never acts.
async function standingByTimeout() {
  await withServer([...QUICK, '--players', '2', '--timer', 'turn=30,cardSelection=20'], async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    const winning = await client.waitEvent('WINNING', { ms: 10000 });
    const stands = client.received().filter((m) => m.eventName === 'STAND_ACTION' && m.data.seatIndex === 0);
    assert.ok(stands.length >= 1, 'the own seat stood when its turns ran out');
    const reveal = client.received().find((m) => m.eventName === 'SHOW_ONE_CARD');
    const own = client.received().find((m) => m.eventName === 'CARD_DISTRIBUTE').data.CardData.find((d) => d.seatIndex === 0);
    assert.equal(reveal.data.playerResData.find((r) => r.seatIndex === 0).card, own.cardkey[1], 'the server chose for the client');
    assert.equal(winning.data.winner.length + winning.data.looser.length, 2);
    const turns = client.received().filter((m) => m.eventName === 'USER_TURN_TIMER').length;
    const hits = client.received().filter((m) => m.eventName === 'HIT').length;
    assert.ok(turns >= 1 && hits <= turns * 2);
  });
}

// Bad requests are refused without an answer and reported; out-of-turn actions too.
async function refusals() {
  await withServer(QUICK, async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', { userId: 'user-1', maxPlayer: '4' });
    await client.waitEvent('SIGNUP');
    const bad = await server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP' && l.problems);
    assert.ok(bad.problems.includes('maxPlayer is not a JSON integer'));
    client.send('HIT', { tableId: '', userId: 'user-1' });
    assert.equal((await server.waitLine((l) => l.event === 'refused' && l.name === 'HIT')).reason, 'no turn now');
    client.socket.emit('STAND', JSON.stringify({ data: {} }), () => {});
    const acked = await server.waitLine((l) => l.event === 'request' && l.name === 'STAND' && l.problems);
    assert.ok(acked.problems.includes('asks for an acknowledgement'));
  });
}

module.exports = { wholeGame, standingByTimeout, refusals };
