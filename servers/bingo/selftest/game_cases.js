'use strict';
// The main road, the sign-up's checks, the heartbeat modes and the stdin commands.

const { withCase, check } = require('./harness');

const FAST = ['--pace', 'fast'];

module.exports = {
  async theMainRoadRunsFromTheSignUpToTheWinner() {
    await withCase([...FAST, '--set', 'balls=5'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      const signUp = await c.message('SIGNUP');
      check(signUp.data.userId === 'user-1' && signUp.data.token === undefined, 'the sign-up answer names the user, no token');
      const join = await c.message('JOIN_TABLE');
      check(join.data.board.length === 25 && new Set(join.data.board).size === 25, 'a board of 25 numbers');
      join.data.board.forEach((n, cell) => {
        const column = cell % 5;
        check(n >= column * 15 + 1 && n <= column * 15 + 15, `cell ${cell} holds its column's range`);
      });
      const user = await c.message('NEW_USER');
      check(user.data.seatIndex === 1, 'the opponent sits at seat 1');
      const start = await c.message('GAME_START');
      check(start.data.timer === 1, 'the fast countdown is one second');
      const ball = await c.message('SEND_BALL');
      check(ball.data.ballNumber >= 1 && ball.data.ballNumber <= 75 && 'BINGO'.includes(ball.data.ballType), 'a ball');
      const win = await c.message('WINNER_DECLARE', 10000);
      check(c.all('SEND_BALL').length === 5, 'five balls');
      check(win.data.WinningArray.length === 2, 'both players in the result');
      c.send('WIN_CONFIRMATION', { userId: 'user-1' });
      const confirmed = await server.waitLine((l) => l.event === 'request' && l.name === 'WIN_CONFIRMATION');
      check(!confirmed.problems, 'the confirmation reads');
    });
  },

  async aSignUpWithWrongKeysIsReportedAndStillAnswered() {
    await withCase([...FAST, '--set', 'startTable=false'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.send('SIGNUP', { userId: 'user-1', mobileNumber: '98' });
      await c.message('SIGNUP');
      const line = await server.waitLine((l) => l.event === 'request' && l.name === 'SIGNUP');
      check(line.problems.some((p) => p.startsWith('sign-up keys')), 'the key order is reported');
      check(line.problems.some((p) => p.startsWith('mobileNumber is string')), 'the mobile number type is reported');
    });
  },

  async theHeartbeatModesAndTheTokenEcho() {
    await withCase([...FAST, '--set', 'startTable=false,echoToken=true'], async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      const signUp = await c.message('SIGNUP');
      check(signUp.data.token === 'selftest-token' && signUp.data.acessToken === 'selftest-token', 'the token is echoed');
      c.send('HEART_BEAT', { userId: 'user-1' });
      await c.message('HEART_BEAT');
      await server.command({ cmd: 'heartbeat', mode: 'silent' });
      c.send('HEART_BEAT', { userId: 'user-1' });
      check(await c.messages.quiet((m) => m.en === 'HEART_BEAT', 300, c.messages.items.length), 'a silent heartbeat');
    });
  },

  async heldTimersWaitForTheirRelease() {
    await withCase(FAST, async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'joinGap' });
      const c = connect();
      await c.connected;
      c.signUp();
      await c.message('JOIN_TABLE');
      check(await c.messages.quiet((m) => m.en === 'NEW_USER', 300), 'the opponent waits');
      const released = await server.command({ cmd: 'release', timer: 'joinGap' });
      check(released.released === 1, 'one timer released');
      await c.message('NEW_USER');
      const pushed = await server.command({ cmd: 'push', message: { en: 'ALERT', data: { Message: 'hi' } } });
      check(pushed.ok, 'a pushed message');
      check((await c.message('ALERT')).data.Message === 'hi', 'arrives');
    });
  },

  async aLeaveIsAnsweredForTheOwnUser() {
    await withCase(FAST, async (server, connect) => {
      const c = connect();
      await c.connected;
      c.signUp();
      await c.message('JOIN_TABLE');
      c.send('LEAVE_TABLE', { userId: 'user-1', tableId: 't', seatIndex: 0 });
      const leave = await c.message('LEAVE_TABLE');
      check(leave.data.userId === 'user-1', 'the own leave');
      const state = await server.command({ cmd: 'state' });
      check(state.state === null, 'the table is closed');
    });
  },

  async daubsAreGradedAndALineIsClaimedOnce() {
    await withCase([...FAST, '--set', 'balls=75'], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'ball' });
      const c = connect();
      await c.connected;
      const next = (en, send) => c.next(en, send);
      c.signUp();
      const join = await c.message('JOIN_TABLE');
      await c.message('SEND_BALL');
      const row = join.data.board.slice(0, 5);
      const notOnBoard = Array.from({ length: 75 }, (_, k) => k + 1).find((n) => !join.data.board.includes(n));
      const miss = await next('SELECT_BALL', () => c.send('SELECT_BALL', { userId: 'user-1', tableId: 't', seatIndex: 0, selectedBall: notOnBoard }));
      check(miss.data.addScore === 0 && miss.data.daubType === 'OOPS', 'a wrong daub scores 0');
      let last = null;
      for (let i = 0; i < 75; i += 1) {
        const { state } = await server.command({ cmd: 'state' });
        const ball = state.called[state.called.length - 1];
        if (row.includes(ball)) {
          last = await next('SELECT_BALL', () => c.send('SELECT_BALL', { userId: 'user-1', tableId: 't', seatIndex: 0, selectedBall: ball }));
          check(last.data.addScore === 30 && last.data.daubType === 'PERFECT', 'the ball in play is perfect');
        }
        if (state.covered.filter((cell) => cell < 5).length === 5) break;
        await next('SEND_BALL', () => server.command({ cmd: 'fire', timer: 'ball' }));
      }
      check(last && last.data.isBingo, 'the completed row lights the claim');
      const claim = await next('BINGO', () => c.send('BINGO', { userId: 'user-1', tableId: 't', seatIndex: 0 }));
      check(JSON.stringify(claim.data.bingoIndexes.slice().sort((a, b) => a - b)).startsWith('[0,1,2,3,4'), 'the row is covered');
      check(claim.data.addScore >= 50 && !claim.data.isBingoLock, 'a line scores');
      const wrong = await next('BINGO', () => c.send('BINGO', { userId: 'user-1', tableId: 't', seatIndex: 0 }));
      check(wrong.data.removeScore === 10 && wrong.data.isBingoLock && wrong.data.bingoIndexes.length === 0, 'a claim without a line');
      const scores = c.all('USERS_SCORE');
      check(scores.length > 0 && scores[scores.length - 1].data.allUserScore.length === 2, 'both seats are scored');
    });
  },

  async daubsGrantPowersEachAnsweredAndASecondSignUpGetsTheSnapshot() {
    await withCase([...FAST, '--set', 'balls=75,barStep=50,powers=FreeDaub|GoldenBall|DoubleScore|ExtraTime,goldenChoices=3'],
      async (server, connect) => {
        await server.command({ cmd: 'hold', timer: 'ball' });
        const c = connect();
        await c.connected;
        const ids = { userId: 'user-1', tableId: 't', seatIndex: 0 };
        const next = (en, send) => c.next(en, send);
        c.signUp();
        const join = await c.message('JOIN_TABLE');
        await c.message('SEND_BALL');
        // Eight good daubs: four grants, one of each power in turn.
        const grants = [];
        for (let i = 0; i < 75 && grants.length < 4; i += 1) {
          const { state } = await server.command({ cmd: 'state' });
          const ball = state.called[state.called.length - 1];
          if (join.data.board.includes(ball)) {
            const a = await next('SELECT_BALL', () => c.send('SELECT_BALL', { ...ids, selectedBall: ball }));
            if (a.data.isSuperPower) grants.push(a.data.typeOfSuperPower);
            check(a.data.superPowerFillBar === (a.data.isSuperPower ? 0 : 50), 'the bar fills by its step');
          }
          await next('SEND_BALL', () => server.command({ cmd: 'fire', timer: 'ball' }));
        }
        check(grants.join() === 'FreeDaub,GoldenBall,DoubleScore,ExtraTime', `the powers in turn: ${grants}`);
        const open = async () => {
          const { state } = await server.command({ cmd: 'state' });
          return state.board.filter((n) => !state.covered.includes(state.board.indexOf(n)) && state.board.indexOf(n) !== 12);
        };
        const free = await next('FREE_DAUB', () => c.send('FREE_DAUB', ids));
        check(free.data.freeDaub && free.data.remainingTime === 10, 'the free daub with its time');
        const cell = (await open())[0];
        const freed = await next('SELECT_FREE_DAUB', () => c.send('SELECT_FREE_DAUB', { ...ids, selectedBall: cell }));
        check(freed.data.addScore === 30 && freed.data.globalTimer > 0 && freed.data.remainingsendBallTimer > 0, 'any open cell');
        const golden = await next('GOLDEN_BALL', () => c.send('GOLDEN_BALL', ids));
        check(golden.data.goldenBall && golden.data.lisOfGoldenBalls.length === 3, 'three golden balls offered');
        const pick = golden.data.lisOfGoldenBalls[1];
        const chosen = await next('GOLDEN_BALL_FROM_FOUR', () => c.send('GOLDEN_BALL_FROM_FOUR', { ...ids, selectedBall: pick.ballNumber }));
        check(chosen.data.ballNumber === pick.ballNumber && chosen.data.ballType === pick.ballType, 'the choice comes back');
        // Away and back while the golden ball waits to be placed: the snapshot holds it.
        c.signUp();
        const snap = (await c.message('REJOIN')).data;
        check(snap.table.tableId === join.data.tableId && snap.table.board.join() === join.data.board.join(), 'the same table');
        check(snap.superPower.isSuperPower && snap.superPower.powerName === 'GoldenBall' && snap.superPower.isGoldenBallSelected,
          'the golden ball chosen');
        check(snap.user.listOfGoldenBall.length === 1 && snap.user.listOfGoldenBall[0].ballNumber === pick.ballNumber, 'its ball');
        check(snap.user.listOfSuperPowers.join() === 'GoldenBall,DoubleScore,ExtraTime', 'the icons still held');
        check(snap.user.starBalls.length === 1 && snap.user.selectedBalls.length === 8, 'the star and the daubs');
        const { state: now } = await server.command({ cmd: 'state' });
        check(snap.sendBallList[0].ballNumber === now.called[now.called.length - 1], 'the balls newest first');
        const spot = (await open())[0];
        const placed = await next('SELECT_GOLDEN_BALL', () => c.send('SELECT_GOLDEN_BALL', { ...ids, selectedBall: spot }));
        check(placed.data.addScore === 30 && placed.data.daubType === 'PERFECT', 'the golden ball placed');
        const double = await next('DOUBLE_SCORE', () => c.send('DOUBLE_SCORE', ids));
        check(double.data.doubleScore && double.data.remainingTime === 10, 'the timed double score');
        const { state } = await server.command({ cmd: 'state' });
        const calledOpen = state.called.find((n) => state.board.includes(n) && !state.covered.includes(state.board.indexOf(n)));
        if (calledOpen !== undefined) {
          const doubled = await next('SELECT_DOUBLE_SCORE', () => c.send('SELECT_DOUBLE_SCORE', { ...ids, selectedBall: calledOpen }));
          check(doubled.data.addScore === 60, 'twice the points');
        }
        const extra = await next('EXTRA_TIME', () => c.send('EXTRA_TIME', ids));
        check(extra.data.addTime === 10 && extra.data.totalTime > 10, 'ten seconds more');
        // A prepared snapshot: the patch is merged into the next one only.
        await server.command({ cmd: 'rejoin', with: { RemainingGameStartTimer: 3, table: { totalTime: 8 } } });
        const patched = (await next('REJOIN', () => c.signUp())).data;
        check(patched.RemainingGameStartTimer === 3 && patched.table.totalTime === 8 && patched.table.board.length === 25, 'the patch');
      });
  },
};
