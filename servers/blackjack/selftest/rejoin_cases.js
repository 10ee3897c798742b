'use strict';
// Coming back to a running table: a canned scenario answers the sign-up with the snapshot of a
// table played unseen to its state; a dropped client signing up again gets the live table's.

const assert = require('assert/strict');
const cards = require('../lib/cards');
const { QUICK, signUp, withServer } = require('./harness');

const CASES = [
  ['rejoin-waiting', 'WAITING_FOR_PLAYER', (d) => assert.ok(d.Player_Game_Play.every((p) => p.cards.length === 0))],
  ['rejoin-round-timer', 'ROUND_TIMER_STARTED', (d) => assert.ok(d.Remaining_Time_Turn.ROUND_TIMER_STARTED > 0)],
  ['rejoin-table-lock', 'TABLE_LOCK', (d) => assert.ok(d.Remaining_Time_Turn.ROUND_TIMER_STARTED > 0)],
  ['rejoin-boot', 'COLLECT_BOOT_VALUE', (d) => assert.equal(d.Round_Info.colletedAmount, 40)],
  ['rejoin-deal', 'CARD_DISTRIBUTE', (d) => assert.ok(d.Player_Game_Play.every((p) => p.cards.length === 2))],
  ['rejoin-choose', 'GLOBAL_ROUND_STARTED', (d, own) => {
    assert.equal(own.selectedCard, '');
    assert.ok(d.Remaining_Time_Turn.GLOBAL_ROUND_TIMER_START > 0);
  }],
  ['rejoin-choose-chosen', 'GLOBAL_ROUND_STARTED', (d, own) => assert.ok(own.cards.slice(0, 2).includes(own.selectedCard))],
  ['rejoin-turn', 'PLAYER_TURN_TIMER', (d, own) => {
    assert.equal(own.isAction, false);
    assert.ok(d.Remaining_Time_Turn.PLAYER_TURN_TIMER > 0);
  }],
  ['rejoin-turn-acted', 'PLAYER_TURN_TIMER', (d, own) => assert.equal(own.isAction, true)],
  ['rejoin-result', 'WINNER_DECLARE', (d) => assert.equal(d.Table_Game_Play.iswinning, true)],
];

async function cannedSnapshots() {
  await Promise.all(CASES.map(([scenario, state, check]) => withServer([...QUICK, '--scenario', scenario], async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    await client.waitEvent('SIGNUP');
    const snapshot = (await client.waitEvent('REJOIN')).data;
    assert.equal(snapshot.Round_Info.state, state, scenario);
    const own = snapshot.Player_Game_Play.find((p) => p.userId === 'user-1');
    assert.ok(own, `${scenario}: the own entry`);
    assert.equal(own.sumOfCard, cards.total(own.cards), scenario);
    for (const other of snapshot.Player_Game_Play.filter((p) => p !== own && p.cards.length > 0)) {
      assert.equal(other.cards[0], '', `${scenario}: another player's hidden card stays secret`);
    }
    check(snapshot, own);
    assert.ok(!server.jsonLines((l) => l.event === 'warning').length, `${scenario} reached its state`);
  })));
}

async function dropAndSignUpAgain() {
  await withServer(QUICK, async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    const deal = await client.waitEvent('CARD_DISTRIBUTE');
    await client.waitEvent('GLOBAL_ROUND_TIMER_START');
    assert.ok((await server.command({ cmd: 'drop' })).ok);
    await client.events.waitFor((e) => e.name === 'disconnect');
    await client.events.waitFor((e) => e.name === 'connect', { from: client.events.items.length - 1 });
    const from = client.mark();
    client.send('SIGNUP', signUp());
    const snapshot = (await client.waitEvent('REJOIN', { from })).data;
    assert.equal(snapshot.Round_Info.state, 'GLOBAL_ROUND_STARTED');
    const own = snapshot.Player_Game_Play.find((p) => p.userId === 'user-1');
    assert.deepEqual(own.cards, deal.data.CardData.find((d) => d.seatIndex === 0).cardkey);
  });
}

module.exports = { cannedSnapshots, dropAndSignUpAgain };
