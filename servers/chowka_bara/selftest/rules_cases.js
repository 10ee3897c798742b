'use strict';
// The board's rules on their own: paths, landing, safe cells, throws.

const assert = require('assert/strict');
const rules = require('../lib/rules');
const { createRng } = require('../../common/random');

const cases = {
  async landingGoesRoundUntilAKill() {
    assert.equal(rules.landing(14, 8, false), 6, 'round the outer ring: 15, 0, 1 ... 6');
    assert.equal(rules.landing(14, 8, true), 22, 'into the inner ring');
    assert.equal(rules.landing(3, 4, false), 7);
    assert.equal(rules.usable({ tile: 20, finished: false }, 4), true);
    assert.equal(rules.usable({ tile: 21, finished: false }, 4), false);
    assert.equal(rules.usable({ tile: 24, finished: true }, 1), false);
  },
  async seatsShareTheCells() {
    // The four starts are one cell each, safe; seat 3 of four and seat 2 of two sit opposite seat 1.
    assert.equal(rules.cellOf(1, 4, 0), '2,0');
    assert.equal(rules.cellOf(2, 4, 0), '4,2');
    assert.equal(rules.cellOf(3, 4, 0), rules.cellOf(2, 2, 0));
    assert.equal(rules.cellOf(1, 4, 4), rules.cellOf(2, 4, 0), 'seat 1 passes seat 2 start at its tile 4');
    assert.equal(rules.cellOf(1, 4, 24), '2,2');
    for (const cell of ['2,0', '4,2', '2,4', '0,2', '2,2']) assert.ok(rules.SAFE_CELLS.has(cell));
  },
  async throwsAreOneToFourOrEight() {
    const rng = createRng(3);
    const seen = new Set();
    for (let i = 0; i < 2000; i += 1) seen.add(rules.throwValue(rng));
    assert.deepEqual([...seen].sort((a, b) => a - b), [1, 2, 3, 4, 8]);
  },
};

module.exports = cases;
