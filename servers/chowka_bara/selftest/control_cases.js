'use strict';
// The stdin commands and the fault modes.

const assert = require('assert/strict');
const { QUICK, signUp, withServer } = require('./harness');

const cases = {
  async theHandshakeTokenIsChecked() {
    await withServer([...QUICK, '--set', 'token=right-token'], async (server, connect) => {
      const wrong = connect({ token: 'wrong-token' });
      const refused = await wrong.events.waitFor((e) => e.name === 'connect_error');
      assert.equal(refused.message, 'invalid token');
      const right = connect({ token: 'right-token' });
      await right.events.waitFor((e) => e.name === 'connect');
    });
  },
  async heartbeatsAnswerUntilSilent() {
    await withServer(QUICK, async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.send('HEART_BEAT', { SocketId: null });
      await client.waitMessage((m) => m.en === 'HEART_BEAT');
      assert.equal((await server.command({ cmd: 'heartbeat', mode: 'silent' })).ok, true);
      const from = client.messages.items.length;
      client.send('HEART_BEAT', { SocketId: null });
      assert.ok(await client.messages.quiet((m) => m.message && m.message.en === 'HEART_BEAT', 300, from));
    });
  },
  async commandsLeaveAlertFireAndHostile() {
    await withServer([...QUICK, '--timer', 'startTimer=600000'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.send('SIGNUP', signUp());
      await client.waitMessage((m) => m.en === 'GAME_START');
      assert.deepEqual((await server.command({ cmd: 'fire', kind: 'startTimer' })).fired, 1);
      await client.waitMessage((m) => m.en === 'TURN_INFO');
      await server.command({ cmd: 'leave', seat: 3 });
      const left = await client.waitMessage((m) => m.en === 'LEAVE_TABLE');
      assert.equal(left.Data.seatIndex, 3);
      await server.command({ cmd: 'alert', message: 'Be quick', throw: true });
      const alert = await client.waitMessage((m) => m.en === 'ALERT');
      assert.deepEqual([alert.Data.Message, alert.Data.throw], ['Be quick', true]);
      const sent = (await server.command({ cmd: 'hostile', name: 'payload under data' })).sent;
      assert.deepEqual(sent, ['payload under data']);
      const all = await server.command({ cmd: 'hostile' });
      assert.ok(all.sent.includes('deep nesting') && all.sent.includes('throw value 9'));
      client.send('LEAVE_TABLE', { userId: 'user-1', tableId: 'x', playerChooseToExit: true });
      const own = await client.waitMessage((m) => m.en === 'LEAVE_TABLE' && m.Data.userId === 'user-1');
      assert.equal(own.Data.seatIndex, 1);
    });
  },
};

module.exports = cases;
