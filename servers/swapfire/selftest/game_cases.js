'use strict';
// The main road, the answers by acknowledgement, the heartbeat modes, the sign-up faults and the
// rejoin snapshot.

const { withCase, check } = require('./harness');
const match = require('../lib/match');

// A neighbour swap of `board` that lines up nothing.
function noLineSwap(board) {
  for (let r = 0; r < 7; r += 1) {
    for (let c = 0; c < 6; c += 1) {
      const swap = { from: { row: r, column: c }, to: { row: r, column: c + 1 } };
      if (!match.judge(board, swap.from, swap.to, 1, () => 0.5)) return swap;
    }
  }
  throw new Error('every swap lines up something');
}

const FAST = ['--pace', 'fast'];

// A board of the neutral colours 3 to 6 with no line, for the rules' cases to draw lines on.
function plainBoard() {
  return Array.from({ length: 7 }, (_, r) => Array.from({ length: 7 }, (__, c) => 3 + ((r * 2 + c) % 4)));
}

module.exports = {
  async theMatchRulesClearLinesMakeBoostersAndRefillTopDown() {
    const cases = [
      { name: 'a line of three', set: [[2, 0, 1], [2, 1, 1], [3, 2, 1]], swap: [[3, 2], [2, 2]], cleared: 3, made: [] },
      { name: 'a line of four leaves a row arrow', set: [[2, 0, 1], [2, 1, 1], [3, 2, 1], [2, 3, 1]], swap: [[3, 2], [2, 2]],
        cleared: 4, made: [[2, 2, 11]] },
      { name: 'a line of five leaves a spark and an extra move', set: [[2, 0, 1], [2, 1, 1], [3, 2, 1], [2, 3, 1], [2, 4, 1]],
        swap: [[3, 2], [2, 2]], cleared: 5, made: [[2, 2, 41]], extra: true },
      { name: 'a crossing leaves a bomb', set: [[2, 0, 2], [2, 1, 2], [3, 2, 2], [0, 2, 2], [1, 2, 2]], swap: [[3, 2], [2, 2]],
        cleared: 5, made: [[2, 2, 31]] },
      { name: 'a cleared arrow clears its row', set: [[2, 0, 1], [2, 1, 11], [3, 2, 1]], swap: [[3, 2], [2, 2]], cleared: 7, made: [] },
    ];
    for (const k of cases) {
      const board = plainBoard();
      for (const [r, c, v] of k.set) board[r][c] = v;
      check(match.runsOf(board).length === 0, `${k.name}: no line before the swap`);
      const from = { row: k.swap[0][0], column: k.swap[0][1] };
      const to = { row: k.swap[1][0], column: k.swap[1][1] };
      const judged = match.judge(board, from, to, 1, () => 0.5);
      check(judged !== null, `${k.name}: valid`);
      check(judged.validPiecesArray.length === k.cleared, `${k.name}: ${judged.validPiecesArray.length} cleared`);
      const made = [...judged.arrowData.positions.map((p, i) => [...p, judged.arrowData.value[i]]),
        ...judged.bombData.positions.map((p, i) => [...p, judged.bombData.value[i]]),
        ...judged.sparkData.positions.map((p, i) => [...p, judged.sparkData.value[i]])];
      check(JSON.stringify(made) === JSON.stringify(k.made), `${k.name}: made ${JSON.stringify(made)}`);
      check(judged.extraMove === Boolean(k.extra), `${k.name}: extra move`);
      for (const [r, c, v] of k.made) check(judged.updatedBoard[r][c] === v, `${k.name}: the booster stays in its cell`);
    }
    // Gravity: a column with two cleared cells keeps its survivors in order at the bottom.
    const board = plainBoard();
    for (const [r, c, v] of [[2, 3, 1], [3, 3, 1], [4, 2, 1]]) board[r][c] = v;
    board[4][3] = 6;
    board[4][4] = 1;
    board[4][5] = 1;
    const judged = match.judge(board, { row: 4, column: 2 }, { row: 4, column: 3 }, 1, () => 0.5);
    check(judged !== null && judged.validPiecesArray.length >= 3, 'a line in row 4');
    check(judged.updatedBoard[6][3] === board[6][3] && judged.updatedBoard[5][3] === board[5][3], 'the cells below stay');
    check(match.judge(plainBoard(), { row: 0, column: 0 }, { row: 0, column: 1 }, 1, () => 0.5) === null, 'no line: refused');
  },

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
      const [swap] = match.validMoves(info.boardArray, 1);
      const expected = match.judge(info.boardArray, swap.from, swap.to, 1, () => 0.5);
      const move = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10, ...swap });
      check(move.en === 'MOVE' && move.data.isValidMove && move.data.remainingMove === (expected.extraMove ? 2 : 1),
        'a valid move by acknowledgement');
      check(JSON.stringify(move.data.validPiecesArray) === JSON.stringify(expected.validPiecesArray) &&
        move.data.totalPoints === 5 * expected.validPiecesArray.length, 'the lines it made are cleared and scored');
      check(match.runsOf(info.boardArray).length === 0, 'the dealt board has no ready line');
      const none = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10,
        ...noLineSwap(move.data.updatedBoard) });
      check(!none.data.isValidMove, 'a swap that lines up nothing is refused');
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
