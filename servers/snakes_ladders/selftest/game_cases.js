'use strict';
// Whole games, the rules of a move, the requests' checks and the rejoin.

const assert = require('assert');
const { QUICK, signUp, withServer } = require('./harness');
const boards = require('../lib/board');

module.exports = {
  async 'a whole game of four from the sign-up to the leave'() {
    await withServer([...QUICK, '--moves', '5'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('SIGNUP', signUp());
      const create = await client.waitEn('CREATE_TABLE');
      assert.strictEqual(create.Data.maxPlayers, 4);
      assert.deepStrictEqual(create.Data.playersArray.map((p) => p.userId), ['user-1']);
      assert.strictEqual(create.Data.playersArray[0].pawnsArray.length, 4);
      const end = await client.waitEn('WINNER_DECLARE', { ms: 20000 });
      const messages = client.received();
      assert.strictEqual(messages.filter((m) => m.en === 'NEW_USER').length, 3);
      for (const en of ['SIGNUP', 'TABLE_LOCK', 'GAME_START', 'TURN_INFO', 'MOVE']) assert.ok(messages.some((m) => m.en === en), en);
      const rows = end.Data.WinningArray;
      assert.strictEqual(rows.length, 4);
      assert.ok(rows.every((r, i) => i === 0 || rows[i - 1].score >= r.score), 'rows by score');
      assert.strictEqual(typeof end.Data.winAmount, 'string');
      client.request('WIN_CONFIRMATION', { userId: 'user-1' });
      client.request('LEAVE_TABLE', { userId: 'user-1', tableId: create.Data.tableId, playerChooseToExit: true });
      const leave = await client.waitEn('LEAVE_TABLE');
      assert.deepStrictEqual(leave.Data, { seatIndex: 1, userId: 'user-1', playerChooseToExit: true });
      // Every move follows the board: the walk, then the ladder or the snake.
      for (const line of server.jsonLines((l) => l.event === 'move')) {
        const landing = boards.land(0, line.from, line.dice);
        assert.strictEqual(line.end, landing.end);
        assert.strictEqual(line.ladder, landing.ladder);
        assert.strictEqual(line.snake, landing.snake);
      }
      assert.strictEqual(server.jsonLines((l) => l.event === 'request' && l.problems).length, 0);
    });
  },

  async 'the requests are checked member by member'() {
    await withServer(QUICK, async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      const { mode, ...noMode } = signUp();
      client.request('SIGNUP', { ...noMode, mode, winningAmount: '36,5' });
      client.request('HEART_BEAT', { tableId: 'abc' });
      client.socket.emit('req', JSON.stringify({ data: {}, en: 'WIN_CONFIRMATION' }), () => {});
      const lines = await Promise.all([
        server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP'),
        server.waitLine((l) => l.event === 'request' && l.name === 'HEART_BEAT'),
        server.waitLine((l) => l.event === 'request' && l.name === 'WIN_CONFIRMATION'),
      ]);
      assert.ok(lines[0].problems.includes('winningAmount is no decimal'), JSON.stringify(lines[0]));
      assert.ok(lines[1].problems.some((p) => p.includes('cfdsff')));
      assert.ok(lines[2].problems.includes('asks for an acknowledgement'));
      assert.ok(lines[2].problems.some((p) => p.includes('envelope')));
    });
  },

  async 'the client picks its pawn; a wrong pick is refused'() {
    await withServer(['--pace', 'fast', '--players', '2', '--timer', 'joinGap=1,lockGap=1,gameStart=1,botMove=1,stepTime=1,moveGap=1'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('SIGNUP', signUp({ noOfPlayer: 2 }));
      const turn = await client.waitMessage((m) => m.en === 'TURN_INFO' && m.Data.currentTurn === 1);
      const state = (await server.command({ cmd: 'state' })).state;
      client.request('MOVE', { userId: 'user-1', tableId: state.tableId, seatIndex: 1, pawn: 1, moveNumber: turn.Data.diseNumber + 1 });
      await server.waitLine((l) => l.event === 'refused' && l.reason.includes('moveNumber'));
      client.request('MOVE', { userId: 'user-1', tableId: state.tableId, seatIndex: 1, pawn: 2, moveNumber: turn.Data.diseNumber });
      const move = await client.waitMessage((m) => m.en === 'MOVE' && m.Data.seatIndex === 1);
      assert.strictEqual(move.Data.pawn, 2);
      assert.strictEqual(move.Data.pawnPosition, boards.land(0, 0, turn.Data.diseNumber).end);
      assert.strictEqual(move.Data.allUserScore.length, 4);
      assert.deepStrictEqual(move.Data.allUserScore.slice(2).map((s) => s.seatIndex), [-1, -1]);
    });
  },

  async 'a turn that runs out goes to extra time, then it is missed; three misses put the client out'() {
    await withServer(['--pace', 'fast', '--players', '2', '--timer', 'joinGap=1,lockGap=1,gameStart=1,botMove=1,stepTime=1,moveGap=1,passGap=1,turn=5,extraTime=5'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('SIGNUP', signUp({ noOfPlayer: 2 }));
      const alert = await client.waitEn('ALERT', { ms: 20000 });
      assert.ok(alert.Data.Message.length > 0);
      const missed = client.received().filter((m) => m.en === 'TURN_MISSED').map((m) => m.Data.timeOut);
      assert.deepStrictEqual(missed, [1, 2, 3]);
      assert.strictEqual(client.received().filter((m) => m.en === 'EXTRA_TIME').length, 3);
    });
  },

  async 'the user of a running table rejoins it after a drop'() {
    await withServer([...QUICK, '--set', 'autoPlay=false', '--timer', 'turn=60000'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('SIGNUP', signUp());
      await client.waitMessage((m) => m.en === 'TURN_INFO' && m.Data.currentTurn === 1);
      await server.command({ cmd: 'leave', seat: 3 });
      await server.command({ cmd: 'drop' });
      await client.events.waitFor((e) => e.name === 'connect', { from: 1 });
      const from = client.mark();
      client.request('SIGNUP', signUp());
      const snapshot = await client.waitMessage((m) => m.en === 'REJOIN_TABLE', { from });
      const turn = await client.waitMessage((m) => m.en === 'TURN_INFO', { from });
      assert.strictEqual(turn.Data.currentTurn, 1);
      assert.ok(turn.Data.remainingTime > 50 && turn.Data.remainingTime <= 60, String(turn.Data.remainingTime));
      assert.strictEqual(snapshot.Data.playersArray.length, 4);
      assert.ok(snapshot.Data.playersArray[2].isLeave);
      assert.ok(!('mode' in snapshot.Data));
      assert.strictEqual(client.received(from).filter((m) => m.en === 'CREATE_TABLE').length, 0);
    });
  },
};
