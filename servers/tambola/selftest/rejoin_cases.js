'use strict';
// The rejoin snapshots of the prepared states and of a live table.

const { withCase, check } = require('./harness');

const FAST = ['--pace', 'fast'];

module.exports = {
  async preparedStatesAnswerTheSignUpWithTheirSnapshot() {
    const cases = [
      { scenario: { name: 'rejoin-waiting', left: 30000, total: 60000 }, state: 'WAITING_FOR_PLAYER',
        look: (d) => d.waitingTable.total_Time === 60 && Math.abs(d.waitingTable.remaining_Time - 30) < 0.2 && d.tickets.length === 0 },
      { scenario: { name: 'rejoin-countdown', left: 5400 }, state: 'GAME_START_TIMER',
        look: (d) => Math.abs(d.gameStartTimer - 5.4) < 0.1 && d.tickets.length === 3 },
      { scenario: { name: 'rejoin-play', left: 4000, earlier: 4 }, state: 'PLAY',
        look: (d) => d.randomNumbers.length === 5 && Math.abs(d.randomNumbers[0].timer - 4) < 0.1 && d.allDigit.length === 5 &&
          d.randomNumbers[0].ballNumber === d.allDigit[4] && d.randomNumbers[1].ballNumber === d.allDigit[3] },
      { scenario: { name: 'rejoin-play', left: 0, earlier: 2 }, state: 'PLAY',
        look: (d) => d.randomNumbers.length === 3 && d.randomNumbers[0].timer === 0 },
      { scenario: { name: 'rejoin-win' }, state: 'WIN', look: (d) => d.pattern.some((p) => p.claimed) },
    ];
    for (const { scenario, state, look } of cases) {
      await withCase([...FAST, '--timer', 'ball=60000'], async (c) => {
        await c.command({ cmd: 'scenario', ...scenario });
        await c.connect();
        c.signUp();
        const snapshot = await c.message('RE_JOIN');
        check(snapshot.data.state === state, `${scenario.name}: state ${snapshot.data.state}`);
        check(look(snapshot.data), `${scenario.name}: ${JSON.stringify(snapshot.data).slice(0, 400)}`);
        if (state === 'WIN') await c.message('WINNING');
      });
    }
  },

  async aSignUpAfterADropRejoinsTheLiveTable() {
    await withCase([...FAST, '--timer', 'ball=60000'], async (c) => {
      await c.connect();
      c.signUp();
      const table = await c.message('SELECT_TABLE');
      const ball = await c.message('RANDOM_BALL');
      c.socket.close();
      await c.connect();
      c.signUp();
      const snapshot = await c.message('RE_JOIN');
      check(snapshot.data.state === 'PLAY', 'the game goes on');
      check(snapshot.data.randomNumbers[0].ballNumber === ball.data.ballNumber, 'with its current ball');
      check(JSON.stringify(snapshot.data.tickets.map((t) => t.ticket)) === JSON.stringify(table.data.ticket.map((t) => t.ticket)),
        'and the same tickets');
    });
  },
};
