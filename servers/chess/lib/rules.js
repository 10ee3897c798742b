'use strict';
// The small chess rules module of the scripted server: a board of pieces, the legal squares of a
// piece (check, castling and promotion included; en passant is not played), and the end of a
// game. Squares are {x, y}: x the column rightwards, y the row upwards in white's view.
//
// A piece is {uniqueId, teamcolor, piecetype, PieceID, x, y, moved}; colours 0 white, 1 black;
// types 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen, 5 king.

const WHITE = 0;
const BLACK = 1;
const PAWN = 0;
const ROOK = 1;
const KNIGHT = 2;
const BISHOP = 3;
const QUEEN = 4;
const KING = 5;

const BACK_RANK = [ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK];

function onBoard(x, y) {
  return Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < 8 && y >= 0 && y < 8;
}

// The standard start: white's pieces have the unique ids 0..15 (back rank from x 0, then the
// pawns), black's 16..31; PieceID numbers the pieces of one colour and type from the left.
function startPieces() {
  const pieces = [];
  for (const colour of [WHITE, BLACK]) {
    const back = colour === WHITE ? 0 : 7;
    const pawns = colour === WHITE ? 1 : 6;
    const base = colour === WHITE ? 0 : 16;
    const seen = {};
    BACK_RANK.forEach((type, x) => {
      const id = seen[type] || 0;
      seen[type] = id + 1;
      pieces.push({ uniqueId: base + x, teamcolor: colour, piecetype: type, PieceID: id, x, y: back, moved: false });
    });
    for (let x = 0; x < 8; x += 1) {
      pieces.push({ uniqueId: base + 8 + x, teamcolor: colour, piecetype: PAWN, PieceID: x, x, y: pawns, moved: false });
    }
  }
  return pieces;
}

class Board {
  constructor(pieces = startPieces()) {
    this.pieces = pieces.map((p) => ({ ...p }));
    this.captured = [];
  }

  clone() {
    const copy = new Board(this.pieces);
    copy.captured = this.captured.map((p) => ({ ...p }));
    return copy;
  }

  at(x, y) {
    return this.pieces.find((p) => p.x === x && p.y === y) || null;
  }

  find(teamcolor, piecetype, PieceID) {
    return this.pieces.find((p) => p.teamcolor === teamcolor && p.piecetype === piecetype && p.PieceID === PieceID) || null;
  }

  king(colour) {
    return this.pieces.find((p) => p.teamcolor === colour && p.piecetype === KING) || null;
  }

  // Whether `colour`'s pieces attack the square.
  attacked(x, y, colour) {
    return this.pieces.some((p) => p.teamcolor === colour && this.attacks(p, x, y));
  }

  attacks(piece, x, y) {
    const dx = x - piece.x;
    const dy = y - piece.y;
    if (dx === 0 && dy === 0) return false;
    switch (piece.piecetype) {
      case PAWN: return Math.abs(dx) === 1 && dy === (piece.teamcolor === WHITE ? 1 : -1);
      case KNIGHT: return (Math.abs(dx) === 1 && Math.abs(dy) === 2) || (Math.abs(dx) === 2 && Math.abs(dy) === 1);
      case KING: return Math.abs(dx) <= 1 && Math.abs(dy) <= 1;
      case ROOK: return (dx === 0 || dy === 0) && this.clear(piece, dx, dy);
      case BISHOP: return Math.abs(dx) === Math.abs(dy) && this.clear(piece, dx, dy);
      case QUEEN: return (dx === 0 || dy === 0 || Math.abs(dx) === Math.abs(dy)) && this.clear(piece, dx, dy);
      default: return false;
    }
  }

  clear(piece, dx, dy) {
    const sx = Math.sign(dx);
    const sy = Math.sign(dy);
    for (let i = 1; i < Math.max(Math.abs(dx), Math.abs(dy)); i += 1) {
      if (this.at(piece.x + sx * i, piece.y + sy * i)) return false;
    }
    return true;
  }

  inCheck(colour) {
    const king = this.king(colour);
    return king !== null && this.attacked(king.x, king.y, 1 - colour);
  }

