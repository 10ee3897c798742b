'use strict';
// The main road with cut and miss reports, the failed search, the leave, the heartbeat, the rejoin
// and the request shapes.

const { withCase, check } = require('./harness');

const FAST = ['--pace', 'fast', '--set', 'launches=false,botPlays=false'];

module.exports = {
  async theMainRoadScoresCutsCombosAndMissesToTheResult() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      const signUp = await c.message('SIGNUP');
      check(signUp.data.id === 'user-1' && signUp.data.reJoin === false, 'a new match for the user');
      await c.message('WAITING_PLAYER_TIMER');
      await c.messages.waitFor((m) => m.EVENT === 'JOIN_TABLE' && m.data.userJoinData.length === 2, { label: 'both seated' });
      const fruits = await c.message('DEFAULT_FRUITS');
      check(fruits.data.defaultFruits.includes('Bomb'), 'the bomb among the templates');
      const countdown = await c.message('GAME_START_COUNT_DOWN');
      check(countdown.data.time === 3, 'a countdown of 3');
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      c.cut([0]);
      const one = await c.message('REMOVE_FRUITS');
      check(one.data.score === 1 && one.data.combo === 'No combo Fruits', 'one fruit, no combo');
      c.cut([0, 1, 3]);
      const three = await c.messages.waitFor((m) => m.EVENT === 'REMOVE_FRUITS' && m.data.score === 4, { label: 'combo' });
      check(three.data.combo === '3', 'a combo of three');
      for (const life of [2, 1, 0]) {
        c.miss(4);
        await c.messages.waitFor((m) => m.EVENT === 'MISS_FRUIT' && m.data.life === life, { label: `life ${life}` });
      }
      const over = await c.message('GAMEOVER');
      check(over.data.final_score === 4, 'the final score');
      const result = await c.message('WINNER');
      check(result.data.playerDetails.length === 2 && result.data.userId === 'user-1', 'the client won');
      const requests = server.jsonLines((l) => l.event === 'request');
      check(requests.every((l) => !l.problems), `requests fit: ${JSON.stringify(requests.filter((l) => l.problems))}`);
      check(requests.every((l) => JSON.stringify(l).indexOf('selftest-token') < 0), 'no token on stdout');
    });
  },

  async aBombReportEndsTheMatch() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      c.cut([2]);
      const over = await c.message('GAMEOVER');
      check(over.data.message === 'YOU STRUCK A BOMB', 'the strike');
    });
  },

  async launchesComeInPairsOfFruitAndSpawnPoint() {
    await withCase(['--pace', 'fast'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      const launch = await c.messages.waitFor((m) => m.EVENT === 'RANDOM_FRUITS' || m.EVENT === 'RANDOM_FRUITS_SINGLE',
        { label: 'a launch' });
      check(launch.data.Fruits.length === launch.data.Spawn_point.length && launch.data.Fruits.length >= 1, 'pairs');
      await c.message('OPPONENT_SCORE');
    });
  },

  async withoutAnOpponentTheSearchFailsAndTheLeaveIsAnswered() {
    await withCase([...FAST, '--set', 'opponent=false', '--timer', 'search=100'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      await c.message('MATCH_NOT_FOUND');
      c.sendRaw({ EVENT: 'LEAVE_TABLE_RESPONSE', data: { userId: 'user-1', tableId: 'x', seatIndex: 0 } });
      const left = await c.message('LEAVE_TABLE_RESPONSE');
      check(left.data.userId === 'user-1' && left.data.seatindex === 0, 'the own leave is answered');
    });
  },

  async heartbeatsAreAnsweredOrHeldAsTheFaultModeSays() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.sendRaw({ data: { HEART_BEATS: 'HEART_BEATS' }, EVENT: 'HEART_BEATS' });
      await c.message('HEART_BEATS');
      await server.command({ cmd: 'heartbeat', mode: 'silent' });
      c.sendRaw({ data: { HEART_BEATS: 'HEART_BEATS' }, EVENT: 'HEART_BEATS' });
      await server.waitLine((l) => l.event === 'request' && l.name === 'HEART_BEATS' && !l.problems);
      check(c.all('HEART_BEATS').length === 1, 'a silent server answers nothing');
    });
  },

  async aSecondConnectionDuringTheMatchRejoins() {
    await withCase(FAST, async (server, connect) => {
      const first = connect();
      await first.connected;
      first.signUp();
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      first.close();
      const second = connect();
      await second.connected;
      second.signUp();
      const signUp = await second.message('SIGNUP');
      check(signUp.data.reJoin === true, 'the answer says rejoin');
      const rejoined = await second.message('USER_GAME_REJOINED');
      check(rejoined.data.rejoinData.state === 'ROUND_STARTED' && rejoined.data.rejoinData.life === 3, 'the running round');
    });
  },

  async aNewConnectionRejoinsInEveryStateOfTheTable() {
    // Each state is held by its timer: the search (joinGap), the round after two misses, the
    // player's end before the result (resultGap), and the result sent.
    await withCase([...FAST, '--set', 'result=single'], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'joinGap' });
      await server.command({ cmd: 'hold', timer: 'resultGap' });
      let c = connect();
      await c.connected;
      c.signUp();
      await c.message('WAITING_PLAYER_TIMER');
      const rejoinAs = async (state, life) => {
        c.close();
        c = connect();
        await c.connected;
        c.signUp();
        const answer = await c.message('SIGNUP');
        check(answer.data.reJoin === true, `${state}: the answer says rejoin`);
        const snapshot = (await c.message('USER_GAME_REJOINED')).data.rejoinData;
        check(snapshot.state === state && snapshot.life === life && snapshot.rejoinCountDown === 3,
          `${state}: ${JSON.stringify(snapshot)}`);
        check(snapshot.playersDetail.length === 2 && snapshot.playersDetail[0].profile.userId === 'user-1', 'both players');
      };
      await rejoinAs('WAITING_FOR_PLAYERS', 3);
      await server.command({ cmd: 'release', timer: 'joinGap' });
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      c.miss(0);
      c.miss(0);
      await c.messages.waitFor((m) => m.EVENT === 'MISS_FRUIT' && m.data.life === 1, { label: 'life 1' });
      await rejoinAs('ROUND_STARTED', 1);
      c.cut([2]);
      await c.message('GAMEOVER');
      await rejoinAs('GAME_FINISHED', 1);
      await server.command({ cmd: 'fire', timer: 'resultGap' });
      const single = await c.message('SINGLE_WINNER');
      check(single.data.message === 'Game Tie' && single.data.userId === '', 'no points on either side: a tie');
      check(single.data.playerDetails.every((e) => e.isWinner === false), 'nobody won');
      await rejoinAs('WINNER', 1);
      // Play again on the same connection is a new match, not a rejoin.
      c.signUp();
      const again = await c.messages.waitFor((m) => m.EVENT === 'SIGNUP' && m.data.reJoin === false, { label: 'play again' });
      check(again.data.id === 'user-1', 'a new match');
    });
  },

  async requestsOfTheWrongShapeAreMarked() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.sendRaw({ EVENT: 'CUT_FRUIT', data: { Cut_Fruits: [1] } });
      const line = await server.waitLine((l) => l.event === 'request' && l.name === 'CUT_FRUIT');
      check(line.problems && line.problems.length > 0, 'the member order is checked');
    });
  },
};
