'use strict';
// The Klondike board of one player and its rules, as the server judges the client's moves.
//
// Places are named as on the wire: "stock", "waste", a suit word for a foundation, a column by
// its number 1..7, and a run by its column's number, "_" and the run's first card. Cards are
// {name, up}; each pile's last card is its top. Every judged move gives
// {valid, scoreValue, previousCard, fromArray, toArray, ...}; a valid one is applied and kept for
// the one undo it allows.

const SUITS = ['Spade', 'Heart', 'Club', 'Diamond'];
const RED = new Set(['Heart', 'Diamond']);

// Points of each kind of move.
const POINTS = { toFoundation: 10, wasteToColumn: 5, turnOver: 5, recycle: 20 };

function parseCard(name) {
  const match = /^(Spade|Heart|Club|Diamond)-(\d+)$/.exec(typeof name === 'string' ? name : '');
  if (!match) return null;
  const rank = Number(match[2]);
  return rank >= 1 && rank <= 13 ? { suit: match[1], rank, red: RED.has(match[1]) } : null;
}

function parsePlace(text) {
  if (typeof text !== 'string') return null;
  if (text === 'stock' || text === 'waste') return { kind: text };
  if (SUITS.includes(text)) return { kind: 'foundation', suit: text };
  const run = /^([1-7])_(.+)$/.exec(text);
  if (run) return { kind: 'run', column: Number(run[1]) - 1, card: run[2] };
  if (/^[1-7]$/.test(text)) return { kind: 'column', column: Number(text) - 1 };
  return null;
}

const copy = (pile) => pile.map((c) => ({ name: c.name, up: c.up }));

class Klondike {
  // `layout`: {stock, waste, foundations, tab} of {name, up} (table.js deals one).
  constructor(layout) {
    this.stock = copy(layout.stock);
    this.waste = copy(layout.waste);
    this.foundations = {};
    for (const suit of ['Spade', 'Heart', 'Diamond', 'Club']) this.foundations[suit] = copy(layout.foundations[suit] || []);
    this.tab = layout.tab.map(copy);
    this.lastMove = null;
  }

  pileOf(place) {
    if (place.kind === 'stock') return this.stock;
    if (place.kind === 'waste') return this.waste;
    if (place.kind === 'foundation') return this.foundations[place.suit];
    return this.tab[place.column];
  }

  allFaceUp() {
    return this.stock.length === 0 && this.waste.length === 0 && this.tab.every((column) => column.every((c) => c.up));
  }

  done() {
    return Object.values(this.foundations).every((pile) => pile.length === 13);
  }

  fitsFoundation(card, suit) {
    const c = parseCard(card.name);
    return c !== null && c.suit === suit && c.rank === this.foundations[suit].length + 1;
  }

  fitsColumn(card, column) {
    const c = parseCard(card.name);
    const pile = this.tab[column];
    if (!c) return false;
    if (pile.length === 0) return c.rank === 13;
    const top = pile[pile.length - 1];
    const t = parseCard(top.name);
    return top.up && t !== null && t.red !== c.red && t.rank === c.rank + 1;
  }

  // A move named as the client names it; {valid: false, reason} or the applied move.
  judge({ from, to, selectedCard }) {
    if (selectedCard === 'DeckShuffle') return this.recycle(from, to);
    const source = parsePlace(from);
    const target = parsePlace(to);
    if (!source || !target) return { valid: false, reason: 'a place that names nothing' };
    if (source.kind === 'stock' && target.kind === 'waste') return this.turnOver(selectedCard);
    if (target.kind !== 'foundation' && target.kind !== 'column') return { valid: false, reason: 'no such target' };
    const pile = this.pileOf(source.kind === 'run' ? { kind: 'column', column: source.column } : source);
    if (!pile || source.kind === 'stock' || source.kind === 'foundation') return { valid: false, reason: 'no such source' };
    const at = source.kind === 'run' ? pile.findIndex((c) => c.name === source.card) : pile.length - 1;
    if (at < 0 || !pile[at].up) return { valid: false, reason: 'the card is not there face up' };
    if (selectedCard !== pile[at].name) return { valid: false, reason: 'the selected card is not the one moving' };
    const moving = pile.slice(at);
    if (target.kind === 'foundation') {
      if (moving.length !== 1 || !this.fitsFoundation(moving[0], target.suit)) return { valid: false, reason: 'does not fit the foundation' };
    } else if ((source.kind !== 'waste' && target.column === source.column) || !this.fitsColumn(moving[0], target.column)) {
      return { valid: false, reason: 'does not fit the column' };
    }
    return this.apply(source, target, at);
  }

