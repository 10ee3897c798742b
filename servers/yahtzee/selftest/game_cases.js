'use strict';
// The main road, the failed search, the leave, the rejoin and the keepalive.

const { withCase, check } = require('./harness');

const FAST = ['--pace', 'fast', '--timer', 'match=300'];

module.exports = {
  async theMainRoadRunsFromTheSignUpToTheResultOverPolling() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      const signUp = await c.message('SIGNUP');
      check(signUp.data.id === 'user-1' && signUp.data.rejoin === false, 'a new match for the user');
      const join = await c.message('JOIN_TABLE');
      check(join.data.userJoinData.length === 1, 'the client alone first');
      check(c.raw.some((t) => t.startsWith('"{')), 'JOIN_TABLE goes out wrapped in quotes');
      await c.message('WAITING_PLAYER_TIMER');
      await c.message('COLLECT_BOOT_VALUE');
      await c.messages.waitFor((m) => m.EVENT === 'JOIN_TABLE' && m.data.userJoinData.length === 2, { label: 'both seated' });
      const time = await c.message('GAME_TIME');
      check(time.data.game_play_time === 300, 'a five-minute clock');
      await c.message('GAME_START_COUNT_DOWN');
      const result = await c.message('WINNER', 5000);
      check(result.data.playerDetails.length === 2 && result.data.playerDetails[0].userId === 'user-1', 'the client first');
      const connection = await server.waitLine((l) => l.event === 'connection');
      check(connection.transport === 'polling', 'long polling');
    });
  },

  async withoutAnOpponentTheSearchFailsAndASecondSignUpSearchesAgain() {
    await withCase([...FAST, '--set', 'opponent=false', '--timer', 'search=100'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      await c.message('MATCH_NOT_FOUND');
      c.signUp();
      await c.messages.waitFor((m) => m.EVENT === 'MATCH_NOT_FOUND' && c.all('MATCH_NOT_FOUND').length === 2, { label: 'again' });
      c.send('LEAVE_TABLE', { userId: 'user-1', tableId: 'x', seatIndex: 2 });
      const left = await c.message('LEAVE_TABLE_RESPONSE');
      check(left.data.userId === 'user-1', 'the own leave is answered');
    });
  },

  async aSecondConnectionDuringTheMatchRejoins() {
    await withCase(['--pace', 'fast'], async (server, connect) => {
      const first = connect();
      await first.connected;
      first.signUp();
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      first.close();
      const second = connect();
      await second.connected;
      second.signUp();
      const signUp = await second.message('SIGNUP');
      check(signUp.data.rejoin === true, 'the answer says rejoin');
      const rejoined = await second.message('USER_GAME_REJOINED');
      check(rejoined.data.rejoinData.playersDetail.length === 2, 'both players');
      const roll = await second.message('ROLL_DIE');
      check(roll.data.remainingTurn === 3, 'no roll yet in the round');
      await second.message('OPPONENT_SCORE');
    });
  },

  async theKeepaliveIsAnsweredWithItsEvent() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.socket.emit('req', JSON.stringify({ name: 'HeartBeat' }));
      await c.message('HEART_BEAT_SOCKET_EVENT');
    });
  },
};
