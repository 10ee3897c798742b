'use strict';
// One whole round between two seats on the board rules, from a seeded deal: seven tiles each,
// the rest the boneyard; a seat with nothing to play draws until it can or the boneyard is empty,
// then passes; the round ends when a hand is empty or both seats pass. Each throw is one the
// client would replay the same way (Board.choices), picked by the seeded source.

const { Board } = require('./board');
const { createRng, shuffled } = require('../../common/random');

function doubleSix() {
  const set = [];
  for (let a = 0; a <= 6; a += 1) for (let b = 0; b <= a; b += 1) set.push(`${a}-${b}`);
  return set;
}

// Every step: {seat, throw: {oldPile, newPile, position}, ends} or {seat, draw: name}.
function playRound(seed) {
  const rng = createRng(seed);
  const tiles = shuffled(doubleSix(), rng).map((name) => (rng() < 0.5 ? name : `${name[2]}-${name[0]}`));
  const hands = [tiles.slice(0, 7), tiles.slice(7, 14)];
  const boneyard = tiles.slice(14);
  const board = new Board();
  const steps = [];
  let seat = 0;
  let passes = 0;
  while (hands[0].length > 0 && hands[1].length > 0 && passes < 2) {
    const hand = hands[seat];
    let options = [];
    for (;;) {
      options = hand.flatMap((name) => board.choices(name).map((c) => ({ ...c, newPile: name })));
      if (options.length > 0 || boneyard.length === 0) break;
      const drawn = boneyard.shift();
      hand.push(drawn);
      steps.push({ seat, draw: drawn });
    }
    if (options.length === 0) {
      passes += 1;
    } else {
      passes = 0;
      const pick = options[Math.floor(rng() * options.length)];
      const play = { oldPile: pick.oldPile, newPile: pick.newPile, position: pick.position };
      const refused = board.apply(play);
      if (refused) throw new Error(`the round's own throw was refused: ${refused}`);
      hand.splice(hand.indexOf(pick.newPile), 1);
      steps.push({ seat, throw: play, ends: board.openEnds() });
    }
    seat = 1 - seat;
  }
  return steps;
}

module.exports = { playRound, doubleSix };

// `node lib/round.js <seed>...`: the rounds as one JSON line each.
if (require.main === module) {
  for (const seed of process.argv.slice(2)) process.stdout.write(`${JSON.stringify(playRound(Number(seed)))}\n`);
}
