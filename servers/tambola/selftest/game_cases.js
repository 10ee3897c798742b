'use strict';
// A whole game, the tickets' rules, marks, claims and the requests the server checks.

const { withCase, check } = require('./harness');
const { PATTERNS } = require('../lib/patterns');

const FAST = ['--pace', 'fast'];

function checkTicket(t) {
  check(t.ticket.length === 3 && t.ticket.every((row) => row.length === 9), 'a ticket is 3 rows of 9');
  const numbers = t.ticket.flat().filter((n) => n > 0);
  check(numbers.length === 15 && new Set(numbers).size === 15, 'a ticket holds 15 numbers');
  check(t.ticket.every((row) => row.filter((n) => n > 0).length === 5), 'five numbers a row');
  for (let c = 0; c < 9; c += 1) {
    const column = t.ticket.map((row) => row[c]).filter((n) => n > 0);
    check(column.length >= 1, `column ${c} is used`);
    const [from, to] = c === 0 ? [1, 9] : c === 8 ? [80, 90] : [c * 10, c * 10 + 9];
    check(column.every((n) => n >= from && n <= to), `column ${c} holds ${from}-${to}`);
    check(column.every((n, i) => i === 0 || n > column[i - 1]), `column ${c} rises`);
  }
}

module.exports = {
  async aWholeGameRunsFromTheSignUpToTheWinnersAndTheLeave() {
    await withCase(FAST, async (c) => {
      await c.connect();
      c.signUp();
      const signUp = await c.message('SIGN_UP');
      check(signUp.data.userId === 'user-1', 'the sign-up answer names the user');
      const joins = await c.message('JOIN_TABLE');
      check(joins.data.total_Time > 0 && joins.data.remaining_Time <= joins.data.total_Time, 'the waiting time');
      const table = await c.message('SELECT_TABLE');
      check(table.data.ticket.length === 3, 'three tickets as asked');
      table.data.ticket.forEach(checkTicket);
      check(table.data.winningPatterns.map((p) => p.type).join() === PATTERNS.map((p) => p.type).join(), 'the six patterns');
      check(c.all('JOIN_TABLE').length === 4, 'one JOIN_TABLE for the client and one per bot');
      const start = await c.message('GAME_START');
      check(start.data.timer === 1, 'the fast countdown is one second');
      const ball = await c.message('RANDOM_BALL');
      check(ball.data.ballNumber >= 1 && ball.data.ballNumber <= 90 && typeof ball.data.color === 'string', 'a ball');
      const winning = await c.message('WINNING', 30000);
      const numbers = c.all('RANDOM_BALL').map((m) => m.data.ballNumber);
      check(new Set(numbers).size === numbers.length, 'no ball twice');
      check(winning.data.winner.length >= 1 && winning.data.winner.every((w, i, all) => i === 0 || w.won <= all[i - 1].won), 'winners in rank order');
      check(c.all('PATTERN').length >= 1 && c.all('CLAIM_COUNT').length === c.all('PATTERN').length, 'claims were announced');
      c.send('LEAVE_TABLE', {});
      const leave = await c.message('LEAVE_TABLE');
      check(leave.data.leave === true, 'the leave is granted');
    });
  },

  async marksToggleDrawnNumbersOnly() {
    await withCase([...FAST, '--timer', 'ball=60000', '--set', 'botClaims=false'], async (c) => {
      await c.connect();
      c.signUp({ ticket: '1' });
      const table = await c.message('SELECT_TABLE');
      const ball = await c.message('RANDOM_BALL');
      const grid = table.data.ticket[0].ticket;
      const onTicket = grid.flat().filter((n) => n > 0);
      const select = async (tno, sno) => {
        c.clear();
        c.send('SELECT_NUMBER', { tno, sno });
        return (await c.message('SELECT_NUMBER')).data.selected;
      };
      const other = onTicket.find((n) => n !== ball.data.ballNumber);
      check((await select(1, other)) === false, 'a number not drawn is not marked');
      check((await select(2, ball.data.ballNumber)) === false, 'no second ticket');
      const state = await c.command({ cmd: 'state' });
      check(state.state.balls.length === 1, 'one ball so far');
      if (onTicket.includes(ball.data.ballNumber)) {
        check((await select(1, ball.data.ballNumber)) === true, 'a drawn number on the ticket is marked');
        check((await select(1, ball.data.ballNumber)) === false, 'and unmarked again');
      }
    });
  },

  async claimsAreJudgedByThePatterns() {
    await withCase([...FAST, '--timer', 'ball=60000', '--set', 'botClaims=false', '--seed', '7'], async (c) => {
      await c.connect();
      c.signUp({ ticket: '2' });
      await c.message('SELECT_TABLE');
      await c.message('RANDOM_BALL');
      // A false claim marks the ticket invalid.
      c.send('PATTERN', { ticketNumber: 1, type: 'Full House' });
      const error = await c.message('ERROR_TICKET');
      check(error.data.invalidTicket[0].ticketNo === 1, 'the invalid ticket by its position');
      // A claim on an invalid ticket, and any claim in "refuse" mode, gets the patterns unchanged.
      c.send('PATTERN', { ticketNumber: 1, type: 'Early Five' });
      const refused = await c.message('PATTERN');
      check(refused.data.pattern.every((p) => !p.claimed), 'nothing was closed');
      // A bot closes a pattern: everyone hears of it.
      c.clear();
      await c.command({ cmd: 'botClaim', type: 'Top Line' });
      const closed = await c.message('PATTERN');
      check(closed.data.pattern.find((p) => p.type === 'Top Line').claimed, 'the bot closed Top Line');
      check(closed.data.claims === 1, 'one claim on the table');
      const count = await c.message('CLAIM_COUNT');
      check(count.data.pattern.find((p) => p.type === 'Top Line').count === 0, 'its count is 0');
      await c.message('USERLIST');
      c.send('PLAYERLIST', {});
      const players = await c.message('PLAYERLIST');
      check(players.data.list.length === 4, 'every player');
    });
  },

  async requestsAreCheckedKeyByKey() {
    await withCase(FAST, async (c) => {
      await c.connect();
      c.socket.emit('SIGN_UP', JSON.stringify({ data: { userName: 'x', userId: 'u', entryFee: '10' } }));
      const line = await c.waitLine((l) => l.event === 'request' && l.name === 'SIGN_UP');
      check(line.problems && line.problems.some((p) => p.startsWith('keys')), 'the key order is checked');
      check(line.problems.some((p) => p.startsWith('entryFee is string')), 'the types are checked');
      c.socket.emit('LEAVE_TABLE', JSON.stringify({ data: {} }, null, 1));
      const leave = await c.waitLine((l) => l.event === 'request' && l.name === 'LEAVE_TABLE');
      check(leave.problems && leave.problems.length === 1, 'the empty request is checked byte for byte');
    });
  },

  async theHeartbeatIsAnsweredAsTheModeSays() {
    await withCase(['--pace', 'fast', '--heartbeat', 'silent'], async (c) => {
      await c.connect();
      c.send('HB', {});
      await c.waitLine((l) => l.event === 'request' && l.name === 'HB');
      await new Promise((r) => setTimeout(r, 100));
      check(c.all('HB').length === 0, 'silent: no answer');
      await c.command({ cmd: 'heartbeat', mode: 'answer' });
      c.send('HB', {});
      await c.message('HB');
    });
  },

  async aTableWithoutPlayersEndsInNoPlayer() {
    await withCase([...FAST, '--set', 'noPlayer=true'], async (c) => {
      await c.connect();
      c.signUp();
      const none = await c.message('NO_PLAYER');
      check(none.data.message.length > 0, 'NO_PLAYER carries a message');
      c.clear();
      c.signUp();
      await c.message('SELECT_TABLE');
    });
  },
};
