'use strict';
// The main road: CONNECTION_SUCCESS, the sign-up, the two JOIN_TABLE steps, the countdown, turns
// with the client's roll and move, the bot's turns and the result; the rejoin by RECONNECTION.

const assert = require('assert');
const { QUICK, METRICS, signUp, withServer } = require('./harness');

async function playOwnTurns(client, server, until) {
  for (;;) {
    const next = await client.messages.waitFor((m) => m.message && (m.message.en === 'USER_TURN_START' || m.message.en === until), { from: client.cursor || 0 });
    client.cursor = client.messages.items.indexOf(next) + 1;
    if (next.message.en === until) return next.message;
    const turn = next.message.data;
    const state = (await server.command({ cmd: 'state' })).state;
    if (turn.startTurnSeatIndex !== state.ownSeat) continue;
    if (state.mode !== 'NUMBER') {
      await client.request('DICE_ANIMATION_STARTED', { metrics: METRICS });
      await client.waitEn('DICE_ANIMATION_STARTED', { from: client.cursor });
    }
    const own = state.seats[state.ownSeat];
    const token = own.tokens.findIndex((t) => (t === -1 ? turn.diceValue === 6 : t + turn.diceValue <= 56));
    if (token >= 0) await client.request('MOVE_TOKEN', { data: { tokenMove: token, flashMove: false } });
  }
}

module.exports = {
  async 'a CLASSIC match from CONNECTION_SUCCESS to BATTLE_FINISH'() {
    await withServer([...QUICK, '--set', 'turns=6'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      const answer = await client.request('SIGNUP', signUp());
      assert.strictEqual(answer.data.isAbleToReconnect, false);
      assert.strictEqual(answer.data.tableState, 'WAITING_FOR_PLAYERS');
      assert.strictEqual(answer.userId, 'user-1');
      const first = await client.waitEn('JOIN_TABLE');
      assert.strictEqual(first.data.playerInfo.length, 1);
      assert.strictEqual(first.data.maxPlayerCount, 2);
      assert.strictEqual(first.data.winningAmount, '18.5');
      await client.messages.waitFor((m) => m.message && m.message.en === 'JOIN_TABLE' && m.message.data.playerInfo.length === 2);
      await client.waitEn('GAME_TIMER_START');
      const finish = await playOwnTurns(client, server, 'BATTLE_FINISH');
      assert.strictEqual(finish.data.payload.players.length, 2);
      assert.ok(finish.data.payload.players.every((p) => ['win', 'lost', 'tie'].includes(p.winType)));
      const problems = server.jsonLines((j) => j.event === 'request' && j.problems);
      assert.deepStrictEqual(problems, []);
    });
  },

  async 'DICE starts the match clock, NUMBER plays its preset numbers'() {
    await withServer([...QUICK, '--set', 'turns=4'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      await client.request('SIGNUP', signUp({ gameModeName: 'DICE', gameType: 'DICE' }));
      const clock = await client.waitEn('MAIN_GAME_TIMER_START');
      assert.strictEqual(clock.data.waitingTimer, 600);
      await playOwnTurns(client, server, 'BATTLE_FINISH');
    });
    await withServer([...QUICK, '--set', 'turns=4'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      const answer = await client.request('SIGNUP', signUp({ gameModeName: 'NUMBER', gameType: 'NUMBER' }));
      assert.strictEqual(answer.data.playerMoves.length, 24);
      await playOwnTurns(client, server, 'BATTLE_FINISH');
    });
  },

  async 'RECONNECTION names the room and gets the snapshot'() {
    await withServer([...QUICK, '--set', 'tableId=room-7'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      await client.request('SIGNUP', signUp());
      await client.waitEn('USER_TURN_START');
      const snapshot = await client.request('RECONNECTION', { metrics: METRICS, data: { roomName: 'room-7', userId: 'user-1' } });
      assert.strictEqual(snapshot.data.isAbleToReconnect, true);
      assert.strictEqual(snapshot.data.tableState, 'PLAYING');
      assert.strictEqual(snapshot.data.playerInfo.length, 2);
      const unknown = await client.request('RECONNECTION', { metrics: METRICS, data: { roomName: 'room-8', userId: 'user-1' } });
      assert.strictEqual(unknown.data.isAbleToReconnect, false);
      // A sign-up of the same user while the table runs is its snapshot too.
      const again = await client.request('SIGNUP', signUp());
      assert.strictEqual(again.data.isAbleToReconnect, true);
    });
  },

  async 'extra time, a bot leaving and a level end decided by the tie-breaker'() {
    const set = 'players=4,turns=6,extraTime=true,tieAtEnd=true,botLeaves=2,botLeaveTurn=1';
    await withServer([...QUICK, '--set', set, '--timer', 'turn=40,extraTime=40,tieGap=1'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      const answer = await client.request('SIGNUP', signUp({ maxPlayer: 4 }));
      assert.strictEqual(answer.data.extraTimer, 1);
      const extra = await client.waitEn('USER_EXTRA_TIME_START');
      assert.strictEqual(extra.data.startTurnSeatIndex, 0);
      const missed = await client.waitEn('TURN_MISSED');
      assert.strictEqual(missed.data.playerSeatIndex, 0);
      const left = await client.messages.waitFor((m) => m.message && m.message.en === 'LEAVE_TABLE');
      assert.deepStrictEqual(left.message.data, { playerSeatIndex: 2, userSelfLeave: false });
      const tie = await client.waitEn('TIE_BREAKER');
      assert.strictEqual(tie.data.userData.length, 3, 'the three seats still playing');
      assert.ok(tie.data.userData.every((u) => u.seatIndex !== 2));
      const finish = await client.waitEn('BATTLE_FINISH');
      const winners = finish.data.payload.players.filter((p) => p.winType === 'win');
      assert.strictEqual(winners.length, 1);
      assert.strictEqual(winners[0].seatIndex, tie.data.winnerIndex);
      assert.strictEqual(finish.data.payload.players.find((p) => p.seatIndex === 2).isPlaying, false);
    });
  },

  async 'SCORE_CHECK answers with the squares walked; the popup command'() {
    await withServer([...QUICK, '--mode', 'DICE'], async (server, connect) => {
      const client = connect();
      await client.waitEn('CONNECTION_SUCCESS');
      await client.request('SIGNUP', signUp());
      await client.waitEn('USER_TURN_START');
      await client.request('SCORE_CHECK', { metrics: METRICS, data: { userID: 'user-1', seatIndex: 1, tokenIndex: 2 } });
      const score = await client.waitEn('SCORE_CHECK');
      assert.deepStrictEqual(score.data, { score: 0, tokenIndex: 2, seatIndex: 1 });
      await server.command({ cmd: 'popup', buttons: 2, plain: true });
      const popup = await client.waitEn('SHOW_POPUP');
      assert.strictEqual(popup.data.buttonCounts, 2);
      assert.strictEqual(popup.data.button_color, undefined);
      assert.deepStrictEqual(popup.data.button_methods, ['OnClickExit', 'ClosePopup']);
    });
  },
};
