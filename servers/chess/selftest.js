'use strict';
// The self-test of the scripted Chess server: the rules module, then whole games against a
// socket.io client that plays the client's side. `node chess/selftest.js`; exits 1 on a failure.

const assert = require('assert');
const path = require('path');
const { io } = require('socket.io-client');
const harness = require('../common/selftest_harness');
const { Board, WHITE, BLACK, KING, QUEEN } = require('./lib/rules');
const positions = require('./lib/positions');
const { readRequest } = require('./lib/requests');

const SCRIPT = path.join(__dirname, 'server.js');

function rules() {
  const start = new Board();
  assert.strictEqual(start.legalMoves(WHITE).length, 20);
  assert.strictEqual(start.legalMoves(BLACK).length, 20);
  // Fool's mate.
  const b = new Board();
  for (const [from, to] of [[[5, 1], [5, 2]], [[4, 6], [4, 4]], [[6, 1], [6, 3]], [[3, 7], [7, 3]]]) {
    b.apply(b.at(from[0], from[1]), { x: to[0], y: to[1] });
  }
  assert.strictEqual(b.outcome(WHITE), 'checkmate');
  // Castling both ways, with the rook's square in the result.
  const c = new Board(positions.layout('castle'));
  const king = c.king(WHITE);
  assert.deepStrictEqual(c.legalSquares(king).map((s) => `${s.x}${s.y}`).sort(), ['20', '30', '50', '60']);
  const result = c.apply(king, { x: 6, y: 0 });
  assert.deepStrictEqual(result.castle.to, { x: 5, y: 0 });
  assert.strictEqual(c.at(5, 0).piecetype, 1);
  // A king that is attacked may not castle through the attack.
  const d = new Board(positions.layout('castle').filter((q) => q.uniqueId !== 3 && q.uniqueId !== 13));
  // Black's queen on f6 now looks down the f-file to f1, which the king would cross.
  assert.ok(!d.legalSquares(d.king(WHITE)).some((s) => s.x === 6 || s.x === 5));
  assert.ok(d.legalSquares(d.king(WHITE)).some((s) => s.x === 2));
  // Promotion by capture, and the next id of the new type.
  const p = new Board(positions.layout('promotion'));
  const pawn = p.at(1, 6);
  assert.deepStrictEqual(p.legalSquares(pawn).map((s) => `${s.x}${s.y}`).sort(), ['07', '27']);
  assert.ok(p.apply(pawn, { x: 0, y: 7 }).promotes);
  assert.strictEqual(p.nextPieceId(WHITE, QUEEN), 1);
  assert.strictEqual(p.killCount(BLACK).Rook, 1);
  assert.ok(p.king(BLACK).piecetype === KING);
}

function requests() {
  const ack = () => {};
  const good = readRequest('HB', ['{"en":"HB","data":{"hb":""}}', ack]);
  assert.deepStrictEqual(good.problems, []);
  const bad = readRequest('MOVE', ['{"data":{"tableId":"","userId":""},"en":"MOVE"}']);
  assert.ok(bad.problems.includes('no acknowledgement asked'));
  assert.ok(bad.problems.some((p) => p.startsWith('envelope keys')));
  assert.ok(bad.problems.some((p) => p.includes('another order')));
  assert.ok(bad.problems.includes('data.position: missing'));
}

// Every case, run side by side.
const CASES = {
  rules: async () => rules(),
  requests: async () => requests(),
  'a quick game of two moves each ends in WINNING': () => withServer(['--set', 'moves=2'], async (server) => {
    const got = await playWithIdentity(server.port, {});
    const names = got.map((m) => m.en);
    assert.deepStrictEqual(names.slice(0, 5), ['SIGN_UP', 'SELECT_TABLE', 'SELECT_TABLE', 'COLLECT_ENTRYFEE', 'GAME_START']);
    assert.strictEqual(got[2].data.board.length, 32);
    assert.strictEqual(names.filter((n) => n === 'CHECK_MOVE').length, 4);
    assert.strictEqual(names[names.length - 1], 'WINNING');
    assert.deepStrictEqual(server.jsonLines((l) => l.problems && l.name !== 'SIGN_UP'), []);
  }),
  'promotion as the client': () => withServer(['--set', 'position=promotion,moves=3,botMoves=h7h6'], async (server) => {
    const got = await playWithIdentity(server.port, { prefer: (p) => p.piecetype === 0 && p.y === 6 });
    assert.ok(got.some((m) => m.en === 'EXCHANGE' && m.data.new_position.length === 4));
    const exchanged = got.find((m) => m.en === 'TURN_INFO' && m.data.isExchange);
    assert.ok(exchanged, 'a TURN_INFO carries the promotion');
    assert.strictEqual(exchanged.data.exchangePostion.piecetype, QUEEN);
    assert.strictEqual(exchanged.data.exchangePostion.PieceID, 1);
  }),
  'a sign-up during the game gets the snapshot': () => withServer(['--set', 'holdTurns=true,holdBot=true'], async (server) => {
    await playWithIdentity(server.port, { until: 'TURN_INFO' });
    const again = await playWithIdentity(server.port, { until: 'RE_JOIN' });
    const snapshot = again[again.length - 1].data;
    assert.strictEqual(snapshot.tablegamePlay.board.length, 32);
    assert.strictEqual(snapshot.RemainingTime.currentUserColor, 'WHITE');
    assert.strictEqual(snapshot.playerGamePlay.mode, 'quick');
  }),
};

