'use strict';
// Rejoining: a dropped client gets the live table back, every prepared table state reads as a
// consistent snapshot, and the older running game is offered and joined.

const assert = require('assert/strict');
const rules = require('../lib/rules');
const { QUICK, signUp, withServer } = require('./harness');
const { SeatPlayer } = require('./seat_player');

const NO_CARD = 'U-0';

function ownEntry(snapshot) {
  const entry = snapshot.playarDetail.find((e) => e.seatIndex === snapshot.seatIndex);
  assert.ok(entry, 'the snapshot lists the own seat');
  return entry;
}

// What every snapshot must hold whatever its state.
function checkSnapshot(snapshot) {
  assert.equal(snapshot.isRejoin, true);
  for (const key of ['bootValue', 'userBalance', 'winnningAmonut', 'tableId', 'tableState', 'turnCardSequence']) {
    assert.equal(typeof snapshot[key], 'string', key);
  }
  for (const key of ['noOfPlayer', 'totalPlayers', 'seatIndex', 'currentTurn', 'currentTurnTimer', 'remaningRoundTimer', 'userTurnTimer']) {
    assert.ok(Number.isInteger(snapshot[key]), key);
  }
  assert.equal(snapshot.turnCurrentCards.length, snapshot.noOfPlayer);
  if (snapshot.currentTurn >= 0) assert.ok(snapshot.currentTurnTimer >= 1, 'a running turn has time left');
  assert.equal(snapshot.playarDetail.length, snapshot.totalPlayers);
  const own = ownEntry(snapshot);
  const onTable = snapshot.turnCurrentCards.filter((card) => card !== NO_CARD);
  assert.equal(new Set([...own.currentCards, ...onTable]).size, own.currentCards.length + onTable.length, 'no card twice');
  if (['ROUND_STARTED', 'BID_ROUND_STARTED'].includes(snapshot.tableState)) {
    const tricks = snapshot.playarDetail.reduce((sum, e) => sum + e.hands, 0);
    const ownOnTable = snapshot.turnCurrentCards[snapshot.seatIndex] !== NO_CARD ? 1 : 0;
    assert.equal(own.currentCards.length, 13 - tricks - ownOnTable, 'the own hand fits the tricks played');
  }
  for (const entry of snapshot.playarDetail) {
    if (entry.userId !== own.userId) assert.deepEqual(entry.currentCards, [], 'other hands stay hidden');
  }
}

// The table's cards with the led suit first, which is all the rule needs of their order.
function tableCards(snapshot) {
  const cards = snapshot.turnCurrentCards.filter((card) => card !== NO_CARD);
  return cards.sort((a, b) => (b[0] === snapshot.turnCardSequence) - (a[0] === snapshot.turnCardSequence));
}

