'use strict';
// Card keys as the client's pictures are named: suit letter, "-", rank with the ace written 1 and
// jack, queen and king 11 to 13. The ace counts 1 or 11, the picture cards 10; the server computes
// every total.

const { createRng } = require('../../common/random');

const SUITS = ['S', 'H', 'C', 'D'];

function rankOf(key) {
  const match = /^[SHCD]-(\d{1,2})$/.exec(String(key));
  const rank = match ? Number(match[1]) : 0;
  return rank >= 1 && rank <= 13 ? rank : 0;
}

function valueOf(key) {
  const rank = rankOf(key);
  return rank === 0 ? 0 : Math.min(rank, 10);
}

// The best total: aces as 11 while that stays at 21 or below.
function total(keys) {
  let sum = 0;
  let aces = 0;
  for (const key of keys) {
    const value = valueOf(key);
    sum += value;
    if (value === 1) aces += 1;
  }
  if (aces > 0 && sum + 10 <= 21) sum += 10;
  return sum;
}

function fullDeck() {
  const deck = [];
  for (const suit of SUITS) for (let rank = 1; rank <= 13; rank += 1) deck.push(`${suit}-${rank}`);
  return deck;
}

// A fresh deck shuffled by the table's seeded source.
class Shoe {
  constructor(seed) {
    this.rng = createRng(seed);
    this.cards = [];
  }

  shuffle() {
    const deck = fullDeck();
    for (let i = deck.length - 1; i > 0; i -= 1) {
      const j = Math.floor(this.rng() * (i + 1));
      [deck[i], deck[j]] = [deck[j], deck[i]];
    }
    this.cards = deck;
  }

  draw() {
    if (this.cards.length === 0) this.shuffle();
    return this.cards.pop();
  }
}

module.exports = { SUITS, rankOf, valueOf, total, fullDeck, Shoe };
