'use strict';
// Poker hands: the best five cards of a player, Hold'em (any five of the hole cards and the board)
// or Omaha (exactly two hole cards and three of the board), compared by a score list.

const RANK_ORDER = '23456789TJQKA';
const HAND_NAMES = ['High Card', 'Pair', 'Two Pair', 'Three of a Kind', 'Straight', 'Flush', 'Full House',
  'Four of a Kind', 'Straight Flush', 'Royal Flush'];

function rankOf(card) {
  return RANK_ORDER.indexOf(card[0]) + 2;
}

// [category, tie-breakers...] of exactly five cards.
function scoreFive(cards) {
  const ranks = cards.map(rankOf).sort((a, b) => b - a);
  const flush = cards.every((c) => c[1] === cards[0][1]);
  const distinct = [...new Set(ranks)];
  let straightHigh = 0;
  if (distinct.length === 5) {
    if (ranks[0] - ranks[4] === 4) straightHigh = ranks[0];
    else if (ranks[0] === 14 && ranks[1] === 5) straightHigh = 5;  // the wheel A-2-3-4-5
  }
  const counts = new Map();
  for (const r of ranks) counts.set(r, (counts.get(r) || 0) + 1);
  const groups = [...counts.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0]);
  const byGroup = groups.map(([r]) => r);
  if (straightHigh && flush) return [straightHigh === 14 ? 9 : 8, straightHigh];
  if (groups[0][1] === 4) return [7, ...byGroup];
  if (groups[0][1] === 3 && groups[1][1] === 2) return [6, ...byGroup];
  if (flush) return [5, ...ranks];
  if (straightHigh) return [4, straightHigh];
  if (groups[0][1] === 3) return [3, ...byGroup];
  if (groups[0][1] === 2 && groups[1][1] === 2) return [2, ...byGroup];
  if (groups[0][1] === 2) return [1, ...byGroup];
  return [0, ...ranks];
}

function compare(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i += 1) {
    const d = (a[i] || 0) - (b[i] || 0);
    if (d !== 0) return d;
  }
  return 0;
}

function* choose(list, k, start = 0, picked = []) {
  if (picked.length === k) { yield picked; return; }
  for (let i = start; i <= list.length - (k - picked.length); i += 1) yield* choose(list, k, i + 1, [...picked, list[i]]);
}

// {score, type, cards (the five), hole (the hole cards used), board (the board cards used)}.
function bestHand(hole, board, { omaha = false } = {}) {
  let best = null;
  const consider = (holeUsed, boardUsed) => {
    const cards = [...holeUsed, ...boardUsed];
    const score = scoreFive(cards);
    if (!best || compare(score, best.score) > 0) best = { score, type: HAND_NAMES[score[0]], cards, hole: holeUsed, board: boardUsed };
  };
  if (omaha) {
    for (const h of choose(hole, 2)) for (const b of choose(board, 3)) consider(h, b);
  } else {
    const all = [...hole.map((c) => ['h', c]), ...board.map((c) => ['b', c])];
    for (const five of choose(all, Math.min(5, all.length))) {
      consider(five.filter(([w]) => w === 'h').map(([, c]) => c), five.filter(([w]) => w === 'b').map(([, c]) => c));
    }
  }
  return best;
}

module.exports = { bestHand, scoreFive, compare, HAND_NAMES };