  // Squares the piece may move to, before the rule that the own king must not stand in check.
  reach(piece) {
    const out = [];
    const add = (x, y) => {
      if (!onBoard(x, y)) return false;
      const other = this.at(x, y);
      if (other && other.teamcolor === piece.teamcolor) return false;
      out.push({ x, y });
      return !other;
    };
    const slide = (steps) => {
      for (const [sx, sy] of steps) {
        for (let i = 1; i < 8 && add(piece.x + sx * i, piece.y + sy * i); i += 1);
      }
    };
    const straight = [[1, 0], [-1, 0], [0, 1], [0, -1]];
    const diagonal = [[1, 1], [1, -1], [-1, 1], [-1, -1]];
    switch (piece.piecetype) {
      case PAWN: {
        const dir = piece.teamcolor === WHITE ? 1 : -1;
        const home = piece.teamcolor === WHITE ? 1 : 6;
        if (onBoard(piece.x, piece.y + dir) && !this.at(piece.x, piece.y + dir)) {
          out.push({ x: piece.x, y: piece.y + dir });
          if (piece.y === home && !this.at(piece.x, piece.y + 2 * dir)) out.push({ x: piece.x, y: piece.y + 2 * dir });
        }
        for (const dx of [-1, 1]) {
          const other = this.at(piece.x + dx, piece.y + dir);
          if (other && other.teamcolor !== piece.teamcolor) out.push({ x: piece.x + dx, y: piece.y + dir });
        }
        break;
      }
      case KNIGHT:
        for (const [dx, dy] of [[1, 2], [2, 1], [-1, 2], [-2, 1], [1, -2], [2, -1], [-1, -2], [-2, -1]]) add(piece.x + dx, piece.y + dy);
        break;
      case BISHOP: slide(diagonal); break;
      case ROOK: slide(straight); break;
      case QUEEN: slide(straight.concat(diagonal)); break;
      case KING:
        for (const [dx, dy] of straight.concat(diagonal)) add(piece.x + dx, piece.y + dy);
        for (const side of [-1, 1]) {
          const castle = this.castleFor(piece, side);
          if (castle) out.push(castle.king);
        }
        break;
      default: break;
    }
    return out;
  }

  // The castle of the king towards `side` (-1 the queen's side, 1 the king's side) when allowed:
  // {king: square, rook, rookTo}.
  castleFor(king, side) {
    if (king.moved || this.inCheck(king.teamcolor)) return null;
    const rook = this.at(side > 0 ? 7 : 0, king.y);
    if (!rook || rook.piecetype !== ROOK || rook.teamcolor !== king.teamcolor || rook.moved) return null;
    for (let x = Math.min(rook.x, king.x) + 1; x < Math.max(rook.x, king.x); x += 1) {
      if (this.at(x, king.y)) return null;
    }
    for (const step of [1, 2]) {
      if (this.attacked(king.x + side * step, king.y, 1 - king.teamcolor)) return null;
    }
    return { king: { x: king.x + 2 * side, y: king.y }, rook, rookTo: { x: king.x + side, y: king.y } };
  }

  legalSquares(piece) {
    return this.reach(piece).filter((to) => {
      const next = this.clone();
      next.apply(next.at(piece.x, piece.y), to);
      return !next.inCheck(piece.teamcolor);
    });
  }

  legalMoves(colour) {
    const moves = [];
    for (const piece of this.pieces.filter((p) => p.teamcolor === colour)) {
      for (const to of this.legalSquares(piece)) moves.push({ piece, to });
    }
    return moves;
  }

  // Plays a move without checking it: {captured, castle: {rook, from, to} or null, promotes}.
  apply(piece, to) {
    const from = { x: piece.x, y: piece.y };
    const victim = this.at(to.x, to.y);
    let captured = null;
    if (victim && victim !== piece) {
      captured = { ...victim };
      this.pieces = this.pieces.filter((p) => p !== victim);
      this.captured.push(captured);
    }
    let castle = null;
    if (piece.piecetype === KING && Math.abs(to.x - from.x) === 2) {
      const side = Math.sign(to.x - from.x);
      const rook = this.at(side > 0 ? 7 : 0, from.y);
      if (rook) {
        castle = { rook, from: { x: rook.x, y: rook.y }, to: { x: from.x + side, y: from.y } };
        rook.x = from.x + side;
        rook.moved = true;
      }
    }
    piece.x = to.x;
    piece.y = to.y;
    piece.moved = true;
    const promotes = piece.piecetype === PAWN && to.y === (piece.teamcolor === WHITE ? 7 : 0);
    return { from, captured, castle, promotes };
  }

  // The next PieceID of a type for a promotion.
  nextPieceId(colour, type) {
    const used = this.pieces.concat(this.captured).filter((p) => p.teamcolor === colour && p.piecetype === type);
    return used.reduce((most, p) => Math.max(most, p.PieceID + 1), 0);
  }

  // Captured pieces of `colour` counted by type.
  killCount(colour) {
    const count = { Knight: 0, Rook: 0, Bishop: 0, Queen: 0, Pawn: 0 };
    const names = { [PAWN]: 'Pawn', [ROOK]: 'Rook', [KNIGHT]: 'Knight', [BISHOP]: 'Bishop', [QUEEN]: 'Queen' };
    for (const p of this.captured) {
      if (p.teamcolor === colour && names[p.piecetype]) count[names[p.piecetype]] += 1;
    }
    return count;
  }

  // 'checkmate', 'stalemate' or null for the side to move.
  outcome(colour) {
    if (this.legalMoves(colour).length > 0) return null;
    return this.inCheck(colour) ? 'checkmate' : 'stalemate';
  }
}

// Points of a capture in quick mode.
const POINTS = { [PAWN]: 1, [ROOK]: 8, [KNIGHT]: 5, [BISHOP]: 10, [QUEEN]: 20, [KING]: 15 };

module.exports = { Board, startPieces, onBoard, POINTS, WHITE, BLACK, PAWN, ROOK, KNIGHT, BISHOP, QUEEN, KING };
