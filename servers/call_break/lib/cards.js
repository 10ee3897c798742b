'use strict';
// Card codes as the client writes them: suit letter, "-", rank number with the ace written 1.
// The power of a card is its rank, the ace counting 14.

const SUITS = ['S', 'H', 'C', 'D'];
const TRUMP = 'S';

const { createRng } = require('../../common/random');

function parse(code) {
  if (typeof code !== 'string') return null;
  const match = /^([SHCD])-(\d{1,2})$/.exec(code);
  if (!match) return null;
  const rank = Number(match[2]);
  if (rank < 1 || rank > 13) return null;
  return { suit: match[1], rank, power: rank === 1 ? 14 : rank };
}

function suitOf(code) {
  return code[0];
}

function powerOf(code) {
  const rank = Number(code.slice(2));
  return rank === 1 ? 14 : rank;
}

function fullDeck() {
  const deck = [];
  for (const suit of SUITS) {
    for (let rank = 1; rank <= 13; rank += 1) deck.push(`${suit}-${rank}`);
  }
  return deck;
}

// mulberry32: small, fast and the same on every machine, so a seed replays a game exactly.

function shuffle(cards, rng) {
  const out = cards.slice();
  for (let i = out.length - 1; i > 0; i -= 1) {
    const j = Math.floor(rng() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

// Spades first, then hearts, clubs, diamonds; high cards first within a suit.
function sortHand(cards) {
  return cards.slice().sort((a, b) => {
    const bySuit = SUITS.indexOf(suitOf(a)) - SUITS.indexOf(suitOf(b));
    return bySuit !== 0 ? bySuit : powerOf(b) - powerOf(a);
  });
}

module.exports = { SUITS, TRUMP, parse, suitOf, powerOf, fullDeck, createRng, shuffle, sortHand };
