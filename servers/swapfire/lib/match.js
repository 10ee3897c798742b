'use strict';
// Swapfire's match-three rules on a square board of values numbered for seat 0 (the units digit
// the colour 1 to 6, the tens digit the kind: 0 plain, 1 row arrow, 2 column arrow, 3 bomb,
// 4 spark; bombs and sparks carry the colour 1 or 2 of the player who made them).
//
// A swap of two neighbours is valid when it lines up three or more of one colour in a row or a
// column. Its answer is one removal and one refill: every cell of the lines is cleared; a cleared
// arrow clears its row or column, a bomb the 3 x 3 around it, a spark every piece of the swapped
// partner's colour (the spark's targets); a line of four leaves an arrow along the line, a line
// of five or more a spark of the mover, a cell in a row line and a column line a bomb of the
// mover, each in the line's cell the swap moved (else its first cell). Then the pieces of each
// column fall into the gaps and new values enter at the top. A hammer or a play booster strikes
// cells the same way: cleared, the booster pieces among them fired, one refill.

const colour = (v) => v % 10;
const kind = (v) => Math.floor(v / 10);

function fresh(rng) {
  return 1 + Math.floor(rng() * 6);
}

function runsOf(board) {
  const n = board.length;
  const runs = [];
  for (const across of [true, false]) {
    for (let a = 0; a < n; a += 1) {
      let start = 0;
      for (let b = 1; b <= n; b += 1) {
        const at = (k) => (across ? board[a][k] : board[k][a]);
        if (b < n && colour(at(b)) === colour(at(start))) continue;
        if (b - start >= 3) {
          const cells = [];
          for (let k = start; k < b; k += 1) cells.push(across ? [a, k] : [k, a]);
          runs.push({ across, cells });
        }
        start = b;
      }
    }
  }
  return runs;
}

// A board with no line of three, from `rng`.
function makeBoard(rng, n) {
  const board = [];
  for (let r = 0; r < n; r += 1) {
    board.push([]);
    for (let c = 0; c < n; c += 1) {
      let v;
      do {
        v = fresh(rng);
      } while ((c >= 2 && board[r][c - 1] === v && board[r][c - 2] === v) || (r >= 2 && board[r - 1][c] === v && board[r - 2][c] === v));
      board[r].push(v);
    }
  }
  return board;
}

const key = ([r, c]) => `${r},${c}`;

// Judges the swap of `from` and `to` by the player of colour `mover` (1 or 2). Returns null when
// no line forms (the board is unchanged), else the answer's board parts.
function judge(board, from, to, mover, rng) {
  const b = board.map((row) => row.slice());
  [b[from.row][from.column], b[to.row][to.column]] = [b[to.row][to.column], b[from.row][from.column]];
  const runs = runsOf(b);
  if (runs.length === 0) return null;

  const lined = new Map();
  for (const run of runs) for (const cell of run.cells) if (!lined.has(key(cell))) lined.set(key(cell), cell);

  // Booster pieces the lines leave: in the moved cell of the line, else its first cell.
  const made = new Map();
  const moved = (cells) => cells.find(([r, c]) => (r === to.row && c === to.column) || (r === from.row && c === from.column)) || cells[0];
  const count = new Map();
  for (const run of runs) for (const cell of run.cells) count.set(key(cell), (count.get(key(cell)) || 0) + 1);
  for (const run of runs) {
    const crossing = run.cells.find((cell) => count.get(key(cell)) > 1);
    const where = crossing || moved(run.cells);
    const v = colour(b[where[0]][where[1]]);
    if (crossing) made.set(key(where), { cell: where, value: 30 + mover });
    else if (run.cells.length >= 5) made.set(key(where), { cell: where, value: 40 + mover });
    else if (run.cells.length === 4 && !made.has(key(where))) made.set(key(where), { cell: where, value: (run.across ? 10 : 20) + v });
  }

  // A spark takes the colour of the piece it was swapped with, else the moved piece's.
  const fromV = b[from.row][from.column];
  const toV = b[to.row][to.column];
  const partner = kind(fromV) === 4 ? colour(toV) : colour(fromV);
  return clearAndRefill(b, [...lined.values()], { mover, rng, made, partner });
}

