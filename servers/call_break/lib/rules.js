'use strict';
// The rules of the game as the server judges them. The playable-card rule is the client's own:
// follow the led suit and beat its highest card when possible; without it, trump with a spade;
// over a spade already played, over-trump when possible. Leading is free.

const { TRUMP, suitOf, powerOf } = require('./cards');

function highestPower(cards, suit) {
  let power = 0;
  for (const card of cards) {
    if (suitOf(card) === suit) power = Math.max(power, powerOf(card));
  }
  return power;
}

// `trick` lists the codes on the table in throw order.
function playableCards(hand, trick) {
  if (trick.length === 0) return hand.slice();
  const led = suitOf(trick[0]);
  const trumped = led !== TRUMP && trick.some((card) => suitOf(card) === TRUMP);
  const ledCards = hand.filter((card) => suitOf(card) === led);
  if (ledCards.length > 0) {
    if (trumped) return ledCards;
    const over = ledCards.filter((card) => powerOf(card) > highestPower(trick, led));
    return over.length > 0 ? over : ledCards;
  }
  const spades = hand.filter((card) => suitOf(card) === TRUMP);
  if (spades.length === 0) return hand.slice();
  if (!trumped) return spades;
  const over = spades.filter((card) => powerOf(card) > highestPower(trick, TRUMP));
  return over.length > 0 ? over : hand.slice();
}

// `plays` lists {seat, card} in throw order; the highest spade wins, else the highest led card.
function trickWinner(plays) {
  const led = suitOf(plays[0].card);
  const trumped = plays.some((play) => suitOf(play.card) === TRUMP);
  const suit = trumped ? TRUMP : led;
  let best = null;
  for (const play of plays) {
    if (suitOf(play.card) !== suit) continue;
    if (best === null || powerOf(play.card) > powerOf(best.card)) best = play;
  }
  return best.seat;
}

// Round points in tenths, so totals add up exactly: a made bid scores the bid plus a tenth per
// extra trick, a missed bid scores minus the bid.
function roundPointsTenths(bid, tricks) {
  return tricks >= bid ? bid * 10 + (tricks - bid) : -bid * 10;
}

function tenthsToPoints(tenths) {
  return tenths / 10;
}

// The seats of `among` (every seat when left out) holding its highest total, in seat order.
function leaders(totalsBySeat, among = totalsBySeat.map((_, seat) => seat)) {
  const best = Math.max(...among.map((seat) => totalsBySeat[seat]));
  return among.filter((seat) => totalsBySeat[seat] === best);
}

module.exports = { highestPower, playableCards, trickWinner, roundPointsTenths, tenthsToPoints, leaders };
