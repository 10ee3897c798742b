'use strict';
// The thirteen categories' scores for five dice, and the sheet that the server keeps per player:
// the category texts ("" while open), the upper and lower totals, the upper bonus (35 from an
// upper total of 63) and the rounds scored.

const CATEGORIES = ['ones', 'twos', 'threes', 'fours', 'fives', 'sixes', 'threeOfAKind', 'fourOfAKind', 'fullHouse',
  'smallStraight', 'largeStraight', 'yahtzee', 'chance'];
const UPPER = CATEGORIES.slice(0, 6);
const BONUS_AT = 63;
const BONUS = 35;

function counts(dice) {
  const c = [0, 0, 0, 0, 0, 0, 0];
  for (const d of dice) c[d] += 1;
  return c;
}

function hasRun(c, length) {
  let run = 0;
  for (let face = 1; face <= 6; face += 1) {
    run = c[face] > 0 ? run + 1 : 0;
    if (run >= length) return true;
  }
  return false;
}

function score(category, dice) {
  const c = counts(dice);
  const sum = dice.reduce((a, b) => a + b, 0);
  const most = Math.max(...c);
  const upper = UPPER.indexOf(category);
  if (upper >= 0) return c[upper + 1] * (upper + 1);
  switch (category) {
    case 'threeOfAKind': return most >= 3 ? sum : 0;
    case 'fourOfAKind': return most >= 4 ? sum : 0;
    case 'fullHouse': return c.includes(3) && c.includes(2) ? 25 : 0;
    case 'smallStraight': return hasRun(c, 4) ? 30 : 0;
    case 'largeStraight': return hasRun(c, 5) ? 40 : 0;
    case 'yahtzee': return most === 5 ? 50 : 0;
    case 'chance': return sum;
    default: return null;
  }
}

class Sheet {
  constructor() {
    this.scores = {};
  }

  open(category) {
    return CATEGORIES.includes(category) && this.scores[category] === undefined;
  }

  get rounds() {
    return Object.keys(this.scores).length;
  }

  upperTotal() {
    return UPPER.reduce((t, k) => t + (this.scores[k] || 0), 0);
  }

  total() {
    const upper = this.upperTotal();
    const lower = CATEGORIES.slice(6).reduce((t, k) => t + (this.scores[k] || 0), 0);
    return upper + (upper >= BONUS_AT ? BONUS : 0) + lower;
  }

  // The eighteen keys, all texts.
  record() {
    const upper = this.upperTotal();
    const out = {};
    for (const k of UPPER) out[k] = this.scores[k] === undefined ? '' : String(this.scores[k]);
    out.upperSectionTotal = String(upper);
    out.bonus = String(upper >= BONUS_AT ? BONUS : 0);
    for (const k of CATEGORIES.slice(6)) out[k] = this.scores[k] === undefined ? '' : String(this.scores[k]);
    out.lowerSectionTotal = String(CATEGORIES.slice(6).reduce((t, k) => t + (this.scores[k] || 0), 0));
    out.total = String(this.total());
    out.currentRound = String(this.rounds);
    return out;
  }

  // The possible scores of the dice, in row order, "" for a scored row... the client shows only
  // the open rows, so the scored ones carry their score.
  possibilities(dice) {
    return CATEGORIES.map((k) => String(this.scores[k] !== undefined ? this.scores[k] : score(k, dice)));
  }

  // The open category with the best score for the dice (the bot's choice).
  best(dice) {
    let choice = null;
    for (const k of CATEGORIES) {
      if (!this.open(k)) continue;
      if (choice === null || score(k, dice) > score(choice, dice)) choice = k;
    }
    return choice;
  }
}

module.exports = { CATEGORIES, UPPER, BONUS_AT, BONUS, score, Sheet };