  apply(source, target, at) {
    const fromPile = this.pileOf(source.kind === 'run' ? { kind: 'column', column: source.column } : source);
    const toPile = this.pileOf(target);
    const previousCard = at > 0 && fromPile[at - 1].up;
    const moving = fromPile.splice(at);
    toPile.push(...moving);
    let scoreValue = target.kind === 'foundation' ? POINTS.toFoundation : source.kind === 'waste' ? POINTS.wasteToColumn : 0;
    let turned = false;
    if (source.kind !== 'waste' && fromPile.length > 0 && !fromPile[fromPile.length - 1].up) {
      fromPile[fromPile.length - 1].up = true;
      turned = true;
      scoreValue += POINTS.turnOver;
    }
    this.lastMove = { source, target, count: moving.length, turned, scoreValue };
    return {
      valid: true, scoreValue, previousCard, isMultiple: moving.length > 1, selectedCard: moving[0].name,
      fromArray: copy(fromPile), toArray: copy(toPile),
    };
  }

  turnOver(selectedCard) {
    if (this.stock.length === 0) return { valid: false, reason: 'the stock is empty' };
    const top = this.stock[this.stock.length - 1];
    if (top.name !== selectedCard) return { valid: false, reason: 'not the stock\'s top card' };
    this.stock.pop();
    this.waste.push({ name: top.name, up: true });
    this.lastMove = { source: { kind: 'stock' }, target: { kind: 'waste' }, count: 1, turned: false, scoreValue: 0 };
    return { valid: true, scoreValue: 0, previousCard: false, isMultiple: false, selectedCard: top.name, fromArray: copy(this.stock), toArray: copy(this.waste) };
  }

  recycle(from, to) {
    if (from !== 'waste' || to !== 'stock') return { valid: false, reason: 'a recycle goes from the waste to the stock' };
    if (this.stock.length > 0 || this.waste.length === 0) return { valid: false, reason: 'nothing to recycle' };
    this.stock = this.waste.reverse().map((c) => ({ name: c.name, up: false }));
    this.waste = [];
    this.lastMove = null;  // a recycle is not undone
    return { valid: true, scoreValue: POINTS.recycle, penalty: true, previousCard: false, isMultiple: false, selectedCard: 'DeckShuffle', fromArray: [], toArray: copy(this.stock) };
  }

  // The server's choice for a tapped card: a foundation first, then the first column it fits.
  pick(cardPosition, selectedCard) {
    const source = parsePlace(cardPosition);
    if (!source || !['waste', 'column', 'run'].includes(source.kind)) return { valid: false, reason: 'no such place' };
    const from = source.kind === 'waste' ? 'waste' : String(source.column + 1) + (source.kind === 'run' ? `_${source.card}` : '');
    const targets = [];
    if (source.kind !== 'run') for (const suit of SUITS) targets.push(suit);
    for (let column = 1; column <= 7; column += 1) targets.push(String(column));
    for (const to of targets) {
      const before = this.snapshot();
      const move = this.judge({ from, to, selectedCard });
      if (move.valid) return { ...move, from, to };
      this.restore(before);
    }
    return { valid: false, reason: 'no move for the card', from, to: '' };
  }

  // The one undo of the last valid move; null when there is none.
  undo() {
    const last = this.lastMove;
    if (!last) return null;
    this.lastMove = null;
    const fromPile = this.pileOf(last.target);
    const toPile = this.pileOf(last.source.kind === 'run' ? { kind: 'column', column: last.source.column } : last.source);
    if (last.turned) toPile[toPile.length - 1].up = false;
    const moving = fromPile.splice(fromPile.length - last.count);
    if (last.source.kind === 'stock') moving[0].up = false;
    toPile.push(...moving);
    const name = (place) => (place.kind === 'foundation' ? place.suit : place.kind === 'column' || place.kind === 'run' ? String(place.column + 1) : place.kind);
    return {
      selectedCard: { cardName: moving[0].name, isFaceup: moving[0].up }, multipleCardOpen: last.count > 1,
      from: name(last.target), to: name(last.source), fromArray: copy(fromPile), toArray: copy(toPile), scoreValue: last.scoreValue,
    };
  }

  // The finishing moves once every card is face up: each a column's top card onto its foundation.
  finish() {
    const moves = [];
    for (let guard = 0; guard < 52 && !this.done(); guard += 1) {
      let moved = false;
      for (let column = 0; column < 7 && !moved; column += 1) {
        const pile = this.tab[column];
        if (pile.length === 0) continue;
        const c = parseCard(pile[pile.length - 1].name);
        if (c && this.fitsFoundation(pile[pile.length - 1], c.suit)) {
          const move = this.judge({ from: String(column + 1), to: c.suit, selectedCard: pile[pile.length - 1].name });
          moves.push({ ...move, from: String(column + 1), to: c.suit });
          moved = true;
        }
      }
      if (!moved) break;
    }
    this.lastMove = null;
    return moves;
  }

  snapshot() {
    return JSON.stringify({ stock: this.stock, waste: this.waste, foundations: this.foundations, tab: this.tab, lastMove: this.lastMove });
  }

  restore(text) {
    Object.assign(this, JSON.parse(text));
  }
}

module.exports = { Klondike, parseCard, parsePlace, POINTS, SUITS };
