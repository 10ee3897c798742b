'use strict';
// The main road, the answers by acknowledgement, the heartbeat modes, the sign-up faults and the
// rejoin snapshot.

const { withCase, check } = require('./harness');

const FAST = ['--pace', 'fast'];

module.exports = {
  async theMainRoadRunsFromTheSignUpToTheWinner() {
    await withCase([...FAST, '--set', 'rounds=2', '--timer', 'turn=50'], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'turn' });
      const c = connect();
      await c.connected;
      const signUp = await c.signUp();
      check(signUp.en === 'SIGNUP' && signUp.data.SIGNUP.userId === 'user-1', 'the sign-up answers by acknowledgement');
      const info = signUp.data.GAME_TABLE_INFO;
      check(info.gameBoard === 7 && info.boardArray.length === 7 && info.boardArray.every((r) => r.length === 7), 'a 7 x 7 board');
      check(info.isRejoin === false && info.totalUserTurnTimer === 30 && info.seatIndex === 0, 'a new table in seat 0');
      const line = await server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP');
      check(!line.problems, `the sign-up reads: ${JSON.stringify(line.problems)}`);
      const join = await c.messages.waitFor((m) => m.en === 'JOIN_TABLE' && m.data.isPlayScreen, { label: 'opponent' });
      check(join.data.playarDetails.length === 2, 'both players');
      const timer = await c.message('ROUND_TIMER_STARTED');
      check(timer.data.timer === 5, 'a countdown of 5');
      const turn = await c.message('USER_TURN_STARTED');
      check(turn.data.currentTurnSI === 0 && turn.data.isNewRound && turn.data.remainingMove === 2, 'seat 0 starts the round');
      const move = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10, from: { row: 0, column: 0 },
        to: { row: 0, column: 1 } });
      check(move.en === 'MOVE' && move.data.isValidMove && move.data.remainingMove === 1, 'a valid move by acknowledgement');
      const wrong = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10, from: { row: 0, column: 0 },
        to: { row: 2, column: 2 } });
      check(!wrong.data.isValidMove, 'a swap of cells apart is refused');
      await server.command({ cmd: 'release', timer: 'turn' });
      const win = await c.message('WINNER_DECLARE', 10000);
      check(win.data.length === 2 && win.data[0].userId === 'user-1', 'both players, the own first');
      check(c.all('MOVE').some((m) => m.data.isAutoMove), 'the unmoved turn ends in automatic moves');
      check(c.all('MOVE').some((m) => m.data.userId === 'bot-7'), 'the bot moves');
    });
  },

  async theHeartbeatIsAnsweredThreeWays() {
    await withCase([...FAST, '--set', 'startTable=false'], async (server, connect) => {
      const c = connect();
      await c.connected;
      const ack = await c.ask('HEART_BEAT', { brelin: 'Tovik' });
      check(ack.en === 'HEART_BEAT', 'by acknowledgement');
      await server.command({ cmd: 'set', heartbeatAnswer: 'message' });
      c.send('HEART_BEAT', { brelin: 'Tovik' });
      await c.message('HEART_BEAT');
      await server.command({ cmd: 'set', heartbeatAnswer: 'bare' });
      c.send('HEART_BEAT', { brelin: 'Tovik' });
      await c.messages.waitFor((m) => m.bare, { label: 'bare HEART_BEAT' });
    });
  },

  async aRefusedSignUpAnswersWithTheServerPopup() {
    await withCase([...FAST, '--set', 'startTable=false'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await server.command({ cmd: 'signup', mode: 'refuse', count: 1 });
      const answer = await c.signUp();
      check(answer.en === 'SHOW_POPUP' && answer.data.button_methods[0] === 'ExitBtnClick', 'the popup is the answer');
    });
  },

  async aSecondSignUpDuringTheCountdownGetsTheSnapshot() {
    await withCase([...FAST], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'countdown' });
      const c = connect();
      await c.connected;
      await c.signUp();
      await c.message('ROUND_TIMER_STARTED');
      const again = await c.signUp();
      const info = again.data.GAME_TABLE_INFO;
      check(info.isRejoin && info.tableState === 'ROUND_TIMER_STARTED', 'the snapshot of the countdown');
    });
  },

  async namesAsNumbersAndTheSeatOne() {
    await withCase([...FAST, '--set', 'enNumbers=true,seat=1,opponent=false'], async (server, connect) => {
      const c = connect();
      await c.connected;
      const signUp = await c.signUp();
      check(signUp.en === 1 && signUp.data.GAME_TABLE_INFO.seatIndex === 1, 'en 1, seat 1');
      const join = await c.messages.waitFor((m) => m.event === 'JOIN_TABLE', { label: 'join' });
      check(join.en === 4, 'JOIN_TABLE as 4');
    });
  },
};