async function liveRejoin() {
  await withServer([...QUICK, '--seed', '3'], async (server, connect) => {
    const client = connect();
    const player = new SeatPlayer(client, { bid: 2, throws: 3 });
    await client.events.waitFor((e) => e.name === 'connect');
    await player.signUp(signUp());
    let ownTurns = 0;
    const isOwnTurn = (m) => m.en === 'USER_TURN_STARTED' && m.data.seatIndex === player.seat;
    const held = await client.waitMessage((m) => isOwnTurn(m) && ++ownTurns === 4, { label: 'the fourth own turn' });
    const seen = client.received();
    const bids = new Map(seen.filter((m) => m.en === 'USER_BID_SHOW').map((m) => [m.data.seatIndex, m.data.bid]));
    const hands = new Map();
    for (const m of seen.filter((x) => x.en === 'WIN_OF_ROUND')) hands.set(m.data.seatIndex, m.data.handCount);

    // A dropped transport: the client reconnects by itself and signs up again.
    const rejoined = new Promise((resolve) => {
      client.socket.once('connect', async () => resolve(await client.request('SIGNUP', signUp({ fromBack: true }))));
    });
    assert.equal((await server.command({ cmd: 'drop' })).ok, true);
    assert.equal((await client.events.waitFor((e) => e.name === 'disconnect')).reason, 'transport close');
    const snapshot = (await rejoined).answer.data.GAME_TABLE_INFO;
    checkSnapshot(snapshot);
    assert.equal(snapshot.tableState, 'ROUND_STARTED');
    assert.equal(snapshot.currentTurn, player.seat);
    assert.ok(snapshot.currentTurnTimer >= 1 && snapshot.currentTurnTimer <= 30);
    assert.equal(snapshot.isBidTurn, false);
    assert.deepEqual(ownEntry(snapshot).currentCards, player.hand);
    assert.deepEqual(tableCards(snapshot).sort(), held.data.card.slice().sort());
    for (const entry of snapshot.playarDetail) {
      assert.equal(entry.bid, bids.get(entry.seatIndex));
      assert.equal(entry.bidTurn, true);
      assert.equal(entry.hands, hands.get(entry.seatIndex) || 0);
    }

    // The table goes on: the held turn takes a playable card.
    const card = rules.playableCards(player.hand, held.data.card)[0];
    const mark = client.mark();
    assert.equal((await client.request('USER_THROW_CARD', { seatIndex: player.seat, card })).answer.data.success, true);
    await client.waitMessage((m) => m.en === 'USER_THROW_CARD_SHOW' && m.data.card === card, { from: mark });

    // The snapshot as a REJOIN message after a plain sign-up answer.
    await server.command({ cmd: 'set', via: 'message' });
    const again = new Promise((resolve) => {
      client.socket.once('connect', async () => resolve(await client.request('SIGNUP', signUp({ fromBack: true }))));
    });
    const from = client.mark();
    await server.command({ cmd: 'drop' });
    assert.equal((await again).answer.data.GAME_TABLE_INFO.isRejoin, false);
    const rejoin = await client.waitMessage((m) => m.en === 'REJOIN', { from });
    assert.ok(!('data' in rejoin), 'REJOIN carries its fields beside "en"');
    checkSnapshot(rejoin);
    assert.equal(rejoin.tableId, snapshot.tableId);
  });
}

// Each prepared state: the snapshot's own checks, and how the live table goes on from it.
const STATES = {
  'rejoin-waiting': async (s, client, from) => {
    assert.equal(s.tableState, 'ROUND_TIMER_STARTED');
    assert.deepEqual([s.totalPlayers, s.currentTurn, s.dealerPlayer], [4, -1, -1]);
    assert.ok(s.remaningRoundTimer >= 1);
    await client.waitMessage((m) => m.en === 'COLLECT_BOOT_VALUE', { from });
  },
  'rejoin-lock-in': async (s, client, from) => {
    assert.equal(s.tableState, 'LOCK_IN_PERIOD');
    assert.ok(s.massage.length > 0 && s.remaningRoundTimer >= 1);
    await client.waitMessage((m) => m.en === 'COLLECT_BOOT_VALUE', { from });
  },
  'rejoin-not-full': async (s, client, from) => {
    assert.equal(s.tableState, 'WAITING_FOR_PLAYERS');
    assert.deepEqual([s.totalPlayers, s.noOfPlayer], [2, 4]);
    const join = await client.waitMessage((m) => m.en === 'JOIN_TABLE', { from });
    assert.equal(join.data.totalPlayers, 3);
  },
  'rejoin-bid-pending': async (s, client, from) => {
    assert.equal(s.tableState, 'BID_ROUND_STARTED');
    assert.equal(s.isBidTurn, true);
    assert.equal(s.currentTurn, s.seatIndex);
    assert.equal(ownEntry(s).bidTurn, false);
    assert.ok(s.playarDetail.some((e) => e.bidTurn));
    assert.equal((await client.request('USER_BID', { seatIndex: s.seatIndex, bid: 4 })).answer.data.success, true);
    await client.waitMessage((m) => m.en === 'USER_BID_SHOW' && m.data.seatIndex === s.seatIndex && m.data.bid === 4, { from });
  },
  'rejoin-bid-made': async (s) => {
    assert.equal(s.isBidTurn, true);
    assert.equal(ownEntry(s).bidTurn, true);
    assert.ok(ownEntry(s).bid >= 1);
    assert.ok(s.playarDetail.some((e) => !e.bidTurn));
    assert.ok(s.currentTurn >= 0 && s.currentTurn !== s.seatIndex);
  },
  'rejoin-turn-long': async (s) => {
    assert.equal(s.tableState, 'ROUND_STARTED');
    assert.equal(s.currentTurn, s.seatIndex);
    assert.ok(s.currentTurnTimer >= 15);
    assert.ok(tableCards(s).length >= 1);
  },
  'rejoin-turn-short': async (s, client, from) => {
    assert.equal(s.currentTurn, s.seatIndex);
    assert.ok(s.currentTurnTimer >= 1 && s.currentTurnTimer < 15);
    const card = rules.playableCards(ownEntry(s).currentCards, tableCards(s))[0];
    assert.equal((await client.request('USER_THROW_CARD', { seatIndex: s.seatIndex, card })).answer.data.success, true);
    await client.waitMessage((m) => m.en === 'USER_THROW_CARD_SHOW' && m.data.card === card, { from });
  },
  'rejoin-other-turn': async (s) => {
    assert.ok(s.currentTurn >= 0 && s.currentTurn !== s.seatIndex);
    assert.ok(tableCards(s).length >= 1);
  },
  'rejoin-last-card': async (s) => {
    assert.equal(s.currentTurn, s.seatIndex);
    assert.equal(ownEntry(s).currentCards.length, 1);
  },
  'rejoin-status-flag': async (s, client, from, server) => {
    assert.equal(s.statusFlag, true);
    assert.ok(s.message.length > 0 && s.data.tital.length > 0 && s.data.msg === s.message);
    await server.waitLine((l) => l.event === 'table' && l.phase === 'closed' && l.tableId === s.tableId);
  },
};

