'use strict';
// The stdin commands of the game and the shared fault modes as this server applies them.

const assert = require('assert');
const { QUICK, METRICS, signUp, withServer } = require('./harness');

module.exports = {
  async 'heartbeats echo their Nid, late or never as the mode says'() {
    await withServer(QUICK, async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      const answer = await client.request('HEART_BEAT', { metrics: METRICS, data: { Nid: 3 } });
      assert.deepStrictEqual(answer, { en: 'HEART_BEAT', data: { Nid: 3 } });
      await server.command({ cmd: 'heartbeat', mode: 'silent' });
      let answered = false;
      client.request('HEART_BEAT', { metrics: METRICS, data: { Nid: 4 } }).then(() => { answered = true; });
      await new Promise((resolve) => setTimeout(resolve, 200));
      assert.strictEqual(answered, false);
    });
  },

  async 'no CONNECTION_SUCCESS when told, hostile messages, leaving'() {
    await withServer([...QUICK, '--set', 'connectionSuccess=false'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      assert.ok(await client.messages.quiet((m) => m.message && m.message.en === 'CONNECTION_SUCCESS', 200, 0));
      await client.request('SIGNUP', signUp());
      await client.waitEn('USER_TURN_START');
      const sent = await server.command({ cmd: 'hostile' });
      assert.ok(sent.sent.includes('TIE_BREAKER naming seat 9') && sent.sent.includes('deep nesting'));
      const leave = await client.request('LEAVE_TABLE', { metrics: METRICS, data: { userSelfLeave: true } });
      assert.deepStrictEqual([leave.data.success, leave.data.playerSeatIndex], [true, 0]);
      assert.strictEqual((await server.command({ cmd: 'state' })).state.phase, 'closed');
    });
  },
};
