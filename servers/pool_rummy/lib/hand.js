'use strict';
// A hand as the server keeps it: an ordered list of groups of card ids, typed and scored the way
// the client shows them. Ids are SUIT_RANK_FLAG_DECK (ranks 2 to 14, 14 the ace, which also runs
// low in A-2-3), the flag "J" on the deal's wild jokers, and the printed jokers "J_J_J_1/2".
//
// Group types: "Pure Sequence" (three or more of one suit in a run, no joker standing in),
// "Impure Sequence" (a run of one suit with jokers in its gaps), "Set" (three or four of one rank
// in different suits, jokers allowed), "Wild Card" (jokers only), "Invalid" (anything else).
// Points: a sequence or set counts 0 once the hand holds a pure sequence (a set only once it holds
// two sequences as well); everything else counts its cards (2-10 face value, court cards and aces
// 10, jokers 0), the hand at most 80.

const SUIT_ORDER = ['S', 'H', 'D', 'C'];
const MAX_POINTS = 80;

function parse(id) {
  const [suit, rank, flag, deck] = String(id).split('_');
  if (suit === 'J') return { id, joker: true, printed: true };
  return { id, suit, rank: Number(rank), wild: flag === 'J', deck, joker: flag === 'J' };
}

function value(card) {
  if (card.joker) return 0;
  return card.rank >= 10 ? 10 : card.rank;
}

// Whether the naturals of one suit and `jokers` stand-ins make a run of their count.
function runFits(ranks, jokers) {
  for (const aceLow of [false, true]) {
    const r = ranks.map((x) => (aceLow && x === 14 ? 1 : x)).sort((a, b) => a - b);
    if (new Set(r).size !== r.length) continue;
    const gaps = r.length === 0 ? 0 : r[r.length - 1] - r[0] + 1 - r.length;
    if (gaps <= jokers) return true;
  }
  return false;
}

function typeOf(ids) {
  const cards = ids.map(parse);
  if (cards.length === 0) return 'Invalid';
  if (cards.every((c) => c.joker)) return 'Wild Card';
  if (cards.length < 3) return 'Invalid';
  // A wild joker at its own place in its own suit is a natural card of the run.
  const suits = new Set(cards.filter((c) => !c.printed).map((c) => c.suit));
  if (suits.size === 1 && cards.every((c) => !c.printed) && runFits(cards.map((c) => c.rank), 0)) return 'Pure Sequence';
  const naturals = cards.filter((c) => !c.joker);
  const jokers = cards.length - naturals.length;
  const naturalSuits = new Set(naturals.map((c) => c.suit));
  if (naturalSuits.size === 1 && runFits(naturals.map((c) => c.rank), jokers)) return 'Impure Sequence';
  const ranks = new Set(naturals.map((c) => c.rank));
  if (cards.length <= 4 && ranks.size === 1 && naturalSuits.size === naturals.length) return 'Set';
  return 'Invalid';
}

// The hand's groups as the client is sent them.
function describe(groups) {
  const typed = groups.filter((g) => g.length > 0).map((g) => ({ group: [...g], groupType: typeOf(g) }));
  const pure = typed.filter((g) => g.groupType === 'Pure Sequence').length;
  const sequences = typed.filter((g) => g.groupType.endsWith('Sequence')).length;
  let total = 0;
  const out = typed.map((g) => {
    let counts = true;
    if (g.groupType === 'Wild Card') counts = false;
    if (g.groupType === 'Pure Sequence') counts = false;
    if (g.groupType === 'Impure Sequence' && pure >= 1) counts = false;
    if (g.groupType === 'Set' && pure >= 1 && sequences >= 2) counts = false;
    const cardPoints = counts ? g.group.map(parse).reduce((s, c) => s + value(c), 0) : 0;
    total += cardPoints;
    return { ...g, cardPoints };
  });
  return { cards: out, totalPoints: Math.min(total, MAX_POINTS) };
}

// A valid declaration: every card in a sequence, a set or a joker group, with a pure sequence and
// a second sequence.
function validDeclaration(groups) {
  const { cards } = describe(groups);
  return cards.every((g) => g.groupType !== 'Invalid')
    && cards.some((g) => g.groupType === 'Pure Sequence')
    && cards.filter((g) => g.groupType.endsWith('Sequence')).length >= 2;
}

class Hand {
  constructor(ids) { this.groups = [[...ids]]; }

  ids() { return this.groups.flat(); }
  count() { return this.ids().length; }
  has(id) { return this.ids().includes(id); }
  describe() { return describe(this.groups); }
  valid() { return validDeclaration(this.groups); }
  prune() { this.groups = this.groups.filter((g) => g.length > 0); }

  remove(id) {
    for (const g of this.groups) {
      const at = g.indexOf(id);
      if (at >= 0) { g.splice(at, 1); this.prune(); return true; }
    }
    return false;
  }

  add(id) {
    if (this.groups.length === 0) this.groups.push([]);
    this.groups[this.groups.length - 1].push(id);
  }

  // One group a suit in rank order, the jokers last.
  sort() {
    const cards = this.ids().map(parse);
    const groups = SUIT_ORDER.map((s) => cards.filter((c) => !c.joker && c.suit === s).sort((a, b) => a.rank - b.rank).map((c) => c.id));
    groups.push(cards.filter((c) => c.joker).map((c) => c.id));
    this.groups = groups;
    this.prune();
  }

  // The chosen cards out of their groups into a new last one; false when one is not in the hand.
  group(ids) {
    if (!Array.isArray(ids) || ids.length === 0 || !ids.every((id) => this.has(id))) return false;
    for (const id of ids) this.remove(id);
    this.groups.push([...ids]);
    return true;
  }

  // A card moved to a group and a place in it (clamped); a group past the last makes a new one.
  move(id, groupIndex, index) {
    if (!this.has(id) || !Number.isInteger(groupIndex) || !Number.isInteger(index)) return false;
    const before = this.groups.map((g) => g.length);
    let target = Math.max(0, groupIndex);
    for (const g of this.groups) {
      const at = g.indexOf(id);
      if (at >= 0) g.splice(at, 1);
    }
    if (target >= this.groups.length) { this.groups.push([]); target = this.groups.length - 1; }
    const g = this.groups[target];
    g.splice(Math.max(0, Math.min(index, g.length)), 0, id);
    this.prune();
    return before.length > 0;
  }
}

module.exports = { Hand, parse, typeOf, describe, validDeclaration, value };