function withServer(args, body) {
  return harness.withServer(SCRIPT, ['--pace', 'fast', ...args], body, () => ({ close() {} }));
}

// A client that signs up and plays as the game client does: MOVE for its pieces in turn (those
// `prefer` likes first), CHECK_MOVE the first square for the piece asked about, ACTION at once,
// the first promotion choice. Resolves with the messages it received up to `until`.
function playWithIdentity(port, { prefer, until = 'WINNING' }) {
  return new Promise((resolve, reject) => {
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], auth: { token: 't' }, reconnection: false });
    const got = [];
    let colour = 0;
    let board = [];
    let queue = [];
    let asked = null;
    const send = (en, data) => socket.emit(en, JSON.stringify({ en, data }), () => {});
    const ask = () => {
      asked = queue.shift() || null;
      if (!asked) return;
      send('MOVE', { userId: '', tableId: '', position: { x: asked.x, y: asked.y }, piecetype: asked.piecetype, teamcolor: asked.teamcolor, PieceID: asked.PieceID });
    };
    socket.on('connect', () => send('SIGN_UP', { userId: 'u-1', userName: 'Asha', mode: 'quick' }));
    socket.onAny((name, arg) => {
      const m = JSON.parse(arg);
      got.push(m);
      const d = m.data;
      if (name === 'SELECT_TABLE') {
        board = d.board.map((p) => ({ ...p }));
        colour = d.playerList.find((p) => p.userId === 'u-1').color === 'WHITE' ? 0 : 1;
      } else if (name === 'TURN_INFO' && d.userId === 'u-1') {
        queue = board.filter((p) => p.teamcolor === colour);
        if (prefer) queue.sort((a, b) => Number(prefer(b)) - Number(prefer(a)));
        ask();
      } else if (name === 'MOVE') {
        if (d.possible_positions.length === 0) {
          ask();
          return;
        }
        send('CHECK_MOVE', { userId: '', tableId: '', check_position: d.possible_positions[0], possible_positions: d.possible_positions, piecetype: asked.piecetype, teamcolor: asked.teamcolor, PieceID: asked.PieceID });
      } else if (name === 'CHECK_MOVE') {
        const c = d.currentMove;
        if (d.isKill) board = board.filter((p) => !(p.x === d.peiceKilled.x && p.y === d.peiceKilled.y));
        const moving = board.find((p) => p.teamcolor === c.teamcolor && p.piecetype === c.piecetype && p.PieceID === c.PieceID);
        const from = moving ? { x: moving.x, y: moving.y } : { x: 0, y: 0 };
        if (moving) Object.assign(moving, c.target_position);
        if (c.userId === 'u-1') {
          send('ACTION', { userId: '', tableId: '', last_position: from, new_position: c.target_position, piecetype: c.piecetype, teamcolor: c.teamcolor, PieceID: c.PieceID, lastCastle: [], newCastle: [] });
        }
      } else if (name === 'EXCHANGE') {
        const choice = d.new_position[0];
        const pawn = board.find((p) => p.x === d.last_position.x && p.y === d.last_position.y);
        if (pawn) Object.assign(pawn, { piecetype: choice.piecetype, PieceID: choice.PieceID });
        send('EXCHANGE', { userId: '', tableId: '', last_position: d.last_position, new_position: choice });
      } else if (name === 'TURN_INFO' && d.isExchange) {
        const e = d.exchangePostion;
        const promoted = board.find((p) => p.x === e.x && p.y === e.y);
        if (promoted) Object.assign(promoted, { piecetype: e.piecetype, PieceID: e.PieceID });
      }
      if (name === until) {
        socket.close();
        resolve(got);
      }
    });
    setTimeout(() => reject(new Error(`no ${until} in time`)), 20000);
  });
}

harness.runSuites([CASES], process.argv[2]);
