'use strict';
// Many players on one server ("players": "each"): a table for each player, kept for their return.

const assert = require('assert/strict');
const { QUICK, signUp, withServer } = require('./harness');

async function signedUp(connect, userId) {
  const client = connect();
  await client.events.waitFor((e) => e.name === 'connect');
  const { answer } = await client.request('SIGNUP', signUp({ userId, userName: userId }));
  return { client, answer };
}

async function aTableForEachPlayer() {
  await withServer([...QUICK, '--set', 'players=each'], async (server, connect) => {
    const players = ['ana', 'ben', 'cy'];
    const seated = await Promise.all(players.map((userId) => signedUp(connect, userId)));
    const tables = seated.map(({ answer }) => answer.tableId);
    assert.equal(new Set(tables).size, players.length, `tables ${tables}`);
    seated.forEach(({ answer }, i) => assert.equal(answer.data.SIGNUP.userId, players[i]));
    // Each table deals to its own player: their own hands, on their own sockets only.
    const hands = await Promise.all(seated.map(({ client }) => client.waitMessage((m) => m.en === 'SHOW_MY_CARDS')));
    assert.equal(new Set(hands.map((m) => JSON.stringify(m.data.cards))).size, players.length);
    for (const [i, { client }] of seated.entries()) {
      const own = client.received().filter((m) => m && m.tableId !== undefined).map((m) => m.tableId);
      assert.ok(own.every((id) => id === tables[i]), `${players[i]} saw ${[...new Set(own)]}`);
    }
    assert.deepEqual(server.jsonLines((l) => l.event === 'player').map((l) => l.player).sort(), players);

    // A player who comes back on a new connection is at their own table again.
    seated[1].client.close();
    const back = await signedUp(connect, 'ben');
    assert.equal(back.answer.tableId, tables[1]);
    assert.equal(back.answer.data.GAME_TABLE_INFO.isRejoin, true);
    // The stdin commands act on the newest player's table (the sign-ups ran side by side).
    const newest = server.jsonLines((l) => l.event === 'player').at(-1).player;
    assert.equal((await server.command({ cmd: 'state' })).state.tableId, tables[players.indexOf(newest)]);
    assert.equal(server.jsonLines((l) => l.event === 'player').length, players.length);
  });
}

module.exports = {
  'hall: a table for each player, kept for their return': aTableForEachPlayer,
};
