'use strict';
// Whole games against the server, the client's seat played by the test.

const assert = require('assert/strict');
const { QUICK, SeatPlayer, signUp, withServer } = require('./harness');

const MAIN_ROAD = ['SIGNUP', 'CREATE_TABLE', 'NEW_USER', 'NEW_USER', 'NEW_USER', 'TABLE_LOCK', 'COLLECT_BOOT', 'GAME_START', 'TURN_INFO'];

function checkThrowLists(messages, seat) {
  for (const m of messages) {
    const d = m.Data;
    if (m.en === 'TURN_INFO') {
      assert.ok(d.diseRolledCount === d.diseNumberArr.length || d.diseRolledCount === d.diseNumberArr.length - 1,
        `TURN_INFO list ${JSON.stringify(d.diseNumberArr)} and count ${d.diseRolledCount}`);
    }
    if (m.en === 'DICE_ANIMATION_STARTED') {
      const value = d.diseNumberArr[d.diseRolledCount - 1];
      assert.ok([1, 2, 3, 4, 8].includes(value), `throw ${value}`);
      const again = value === 4 || value === 8;
      if (!d.numberFour && !d.numberEight) assert.equal(d.diseNumberArr.length, d.diseRolledCount + (again ? 1 : 0));
    }
    if (m.en === 'MOVE') assert.ok(d.pawnPositionNew >= 1 && d.pawnPositionNew <= 25);
  }
  assert.ok(seat >= 1);
}

const cases = {
  async fourSeatsRaceToTheResult() {
    await withServer([...QUICK, '--scenario', 'race', '--seat', '2'], async (server, connect) => {
      const client = connect();
      const player = new SeatPlayer(client);
      await client.events.waitFor((e) => e.name === 'connect');
      const connection = await server.waitLine((l) => l.event === 'connection');
      assert.equal(connection.auth.token, 'self-test-token');
      client.send('SIGNUP', signUp());
      const winner = await client.waitMessage((m) => m.en === 'WINNER_DECLARE', { ms: 20000, label: 'the result' });
      const messages = client.received();
      // The race's positions reach the client by a snapshot before the first turn.
      const road = MAIN_ROAD.slice(0, -1).concat(['REJOIN_TABLE', 'TURN_INFO']);
      assert.deepEqual(messages.slice(0, road.length).map((m) => m.en), road);
      const snapshot = messages[road.length - 2].Data;
      assert.equal(snapshot.isGameStart, true);
      assert.deepEqual(snapshot.playersArray.find((p) => p.seatIndex === 2).pawnsArray.map((p) => p.pawnPositionNew), [21, 22, 23, 24]);
      const table = messages[1].Data;
      assert.ok(table.turnStartAt > 2 ** 31, 'the table carries a 64-bit start time');
      assert.deepEqual(table.playersArray.map((p) => p.seatIndex), [2]);
      assert.equal(messages[0].Data.playerCount, 4);
      assert.equal(messages[0].Data.socketId, client.socket.id);
      checkThrowLists(messages, player.seat);
      assert.equal(winner.Data.WinningArray.length, 4);
      assert.equal(winner.Data.WinningArray.filter((w) => w.isWinner).length, 1);
      assert.ok(player.moves + player.passes > 0, 'the own seat played');
      assert.deepEqual(server.jsonLines((l) => l.event === 'request' && l.problems), [], 'well-formed requests pass the checks');
      client.send('WIN_CONFIRMATION', { SocketId: client.socket.id, userId: 'user-1' });
      await server.waitLine((l) => l.event === 'confirmed');
    });
  },
  async twoSeatsJoinedAndAMissedTurn() {
    await withServer([...QUICK, '--players', '2', '--join', 'join', '--seat', '2', '--timer', 'turn=50,extraTime=50'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.send('SIGNUP', signUp({ playerCount: 2 }));
      const join = await client.waitMessage((m) => m.en === 'JOIN_TABLE');
      assert.deepEqual(join.Data.playersArray.map((p) => p.seatIndex), [1, 2]);
      // Nobody plays the own seat: extra time, then the missed turn.
      const extra = await client.waitMessage((m) => m.en === 'EXTRA_TIME', { ms: 10000 });
      assert.equal(extra.Data.currentTurn, 2);
      const missed = await client.waitMessage((m) => m.en === 'TURN_MISSED');
      assert.deepEqual([missed.Data.seatIndex, missed.Data.timeOut], [2, 1]);
      const alert = await client.waitMessage((m) => m.en === 'ALERT', { ms: 15000 });
      assert.equal(alert.Data.Message, 'You have reached turn skipped limit.');
      assert.equal(client.received().filter((m) => m.en === 'TURN_MISSED').length, 3);
    });
  },
  async aDroppedClientRejoinsItsRunningTable() {
    await withServer([...QUICK, '--timer', 'botThink=40'], async (server, connect) => {
      const first = connect();
      const player = new SeatPlayer(first);
      await first.events.waitFor((e) => e.name === 'connect');
      first.send('SIGNUP', signUp());
      await first.waitMessage((m) => m.en === 'MOVE', { ms: 10000 });
      assert.ok(player.seat === 1);
      first.close();
      const second = connect();
      await second.events.waitFor((e) => e.name === 'connect');
      second.send('SIGNUP', signUp());
      const snapshot = await second.waitMessage((m) => m.en === 'REJOIN_TABLE');
      assert.equal(snapshot.Data.isGameStart, true);
      assert.equal(snapshot.Data.playersArray.length, 4);
      assert.ok(snapshot.Data.diseRolledCount <= snapshot.Data.diseNumberArr.length);
      await second.waitMessage((m) => m.en === 'TURN_INFO');
    });
  },
  async cannedRejoinSnapshots() {
    await withServer([...QUICK, '--scenario', 'rejoin-running'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.send('SIGNUP', signUp());
      const snapshot = await client.waitMessage((m) => m.en === 'REJOIN_TABLE');
      const own = snapshot.Data.playersArray.find((p) => p.userId === 'user-1');
      assert.deepEqual(own.pawnsArray.map((p) => p.pawnPositionNew), [1, 9, 20, 25]);
      assert.deepEqual([own.kill, own.timeOut], [true, 1]);
      assert.deepEqual([snapshot.Data.isGameStart, snapshot.Data.isWinning, snapshot.Data.diseRolledCount], [true, false, 2]);
      const turn = await client.waitMessage((m) => m.en === 'TURN_INFO');
      assert.deepEqual(turn.Data.diseNumberArr, [4, 2]);
    });
    await withServer([...QUICK, '--scenario', 'rejoin-gathering'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.send('SIGNUP', signUp());
      const snapshot = await client.waitMessage((m) => m.en === 'REJOIN_TABLE');
      assert.equal(snapshot.Data.isGameStart, false);
      assert.equal(snapshot.Data.playersArray.length, 2);
    });
  },
};

module.exports = cases;
