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

  async aWholeMatchOfThirteenRoundsIsScoredCheckedAndWonOnTheTotals() {
    const args = ['--pace', 'fast', '--set', 'result=score,yahtzeeRolls=2,opponentPlays=false', '--timer', 'alert=100000'];
    await withCase(args, async (server, connect) => {
      const { CATEGORIES, score } = require('../lib/scoring');
      const c = connect();
      await c.connected;
      c.signUp();
      await c.message('GAME_START_COUNT_DOWN');
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      let sheet = null;
      for (let round = 0; round < 13; round += 1) {
        const before = c.all('ROLL_DIE').length;
        c.send('ROLL_DIE', { selected: [], unselected: [0, 0, 0, 0, 0] });
        const roll = await c.messages.waitFor((m) => m.EVENT === 'ROLL_DIE' && c.all('ROLL_DIE').length > before, { label: 'roll' });
        check(roll.data.DICES.length === 5 && roll.data.remainingTurn === 2, 'five new dice, two rolls left');
        if (round === 1) check(new Set(roll.data.DICES).size === 1, 'the scripted five of a kind');
        const dice = roll.data.DICES;
        const open = CATEGORIES.filter((k) => !sheet || sheet[k] === '');
        const best = open.reduce((a, b) => (score(b, dice) > score(a, dice) ? b : a));
        if (round === 0) {
          c.send('CHECK_SCORE', { selectedCategoryofuser: { [best]: score(best, dice) + 1 } });
          await server.waitLine((l) => l.event === 'refused' && l.name === 'CHECK_SCORE');
        }
        const scored = c.all('CHECK_SCORE').length;
        c.send('CHECK_SCORE', { selectedCategoryofuser: { [best]: score(best, dice) } });
        const reply = await c.messages.waitFor((m) => m.EVENT === 'CHECK_SCORE' && c.all('CHECK_SCORE').length > scored, { label: 'sheet' });
        sheet = reply.data.score;
        check(sheet[best] === String(score(best, dice)) && sheet.currentRound === String(round + 1), `round ${round + 1} scored`);
      }
      const upper = Number(sheet.upperSectionTotal);
      check(sheet.bonus === (upper >= 63 ? '35' : '0'), 'the bonus follows the upper total');
      const result = await c.message('WINNER', 5000);
      check(result.data.playerDetails[0].final_score === Number(sheet.total), 'the result carries the total');
      check(result.data.playerDetails[0].message === 'Winner', 'won against a bot that never played');
    });
  },

  async theThirdRollEndsTheRollsWithNoTurnAndTheBotScores() {
    const args = ['--pace', 'fast', '--timer', 'botRound=50'];
    await withCase(args, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      await server.waitLine((l) => l.event === 'table' && l.what === 'started');
      for (let i = 0; i < 3; i += 1) {
        const before = c.all('ROLL_DIE').length;
        const held = i === 0 ? [] : c.all('ROLL_DIE').slice(-1)[0].data.DICES.slice(0, 1);
        const kept = i === 0 ? [] : [...c.all('ROLL_DIE').slice(-1)[0].data.user_selected, ...held].slice(0, 1);
        c.send('ROLL_DIE', { selected: kept, unselected: new Array(5 - kept.length).fill(0) });
        await c.messages.waitFor((m) => m.EVENT === 'ROLL_DIE' && c.all('ROLL_DIE').length > before, { label: `roll ${i}` });
      }
      await c.message('NO_TURN');
      c.send('ROLL_DIE', { selected: [], unselected: [0, 0, 0, 0, 0] });
      await server.waitLine((l) => l.event === 'refused' && l.name === 'ROLL_DIE');
      const opponent = await c.message('OPPONENT_SCORE');
      check(opponent.data.opponent_Score.currentRound === '1', 'the bot scored one round');
    });
  },
};