// The cells `cells` of `board` struck by the player of colour `mover` (a hammer's one cell, a
// play booster's five): cleared, the booster pieces among them fired, then one refill. A spark
// struck this way clears the plain pieces of its own colour. Null when a cell is outside.
function strike(board, cells, mover, rng) {
  const n = board.length;
  if (!cells.every(([r, c]) => Number.isInteger(r) && Number.isInteger(c) && r >= 0 && r < n && c >= 0 && c < n)) return null;
  return clearAndRefill(board.map((row) => row.slice()), cells, { mover, rng, made: new Map(), partner: null });
}

// Clears `first` (in that order) on the board `b` (changed), fires the booster pieces cleared
// (and what they clear in turn), leaves the `made` booster pieces in their cells and refills.
// validPiecesArray starts with `first`.
function clearAndRefill(b, first, { mover, rng, made, partner }) {
  const n = b.length;
  const cleared = new Map();
  const clear = (cell) => {
    if (!cleared.has(key(cell))) cleared.set(key(cell), cell);
  };
  first.forEach(clear);

  const sparkTargets = [];
  const queue = [...cleared.values()];
  while (queue.length) {
    const [r, c] = queue.shift();
    const v = b[r][c];
    const add = (cell) => {
      if (!cleared.has(key(cell))) {
        clear(cell);
        queue.push(cell);
      }
    };
    if (kind(v) === 1) for (let k = 0; k < n; k += 1) add([r, k]);
    else if (kind(v) === 2) for (let k = 0; k < n; k += 1) add([k, c]);
    else if (kind(v) === 3) {
      for (let dr = -1; dr <= 1; dr += 1) for (let dc = -1; dc <= 1; dc += 1) {
        if (r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n) add([r + dr, c + dc]);
      }
    } else if (kind(v) === 4) {
      const target = partner === null ? colour(v) : partner;
      for (let rr = 0; rr < n; rr += 1) for (let cc = 0; cc < n; cc += 1) {
        if (kind(b[rr][cc]) === 0 && colour(b[rr][cc]) === target && !cleared.has(key([rr, cc]))) {
          sparkTargets.push([rr, cc]);
          add([rr, cc]);
        }
      }
    }
  }

  const cells = [...cleared.values()];
  const pieceValue = cells.map(([r, c]) => b[r][c]);
  const own = pieceValue.filter((v) => colour(v) === mover && kind(v) === 0).length;
  // Booster pieces stay in their cells; every other cleared cell is refilled.
  const after = b.map((row) => row.slice());
  const gone = new Set(cells.map(key));
  for (const { cell, value } of made.values()) {
    gone.delete(key(cell));
    after[cell[0]][cell[1]] = value;
  }
  for (let c = 0; c < n; c += 1) {
    const kept = [];
    for (let r = n - 1; r >= 0; r -= 1) if (!gone.has(key([r, c]))) kept.push(after[r][c]);
    for (let r = n - 1, k = 0; r >= 0; r -= 1, k += 1) after[r][c] = k < kept.length ? kept[k] : fresh(rng);
  }
  const placed = (test) => {
    const list = [...made.values()].filter(({ value }) => test(kind(value)));
    return { positions: list.map(({ cell }) => cell), value: list.map(({ value }) => value) };
  };
  return {
    validPiecesArray: cells, pieceValue, validSparkPosition: sparkTargets, updatedBoard: after, ownPieces: own,
    arrowData: placed((k) => k === 1 || k === 2), bombData: placed((k) => k === 3), sparkData: placed((k) => k === 4),
    extraMove: [...made.values()].some(({ value }) => kind(value) === 4),
  };
}

// Every valid swap of the board for `mover`, in board order.
function validMoves(board, mover) {
  const n = board.length;
  const moves = [];
  for (let r = 0; r < n; r += 1) {
    for (let c = 0; c < n; c += 1) {
      for (const [dr, dc] of [[0, 1], [1, 0]]) {
        const to = { row: r + dr, column: c + dc };
        if (to.row >= n || to.column >= n) continue;
        // Judged on a throwaway random source: only whether a line forms matters here.
        if (judge(board, { row: r, column: c }, to, mover, () => 0.5)) moves.push({ from: { row: r, column: c }, to });
      }
    }
  }
  return moves;
}

// A board with no line of three and at least one valid swap (a reshuffle's new board).
function playableBoard(rng, n) {
  for (;;) {
    const board = makeBoard(rng, n);
    if (validMoves(board, 1).length > 0) return board;
  }
}

module.exports = { makeBoard, playableBoard, judge, strike, validMoves, runsOf };
