'use strict';
// The stdin commands of the game and the shared fault modes as this server applies them.

const assert = require('assert');
const { QUICK, signUp, withServer } = require('./harness');

module.exports = {
  async 'heartbeats are answered, late or never as the mode says'() {
    await withServer(QUICK, async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('HEART_BEAT', { tableId: 'cfdsff' });
      await client.waitEn('HEART_BEAT');
      await server.command({ cmd: 'heartbeat', mode: 'silent' });
      const from = client.mark();
      client.request('HEART_BEAT', { tableId: 'cfdsff' });
      assert.ok(await client.messages.quiet((m) => m.message && m.message.en === 'HEART_BEAT', 200, from));
    });
  },

  async 'quoted texts, hostile messages and a bot that leaves'() {
    await withServer([...QUICK, '--set', 'quoted=true,autoPlay=false', '--timer', 'turn=60000'], async (server, connect) => {
      const client = connect();
      await client.events.waitFor((e) => e.name === 'connect');
      client.request('SIGNUP', signUp());
      await client.waitMessage((m) => m.en === 'TURN_INFO');
      assert.ok(client.messages.items.every((m) => typeof m.argument === 'string' && m.argument.startsWith('"{')));
      const sent = await server.command({ cmd: 'hostile', skip: ['WINNER_DECLARE without the own row'] });
      assert.ok(sent.sent.includes('gameBoardNo 7') && sent.sent.includes('MOVE of pawn 5') && sent.sent.includes('timer 5.0'));
      const leave = await server.command({ cmd: 'leave', seat: 2 });
      assert.ok(leave.ok);
      const left = await client.waitMessage((m) => m.en === 'LEAVE_TABLE' && m.Data.seatIndex === 2);
      assert.deepStrictEqual(left.Data, { seatIndex: 2, userId: 'bot-1', playerChooseToExit: true });
      assert.ok((await server.command({ cmd: 'state' })).state.seats[1].left);
    });
  },
};
