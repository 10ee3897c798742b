'use strict';
// The automatic players: a plain bid from the high cards and spade length, and legal play that
// wins a trick as cheaply as it can and otherwise throws its lowest card.

const { SUITS, TRUMP, suitOf, powerOf } = require('./cards');
const { playableCards, trickWinner } = require('./rules');

function chooseBid(hand) {
  let estimate = 0;
  for (const suit of SUITS) {
    const cards = hand.filter((card) => suitOf(card) === suit).map(powerOf).sort((a, b) => b - a);
    if (suit === TRUMP) {
      estimate += cards.filter((power) => power >= 12).length;
      estimate += Math.max(0, cards.length - 3) * 0.7;
    } else {
      if (cards.includes(14) && cards.length <= 6) estimate += 1;
      if (cards.includes(13) && cards.length >= 2 && cards.length <= 5) estimate += 0.7;
      if (cards.length <= 1 && hand.some((card) => suitOf(card) === TRUMP)) estimate += 0.5;
    }
  }
  return Math.min(8, Math.max(1, Math.round(estimate)));
}

function lowest(cards) {
  // Discard a plain card before a spade, and the lowest of them.
  return cards.slice().sort((a, b) => {
    const trumpFirst = (suitOf(a) === TRUMP) - (suitOf(b) === TRUMP);
    return trumpFirst !== 0 ? trumpFirst : powerOf(a) - powerOf(b);
  })[0];
}

// `plays` lists the trick so far as {seat, card}; a trick it can win costs it its cheapest winner.
function chooseCard(hand, plays, seat) {
  const legal = playableCards(hand, plays.map((play) => play.card));
  if (plays.length === 0) {
    const aces = legal.filter((card) => suitOf(card) !== TRUMP && powerOf(card) === 14);
    return aces.length > 0 ? aces[0] : lowest(legal);
  }
  const winning = legal.filter((card) => trickWinner([...plays, { seat, card }]) === seat);
  return lowest(winning.length > 0 ? winning : legal);
}

module.exports = { chooseBid, chooseCard };
