'use strict';
// The tools: the client's hammer (armed and disarmed, one strike a match, a row arrow struck
// fires), hints (a valid swap each, five a match), the reshuffle (once), the play booster (charged,
// five targets); the bot using each tool in a whole match with every board-changing answer in
// step; the tools' hostile answers.

const { withCase, check } = require('./harness');
const match = require('../lib/match');

const FAST = ['--pace', 'fast'];
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const ids = { userId: 'user-1', tableId: 'swapfire-table-0001' };

function plainBoard() {
  return Array.from({ length: 7 }, (_, r) => Array.from({ length: 7 }, (__, c) => 3 + ((r * 2 + c) % 4)));
}

const inside = ([r, c]) => r >= 0 && r < 7 && c >= 0 && c < 7;

// Every board-changing answer in arrival order starts from the board the one before left.
function checkChain(start, answers) {
  let board = start;
  for (const [k, { en, data }] of answers.entries()) {
    if (en === 'RESHUFFLE') {
      check(data.boardArray.length === 7 && match.runsOf(data.boardArray).length === 0, `answer ${k}: a new board with no line`);
      board = data.boardArray;
      continue;
    }
    if (en === 'MOVE' && !data.isValidMove) continue;
    let again;
    if (en === 'MOVE') again = match.judge(board, data.from, data.to, data.seatIndex + 1, () => 0.5);
    else if (en === 'HAMMER') again = match.strike(board, [[data.hammerPosition.row, data.hammerPosition.column]], 1, () => 0.5);
    else again = match.strike(board, data.validPiecesArray.slice(0, 5), 1, () => 0.5);
    check(again !== null && same(again.validPiecesArray, data.validPiecesArray), `answer ${k} (${en}): the same cells cleared`);
    board = data.updatedBoard;
  }
  return board;
}

