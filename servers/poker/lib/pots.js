'use strict';
// The pots of a hand from what every player put in: the part of the highest stake nobody matched
// goes back to its owner, the rest splits into the main pot and side pots by the all-in levels;
// a folded player's chips stay in the pots, but only players still in can win them.

function round2(value) {
  return Math.round(value * 100) / 100;
}

// contributions: [{seatIndex, amount, folded}]. Returns {returned: {seatIndex, amount} | null,
// pots: [{amount, eligible: [seatIndex...]}]} (the main pot first).
function splitPots(contributions) {
  const list = contributions.map((c) => ({ ...c }));
  let returned = null;
  const sorted = [...list].sort((a, b) => b.amount - a.amount);
  if (sorted.length >= 2 && sorted[0].amount > sorted[1].amount) {
    const extra = round2(sorted[0].amount - sorted[1].amount);
    sorted[0].amount = sorted[1].amount;
    returned = { seatIndex: sorted[0].seatIndex, amount: extra };
  } else if (sorted.length === 1 && sorted[0].amount > 0) {
    returned = null;
  }
  const levels = [...new Set(list.filter((c) => !c.folded && c.amount > 0).map((c) => c.amount))].sort((a, b) => a - b);
  const pots = [];
  let below = 0;
  for (const level of levels) {
    let amount = 0;
    for (const c of list) amount += Math.max(0, Math.min(c.amount, level) - below);
    const eligible = list.filter((c) => !c.folded && c.amount >= level).map((c) => c.seatIndex);
    if (amount > 0) pots.push({ amount: round2(amount), eligible });
    below = level;
  }
  // Chips of folded players above every live level (they folded after out-betting the all-ins).
  let rest = 0;
  for (const c of list) rest += Math.max(0, c.amount - below);
  if (rest > 0 && pots.length) pots[pots.length - 1].amount = round2(pots[pots.length - 1].amount + rest);
  return { returned, pots };
}

module.exports = { splitPots, round2 };
