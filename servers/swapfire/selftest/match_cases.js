'use strict';
// Whole matches: the client in seat 1 moving on its own turns, the bot's refused tries, the
// winner's statuses in either order, and the snapshot of a running turn of either seat.

const { withCase, check } = require('./harness');
const match = require('../lib/match');

const FAST = ['--pace', 'fast'];
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Every MOVE (event or acknowledgement) in arrival order must start from the board the previous
// one left: one removal and one refill an answer, nothing else changes the board.
function checkChain(start, answers) {
  let board = start;
  for (const [k, a] of answers.entries()) {
    if (!a.isValidMove) {
      check(same(a.updatedBoard, board), `answer ${k}: a refused move keeps the board`);
      continue;
    }
    const again = match.judge(board, a.from, a.to, a.seatIndex + 1, () => 0.5);
    check(again !== null, `answer ${k}: the swap lines up on the board before it`);
    check(same(again.validPiecesArray, a.validPiecesArray), `answer ${k}: the same cells cleared`);
    board = a.updatedBoard;
  }
  return board;
}

module.exports = {
  async theClientInSeatOnePlaysAWholeMatchAgainstABotThatAlsoMisses() {
    await withCase([...FAST, '--set', 'seat=1,rounds=3,botInvalid=2'], async (server, connect) => {
      const c = connect();
      await c.connected;
      const answers = [];
      c.socket.on('MOVE', (text) => answers.push(JSON.parse(text).data));
      const signUp = await c.signUp();
      const info = signUp.data.GAME_TABLE_INFO;
      check(info.seatIndex === 1 && info.seats.find((s) => s.userId === 'user-1').si === 1, 'the client sits in seat 1');
      const turns = [];
      for (let round = 1; round <= 3; round += 1) {
        for (const seat of [0, 1]) {
          const turn = await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnSI === seat &&
            m.data.currentRound === round, { label: `round ${round} seat ${seat}` });
          turns.push(turn.data);
          if (seat === 0) continue;
          check(turn.data.currentTurnUserId === 'user-1' && !turn.data.isNewRound, 'the client moves second, in no new round');
          // The client's own tries, in the board's state of the moment (the bot's answers are in).
          for (let left = turn.data.remainingMove; left > 0;) {
            const now = answers.length ? answers[answers.length - 1].updatedBoard : info.boardArray;
            const [swap] = match.validMoves(now, 2);
            // Counted before the ask: the turn's next message may come in the same read as the answer.
            const from = c.messages.items.length;
            const answer = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10, ...swap });
            answers.push(answer.data);
            check(answer.data.isValidMove && answer.data.seatIndex === 1, 'the own valid move in seat 1');
            const own = answer.data.pieceValue.filter((v) => v === 2).length;
            check(answer.data.playBoosterDetails.currentPieceCount >= Math.min(10, own), 'the own colour 2 charges the booster');
            left = answer.data.remainingMove;
            if (left === 0) break;
            const more = await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED', { from, label: 'the turn goes on' });
            check(more.data.currentTurnSI === 1 && !more.data.isNewRound && more.data.turnTimer < 30 &&
              more.data.remainingMove === left, `the same turn goes on with its time left: ${JSON.stringify(more.data)}`);
          }
        }
      }
      check(turns.filter((t) => t.isNewRound).every((t) => t.currentTurnSI === 0), 'seat 0 opens every round');
      const win = await c.message('WINNER_DECLARE', 10000);
      check(win.data[0].userId === 'user-1', 'the own entry first');
      const bot = answers.filter((a) => a.userId === 'bot-7');
      const missed = bot.filter((a) => !a.isValidMove);
      check(missed.length >= 2, `the bot's refused tries: ${missed.length}`);
      for (const a of missed) {
        check(a.validPiecesArray.length === 0 && a.currentRoundPoints === 0, 'a refused try clears and scores nothing');
        check(match.judge(a.updatedBoard, a.from, a.to, 1, () => 0.5) === null && Math.abs(a.from.row - a.to.row) +
          Math.abs(a.from.column - a.to.column) === 1, 'a refused try is a neighbour swap that lines up nothing');
      }
      check(missed.every((a) => a.remainingMove > 0), 'a refused try keeps the move');
      const last = checkChain(info.boardArray, answers);
      const state = await server.command({ cmd: 'state' });
      check(same(state.state.board, last), 'the table ends on the last answer\'s board');
    });
  },

  async aTestsBoardIsDealtToTheNextTable() {
    await withCase([...FAST, '--set', 'opponent=false'], async (server, connect) => {
      const rows = Array.from({ length: 7 }, (_, r) => Array.from({ length: 7 }, (__, c) => 3 + ((r * 2 + c) % 4)));
      rows[6][6] = 41;
      check(!(await server.command({ cmd: 'board', rows: rows.slice(1) })).ok, 'six rows are refused');
      check((await server.command({ cmd: 'board', rows })).ok, 'the next board');
      const c = connect();
      await c.connected;
      check(same((await c.signUp()).data.GAME_TABLE_INFO.boardArray, rows), 'dealt as given');
    });
  },

  async theWinnerTellsWonLostOrTieWithTheOwnEntryEitherPlace() {
    const cases = [
      { points: { client: 40, bot: 25 }, ownFirst: true, status: ['WON', 'LOST'], stars: [3, 1] },
      { points: { client: 10, bot: 35 }, ownFirst: false, status: ['LOST', 'WON'], stars: [1, 3] },
      { points: { client: 20, bot: 20 }, ownFirst: false, status: ['TIE', 'TIE'], stars: [2, 2] },
    ];
    for (const k of cases) {
      await withCase([...FAST, '--set', `rounds=1,ownFirst=${k.ownFirst}`, '--timer', 'turn=30'], async (server, connect) => {
        await server.command({ cmd: 'hold', timer: 'winGap' });
        const c = connect();
        await c.connected;
        await c.signUp();
        await server.waitLine((l) => l.event === 'table' && l.what === 'turn' && l.seat === 1);
        await c.messages.waitFor((m) => m.en === 'MOVE' && m.data.userId === 'bot-7' && m.data.isValidMove &&
          m.data.remainingMove === 0, { label: 'the bot\'s last move' });
        const set = await server.command({ cmd: 'points', ...k.points });
        check(set.ok, JSON.stringify(set));
        await server.command({ cmd: 'release', timer: 'winGap' });
        const win = await c.message('WINNER_DECLARE');
        const own = win.data.findIndex((e) => e.userId === 'user-1');
        check(own === (k.ownFirst ? 0 : 1), `${k.status[0]}: the own entry at ${own}`);
        const other = win.data[1 - own];
        check(win.data[own].status === k.status[0] && other.status === k.status[1], `${k.status[0]}: ${JSON.stringify(win.data)}`);
        check(win.data[own].starEarn === k.stars[0] && other.starEarn === k.stars[1], `${k.status[0]}: the stars`);
        check(win.data[own].score === k.points.client && other.score === k.points.bot, `${k.status[0]}: the scores`);
      });
    }
    await withCase([...FAST], async (server) => {
      const refused = await server.command({ cmd: 'points', client: -3 });
      check(!refused.ok, 'points without a table or below 0 are refused');
    });
  },

  async aRejoinDuringEitherSeatsTurnTellsTheTimeLeft() {
    await withCase([...FAST], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'turn' });
      await server.command({ cmd: 'hold', timer: 'botMove' });
      const c = connect();
      await c.connected;
      const first = await c.signUp();
      const info = first.data.GAME_TABLE_INFO;
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnSI === 0, { label: 'own turn' });
      const own = (await c.signUp()).data.GAME_TABLE_INFO;
      check(own.isRejoin && own.currentTurnSI === 0 && own.tableState === 'GAME_STARTED', 'the snapshot of the own turn');
      check(own.userTurnTimer > 0 && own.userTurnTimer < own.totalUserTurnTimer, `time left of the own turn: ${own.userTurnTimer}`);
      check(same(own.boardArray, info.boardArray), 'the board as dealt');
      let board = info.boardArray;
      for (let left = 2; left > 0;) {
        const [swap] = match.validMoves(board, 1);
        const answer = await c.ask('MOVE', { userId: 'user-1', tableId: info.tableId, selected_piece: 10, ...swap });
        board = answer.data.updatedBoard;
        left = answer.data.remainingMove;
      }
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnSI === 1, { label: 'the bot\'s turn' });
      const theirs = (await c.signUp()).data.GAME_TABLE_INFO;
      check(theirs.isRejoin && theirs.currentTurnSI === 1 && theirs.currentTurn === 'bot-7', 'the snapshot of the bot\'s turn');
      check(theirs.userTurnTimer > 0 && theirs.userTurnTimer < 30, `time left of the bot's turn: ${theirs.userTurnTimer}`);
      check(same(theirs.boardArray, board), 'the board after the own moves');
      check(theirs.seats.find((s) => s.si === 1).remainingMove === 2 && theirs.seats.find((s) => s.si === 0).remainingMove === 0,
        'the seats\' moves left');
    });
  },
};
