'use strict';
// The stdin commands and the fault modes: heartbeat answered, slow and silent; the hostile table;
// popups, emojis, a bot leaving, switching table.

const assert = require('assert/strict');
const { QUICK, signUp, withServer } = require('./harness');

async function heartbeatModes() {
  await withServer([...QUICK, '--heartbeat', 'slow:150'], async (server, connect) => {
    const client = connect();
    const ping = () => client.send('HEART_BEAT', { message: 'PING' });
    let from = client.mark();
    const sent = Date.now();
    ping();
    await client.waitEvent('HEART_BEAT', { from });
    assert.ok(Date.now() - sent >= 140, 'slow');
    assert.ok((await server.command({ cmd: 'heartbeat', mode: 'silent' })).ok);
    from = client.mark();
    ping();
    assert.ok(await client.messages.quiet((m) => m.message && m.message.eventName === 'HEART_BEAT', 400, from), 'silent');
    assert.ok((await server.command({ cmd: 'heartbeat', mode: 'answer' })).ok);
    ping();
    assert.equal((await client.waitEvent('HEART_BEAT', { from })).data.message, 'PONG');
  });
}

async function hostileAndPopups() {
  await withServer(QUICK, async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    await client.waitEvent('GLOBAL_ROUND_TIMER_START');
    const answer = await server.command({ cmd: 'hostile' });
    assert.ok(answer.ok);
    for (const name of ['no argument', 'text that is no JSON', 'seat above 5', 'table without the own player']) {
      assert.ok(answer.sent.includes(name), name);
    }
    assert.ok((await server.command({ cmd: 'alert', msg: 'Low balance' })).ok);
    assert.equal((await client.waitEvent('ALERT_POPUP')).data.msg, 'Low balance');
    assert.ok((await server.command({ cmd: 'error', msg: 'Table closed' })).ok);
    assert.equal((await client.waitEvent('ERROR_POPUP')).data.msg, 'Table closed');
    const before = client.mark();
    assert.ok((await server.command({ cmd: 'emoji', seat: 1, emoji: 4 })).ok);
    const emoji = await client.waitEvent('EMOJIES', { from: before });
    assert.deepEqual([emoji.data.seatIndex, emoji.data.emojieNo], [1, 4]);
    assert.ok((await server.command({ cmd: 'botLeave', seat: 2 })).ok);
    const left = await client.waitMessage((m) => m.eventName === 'LEAVE_TABLE' && m.data.seatindex === 2);
    assert.equal(left.data.isAppkill, false);
    assert.equal((await server.command({ cmd: 'botLeave', seat: 0 })).ok, false, 'the client is no bot');
  });
}

async function switchAndStay() {
  await withServer([...QUICK, '--set', 'isAppkill=false'], async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    const first = await client.waitEvent('JOIN_TABLE');
    client.send('SWITCH_TABLE', { tableId: first.data.tableId, userId: 'user-1' });
    await client.waitEvent('SWITCH_TABLE');
    const second = await client.waitMessage((m) => m.eventName === 'JOIN_TABLE' && m.data.tableId !== first.data.tableId);
    assert.equal(second.data.state, 'WAITING_FOR_PLAYER');
    client.send('LEAVE_TABLE', { tableId: second.data.tableId, userId: 'user-1' });
    const left = await client.waitEvent('LEAVE_TABLE');
    assert.equal(left.data.isAppkill, false);
    const third = await client.waitMessage((m) => m.eventName === 'JOIN_TABLE' && m.data.tableId !== second.data.tableId &&
      m.data.tableId !== first.data.tableId);
    assert.equal(third.data.playerList[0].userId, 'user-1', 'a client that stays gets a new table');
  });
}

async function sentAwayAfterTheGame() {
  await withServer([...QUICK, '--set', 'leaveAfterGame=true', '--timer', 'turn=50,cardSelection=50,newGame=50'], async (server, connect) => {
    const client = connect();
    client.send('SIGNUP', signUp());
    await client.waitEvent('WINNING');
    const left = await client.waitEvent('LEAVE_TABLE');
    assert.deepEqual([left.data.userId, left.data.isAppkill], ['user-1', true]);
  });
}

module.exports = { heartbeatModes, hostileAndPopups, switchAndStay, sentAwayAfterTheGame };
