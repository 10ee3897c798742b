'use strict';
// The board rules the client mirrors: the chain's two ends, the spinner (the round's first double)
// with its two arms, the side names of USER_THROW_PILE, and the checks every throw must pass.
//
// Rules:
// - A tile is two pips 0 to 6 joined by "-", as written ("6-3" and "3-6" name one tile).
// - The round's first tile goes "Middle" with its own name as oldPile and newPile; its left end
//   is its first pip, its right end its second.
// - "left"/"right": oldPile is the tile at that end, newPile holds the end's value; the end then
//   shows newPile's other pip.
// - The first double placed is the spinner. Its arms open when neither chain end is the spinner
//   any more (both its chain sides hold a tile); both arms then show its pip. "up" and "down":
//   oldPile is the tile at that arm's end. The spinner's first arm tile lies on the upper arm
//   ("up"), the second on the lower.
// - A throw that does not fit is refused with a reason, and the board is unchanged.

const PIPS = /^[0-6]-[0-6]$/;

function pips(name) {
  if (typeof name !== 'string' || !PIPS.test(name)) return null;
  return [Number(name[0]), Number(name[2])];
}

function sameTile(a, b) {
  const p = pips(a);
  const q = pips(b);
  return p && q && ((p[0] === q[0] && p[1] === q[1]) || (p[0] === q[1] && p[1] === q[0]));
}

class Board {
  constructor() {
    this.tiles = [];
    this.ends = { left: null, right: null, up: null, down: null }; // {value, tile}
    this.spinner = null; // {tile, pip, armsOpen, armTiles}
  }

  has(name) {
    return this.tiles.some((t) => sameTile(t, name));
  }

  // The open values, -1 for a closed or missing end.
  openEnds() {
    const v = (end) => (end ? end.value : -1);
    return { left: v(this.ends.left), right: v(this.ends.right), up: v(this.ends.up), down: v(this.ends.down) };
  }

  // The board total the client's counters show: every open end's value, a double at an end twice.
  total() {
    let sum = 0;
    for (const side of ['left', 'right', 'up', 'down']) {
      const end = this.ends[side];
      if (!end) continue;
      if (this.spinner && end.tile === this.spinner.tile && (side === 'up' || side === 'down')) continue;
      const p = pips(end.tile);
      sum += p[0] === p[1] ? 2 * p[0] : end.value;
    }
    return sum;
  }

  // The tiles whose open ends make up `total()`, each once.
  countedTiles() {
    const names = [];
    for (const side of ['left', 'right', 'up', 'down']) {
      const end = this.ends[side];
      if (!end) continue;
      if (this.spinner && end.tile === this.spinner.tile && (side === 'up' || side === 'down')) continue;
      if (!names.includes(end.tile)) names.push(end.tile);
    }
    return names;
  }

  // Where `name` may go: [{oldPile, position, connect}] in the client's order of sides.
  placements(name) {
    const p = pips(name);
    if (!p) return [];
    if (this.tiles.length === 0) return [{ oldPile: name, position: 'Middle', connect: null }];
    const out = [];
    for (const side of ['left', 'right', 'up', 'down']) {
      const end = this.ends[side];
      if (end && (p[0] === end.value || p[1] === end.value)) out.push({ oldPile: end.tile, position: side, connect: end.value });
    }
    return out;
  }

  // The throws `name` may make, one per target tile: a tile with two matching ends (a lone first
  // double, the spinner's two arms) takes its last matching side, as the client lays a replay,
  // reported as the client reports it.
  choices(name) {
    const byTile = new Map();
    for (const placement of this.placements(name)) byTile.set(placement.oldPile, placement);
    return [...byTile.values()].map((p) => ({ ...p, position: Board.reported(this, p) }));
  }

  // Applies one throw; returns null, or the reason it is refused (the board then unchanged).
  apply({ oldPile, newPile, position }) {
    const tile = pips(newPile);
    if (!tile) return `newPile ${JSON.stringify(newPile)} is no tile`;
    if (this.has(newPile)) return `${newPile} is on the board already`;
    if (this.tiles.length === 0) {
      if (position !== 'Middle' || oldPile !== newPile) return 'the first tile goes "Middle" with its own name twice';
      this.tiles.push(newPile);
      this.ends.left = { value: tile[0], tile: newPile };
      this.ends.right = { value: tile[1], tile: newPile };
      this.fixSpinner(newPile);
      return null;
    }
    const end = this.ends[position];
    if (!end) return `no open end "${position}"`;
    if (position === 'down' && this.spinner && this.spinner.armTiles === 0) return 'the spinner\'s first arm tile goes "up"';
    if (end.tile !== oldPile) return `${oldPile} is not at the ${position} end (${end.tile} is)`;
    if (tile[0] !== end.value && tile[1] !== end.value) return `${newPile} does not hold the ${position} end's ${end.value}`;
    const other = tile[0] !== end.value ? tile[0] : tile[1];
    this.tiles.push(newPile);
    this.ends[position] = { value: other, tile: newPile };
    if (position === 'up' || position === 'down') {
      this.spinner.armTiles += 1;
    } else {
      this.fixSpinner(newPile);
      this.openArms();
    }
    return null;
  }

  fixSpinner(name) {
    const p = pips(name);
    if (this.spinner || p[0] !== p[1]) return;
    this.spinner = { tile: name, pip: p[0], armsOpen: false, armTiles: 0 };
  }

  openArms() {
    const s = this.spinner;
    if (!s || s.armsOpen || this.tiles.length < 3) return;
    if (this.ends.left.tile === s.tile || this.ends.right.tile === s.tile) return;
    s.armsOpen = true;
    this.ends.up = { value: s.pip, tile: s.tile };
    this.ends.down = { value: s.pip, tile: s.tile };
  }

  // The side the client reports for a placement found at `position` (its first arm tile "up").
  static reported(board, placement) {
    if (placement.position === 'down' && board.spinner && board.spinner.armTiles === 0 && placement.oldPile === board.spinner.tile) {
      return 'up';
    }
    return placement.position;
  }
}

module.exports = { Board, pips, sameTile };