async function preparedStates() {
  await withServer([...QUICK, '--seed', '11', '--timer', 'roundTimer=300'], async (server, connect) => {
    for (const [name, check] of Object.entries(STATES)) {
      assert.equal((await server.command({ cmd: 'scenario', name })).ok, true);
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      const from = client.mark();
      const snapshot = (await client.request('SIGNUP', signUp())).answer.data.GAME_TABLE_INFO;
      try {
        checkSnapshot(snapshot);
        await check(snapshot, client, from, server);
      } catch (error) {
        error.message = `${name}: ${error.message}`;
        throw error;
      }
      client.close();
    }
    // A prepared state applies once: the next table is an ordinary one.
    const client = connect();
    await client.events.waitFor((e) => e.name === 'connect');
    await server.command({ cmd: 'set', tableId: 'ab12' });
    const fresh = (await client.request('SIGNUP', signUp({ userId: 'user-2' }))).answer;
    assert.deepEqual([fresh.data.GAME_TABLE_INFO.isRejoin, fresh.tableId], [false, 'ab12']);
  });
}

async function olderGame() {
  await withServer([...QUICK, '--scenario', 'rejoin-popup'], async (server, connect) => {
    const client = connect();
    await client.events.waitFor((e) => e.name === 'connect');
    assert.equal(await client.request('SIGNUP', signUp(), 200), null, 'the popup comes instead of an answer');
    const popup = await client.waitMessage((m) => m.en === 'REJOIN_POPUP');
    const older = popup.data.rejoinUserData;
    assert.equal(older.acessToken, 'older-game-access-token-7f3a9c');
    assert.equal(older.userId, 'user-1');
    assert.equal(typeof older.entryFee, 'string');
    assert.ok(Number.isInteger(older.totalRound));
    const { answer } = await client.request('REJOIN_OR_NEW_GAME', signUp({
      isAlredyPlaying: true, acessToken: older.acessToken, entryFee: older.entryFee,
      totalRound: older.totalRound, lobbyId: older.lobbyId, fromBack: older.fromBack,
    }));
    const snapshot = answer.data.GAME_TABLE_INFO;
    checkSnapshot(snapshot);
    assert.deepEqual([snapshot.tableState, snapshot.currentTurn, snapshot.totalRound, snapshot.bootValue], ['ROUND_STARTED', snapshot.seatIndex, 3, '20']);
    assert.ok(snapshot.currentTurnTimer >= 15);

    // Offered again, the player starts a new game instead.
    const from = client.mark();
    await server.command({ cmd: 'rejoinPopup' });
    await client.waitMessage((m) => m.en === 'REJOIN_POPUP', { from });
    const fresh = await client.request('REJOIN_OR_NEW_GAME', signUp());
    assert.equal(fresh.answer.data.GAME_TABLE_INFO.isRejoin, false);
    await server.waitLine((l) => l.event === 'choice' && l.older === false);
    assert.deepEqual(server.jsonLines((l) => l.event === 'choice').map((l) => l.older), [true, false]);
  });
}

module.exports = {
  'rejoin: a dropped client gets the live table back': liveRejoin,
  'rejoin: every prepared table state': preparedStates,
  'rejoin: the older running game': olderGame,
};