module.exports = {
  async theClientsToolsAreAnsweredOnItsOwnTurnAndEachIsLimited() {
    await withCase([...FAST], async (server, connect) => {
      await server.command({ cmd: 'hold', timer: 'turn' });
      await server.command({ cmd: 'hold', timer: 'botMove' });
      const rows = plainBoard();
      rows[3][3] = 11;
      rows[0][0] = 1;
      check((await server.command({ cmd: 'board', rows })).ok, 'the dealt board');
      const c = connect();
      await c.connected;
      await c.signUp();
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnSI === 0, { label: 'own turn' });
      const state = async () => (await server.command({ cmd: 'state' })).state;
      const refusal = (tool, reason) => server.waitLine((l) => l.what === 'refused tool' && l.tool === tool && l.reason === reason,
        { label: `${tool} refused: ${reason}` });

      // Arming and disarming go to the client; a strike needs the hammer armed.
      for (const armed of [true, false]) {
        const from = c.messages.items.length;
        c.tool('PRE_HAMMER_CLICK', { ...ids, isHammerClick: armed });
        const pre = await c.messages.waitFor((m) => m.en === 'PRE_HAMMER_CLICK', { from, label: `armed ${armed}` });
        check(pre.data.userId === 'user-1' && pre.data.isHammerClick === armed && pre.data.isUseHammer === false, JSON.stringify(pre.data));
      }
      c.tool('HAMMER', { ...ids, hammerPosition: { row: 3, column: 3 } });
      await refusal('HAMMER', 'the hammer is not armed');
      // The bot's arming during the client's turn reaches the client; its strike is refused.
      check((await server.command({ cmd: 'bot', tool: 'arm' })).ok, 'the bot arms');
      const botArm = await c.messages.waitFor((m) => m.en === 'PRE_HAMMER_CLICK' && m.data.userId === 'bot-7', { label: 'bot arms' });
      check(botArm.data.isHammerClick === true, 'the bot armed');
      check(!(await server.command({ cmd: 'bot', tool: 'hammer', row: 0, column: 0 })).ok, 'the bot strikes only on its turn');
      await server.command({ cmd: 'bot', tool: 'disarm' });

      // The strike on the row arrow clears the whole row, the struck cell first.
      c.tool('PRE_HAMMER_CLICK', { ...ids, isHammerClick: true });
      let from = c.messages.items.length;
      c.tool('HAMMER', { ...ids, hammerPosition: { row: 3, column: 3 } });
      const hammer = await c.message('HAMMER');
      const h = hammer.data;
      check(same(h.hammerPosition, { row: 3, column: 3 }) && same(h.validPiecesArray[0], [3, 3]) && h.pieceValue[0] === 11,
        `the struck cell first: ${JSON.stringify(h)}`);
      check(h.validPiecesArray.length === 7 && h.validPiecesArray.every(([r]) => r === 3), 'the arrow clears its row');
      check(h.isUseHammer && h.totalPoints === 35 && h.previousPoints === 0 && h.currentRoundPoints === 35, 'scored');
      check(same(h.updatedBoard, (await state()).board), 'the table takes the answer\'s board');
      const goesOn = await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED', { from, label: 'the turn goes on' });
      check(goesOn.data.currentTurnSI === 0 && !goesOn.data.isNewRound && goesOn.data.remainingMove === 2, 'the hammer costs no move');
      c.tool('PRE_HAMMER_CLICK', { ...ids, isHammerClick: true });
      await refusal('PRE_HAMMER_CLICK', 'the hammer is used');

      // Five hints, each a valid swap of the board; the sixth is refused.
      for (let left = 4; left >= 0; left -= 1) {
        from = c.messages.items.length;
        c.tool('HINTS', ids);
        const hint = await c.messages.waitFor((m) => m.en === 'HINTS', { from, label: `hint ${left}` });
        const { board } = await state();
        const [fr, fc] = hint.data.from;
        const [tr, tc] = hint.data.to;
        check(hint.data.remainingHints === left && Math.abs(fr - tr) + Math.abs(fc - tc) === 1, JSON.stringify(hint.data));
        const lined = match.judge(board, { row: fr, column: fc }, { row: tr, column: tc }, 1, () => 0.5);
        check(lined !== null && same(lined.validPiecesArray, hint.data.validPiecesArray), 'the hint lines up what it names');
      }
      c.tool('HINTS', ids);
      await refusal('HINTS', 'no hints left');

      // One reshuffle: a new board with a move on it.
      const before = (await state()).board;
      c.tool('RESHUFFLE', ids);
      const reshuffle = await c.message('RESHUFFLE');
      const b = reshuffle.data.boardArray;
      check(reshuffle.data.isUseReshuffle && reshuffle.data.userId === 'user-1' && !same(b, before), 'a new board');
      check(b.length === 7 && b.every((r) => r.length === 7) && match.runsOf(b).length === 0 && match.validMoves(b, 1).length > 0,
        'no line and a move');
      check(same(b, (await state()).board), 'the table takes it');
      c.tool('RESHUFFLE', ids);
      await refusal('RESHUFFLE', 'the reshuffle is used');

      // The booster fires once charged: five different cells first, the charge back to 0.
      c.tool('BOOSTER_ACTIVATES', ids);
      await refusal('BOOSTER_ACTIVATES', 'not charged');
      await server.command({ cmd: 'charge', client: 10 });
      const points = (await state()).points[0];
      c.tool('BOOSTER_ACTIVATES', ids);
      const booster = (await c.message('BOOSTER_ACTIVATES')).data;
      const targets = booster.validPiecesArray.slice(0, 5);
      check(new Set(targets.map(String)).size === 5 && targets.every(inside), `five targets: ${JSON.stringify(targets)}`);
      check(booster.playBoosterDetails.currentPieceCount === 0 && !booster.isBoosterActivates, 'the charge is spent');
      check(booster.totalPoints === points + 5 * booster.validPiecesArray.length && booster.previousPoints === points, 'scored');
      check(same(booster.updatedBoard, (await state()).board), 'the table takes the answer\'s board');

      // The seats tell what is used.
      const own = (await c.signUp()).data.GAME_TABLE_INFO.seats.find((s) => s.userId === 'user-1');
      check(own.hintsCount === 0 && own.isUseHammer && own.isUseReshuffle && !own.isBoosterActivates &&
        own.playBoosterDetails.totalPieceCount === 10, `the own seat: ${JSON.stringify(own)}`);

      // Not on the bot's turn.
      await server.command({ cmd: 'charge', client: 10 });
      for (let left = 2; left > 0;) {
        const [swap] = match.validMoves((await state()).board, 1);
        left = (await c.ask('MOVE', { ...ids, selected_piece: 10, ...swap })).data.remainingMove;
      }
      await c.messages.waitFor((m) => m.en === 'USER_TURN_STARTED' && m.data.currentTurnSI === 1, { label: 'the bot\'s turn' });
      c.tool('BOOSTER_ACTIVATES', ids);
      await refusal('BOOSTER_ACTIVATES', 'not the turn');
    });
  },

  async theBotUsesEveryToolInAMatchAndTheBoardsStayInStep() {
    await withCase([...FAST, '--set', 'botTools=hint+disarm+hammer+reshuffle+booster,rounds=5,botInvalid=0', '--timer', 'turn=20'],
      async (server, connect) => {
        const c = connect();
        await c.connected;
        const answers = [];
        for (const en of ['MOVE', 'HAMMER', 'RESHUFFLE', 'BOOSTER_ACTIVATES']) {
          c.socket.on(en, (text) => answers.push({ en, data: JSON.parse(text).data }));
        }
        const info = (await c.signUp()).data.GAME_TABLE_INFO;
        await server.command({ cmd: 'charge', bot: 10 });
        await c.message('WINNER_DECLARE', 15000);
        const tools = server.jsonLines((l) => l.what === 'bot tool').map((l) => l.tool);
        check(same(tools, ['hint', 'disarm', 'hammer', 'reshuffle', 'booster']), `the bot's tools: ${JSON.stringify(tools)}`);
        check(server.jsonLines((l) => l.what === 'bot hint').length === 1 && c.all('HINTS').length === 0, 'the bot\'s hint is its own');
        const pre = c.all('PRE_HAMMER_CLICK').map((m) => `${m.data.userId} ${m.data.isHammerClick}`);
        check(same(pre, ['bot-7 true', 'bot-7 false', 'bot-7 true']), `armed and disarmed: ${JSON.stringify(pre)}`);
        for (const en of ['HAMMER', 'RESHUFFLE', 'BOOSTER_ACTIVATES']) {
          check(answers.filter((a) => a.en === en && a.data.userId === 'bot-7').length === 1, `the bot's ${en}`);
        }
        // Each tool's answer is followed by the same turn going on.
        for (const en of ['HAMMER', 'RESHUFFLE', 'BOOSTER_ACTIVATES']) {
          const at = c.messages.items.findIndex((m) => m.en === en);
          const next = c.messages.items.slice(at + 1).find((m) => m.en === 'USER_TURN_STARTED');
          check(next && next.data.currentTurnSI === 1 && !next.data.isNewRound, `${en}: the bot's turn goes on`);
        }
        const last = checkChain(info.boardArray, answers);
        check(same(last, (await server.command({ cmd: 'state' })).state.board), 'the table ends on the last answer\'s board');
      });
  },

  async theToolsHostileAnswersAreMadeForTheTableAndChangeNothing() {
    await withCase([...FAST, '--set', 'opponent=false'], async (server, connect) => {
      const c = connect();
      await c.connected;
      await c.signUp();
      const before = (await server.command({ cmd: 'state' })).state.board;
      const sent = await server.command({ cmd: 'hostileTools' });
      check(sent.ok && sent.sent.length === 8, JSON.stringify(sent));
      await c.messages.waitFor((m) => m.en === 'RESHUFFLE' && m.data.boardArray.length === 7, { label: 'the last' });
      const hammer = c.all('HAMMER')[0].data;
      check(!inside([hammer.hammerPosition.row, hammer.hammerPosition.column]), 'the hammer outside');
      check(same(c.all('BOOSTER_ACTIVATES').map((m) => m.data.validPiecesArray.length), [3, 7, 5]), 'three, seven and five targets');
      check(c.all('HINTS').every((m) => !inside(m.data.from) || !inside(m.data.to)), 'hint cells outside');
      check(same(c.all('RESHUFFLE').map((m) => m.data.boardArray.map((r) => r.length)), [[7, 7, 7, 7, 7, 7], [7, 7, 7, 6, 7, 7, 7]]),
        'boards of the wrong size');
      check(same((await server.command({ cmd: 'state' })).state.board, before), 'the table\'s board stays');
      check(!(await server.command({ cmd: 'hostileTools', name: 'nothing' })).ok, 'an unknown name is refused');
    });
  },
};
