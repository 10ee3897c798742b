'use strict';
// The rules and request checks on their own: tables of cases.

const assert = require('assert/strict');
const cards = require('../lib/cards');
const rules = require('../lib/rules');
const bots = require('../lib/bots');
const { fieldProblems, readRequest } = require('../lib/requests');
const { signUp } = require('./harness');

const PLAYABLE = [
  // [what, hand, trick, playable]
  ['a lead is free', ['S-1', 'H-4', 'D-2'], [], ['S-1', 'H-4', 'D-2']],
  ['follow and beat the highest of the led suit', ['H-4', 'H-12', 'S-2'], ['H-10'], ['H-12']],
  ['follow low when the led suit cannot beat', ['H-4', 'H-3', 'C-9'], ['H-10'], ['H-4', 'H-3']],
  ['over a spade any card of the led suit', ['H-4', 'H-1', 'D-5'], ['H-10', 'S-2'], ['H-4', 'H-1']],
  ['without the led suit over-trump a spade', ['S-5', 'S-13', 'C-2'], ['H-10', 'S-9'], ['S-13']],
  ['without the led suit and no higher spade anything', ['S-5', 'C-2'], ['H-10', 'S-9'], ['S-5', 'C-2']],
  ['without the led suit trump', ['S-5', 'D-2'], ['C-7'], ['S-5']],
  ['led spades and none held: anything', ['H-5', 'D-2'], ['S-7'], ['H-5', 'D-2']],
  ['led spades: beat the highest spade', ['S-3', 'S-1', 'H-2'], ['S-12', 'S-4'], ['S-1']],
  ['no led suit and no spade: anything', ['H-5', 'D-2'], ['C-7', 'C-1'], ['H-5', 'D-2']],
  ['the ace counts above the king', ['H-13', 'H-1'], ['H-12'], ['H-13', 'H-1']],
];

const WINNERS = [
  // [what, plays, winner]
  ['the highest of the led suit', [[0, 'H-10'], [1, 'H-1'], [2, 'D-1'], [3, 'H-13']], 1],
  ['a spade over the led ace', [[0, 'H-1'], [1, 'S-2'], [2, 'H-13'], [3, 'C-1']], 1],
  ['the highest spade', [[2, 'D-4'], [3, 'S-2'], [0, 'S-11'], [1, 'S-3']], 0],
  ['two seats', [[1, 'C-2'], [0, 'C-3']], 0],
];

const POINTS = [
  // [bid, tricks, points]
  [3, 3, 3], [3, 5, 3.2], [3, 2, -3], [1, 0, -1], [13, 13, 13], [2, 13, 3.1],
];

function checkRules() {
  for (const [what, hand, trick, playable] of PLAYABLE) {
    assert.deepEqual(rules.playableCards(hand, trick).sort(), playable.slice().sort(), what);
  }
  for (const [what, plays, winner] of WINNERS) {
    assert.equal(rules.trickWinner(plays.map(([seat, card]) => ({ seat, card }))), winner, what);
  }
  for (const [bid, tricks, points] of POINTS) {
    assert.equal(rules.tenthsToPoints(rules.roundPointsTenths(bid, tricks)), points, `bid ${bid}, ${tricks} tricks`);
  }
  assert.deepEqual(cards.parse('H-1'), { suit: 'H', rank: 1, power: 14 });
  assert.equal(cards.parse('S-10').power, 10);
  for (const bad of ['S-0', 'S-14', 'X-1', 'S1', 'U-0', '', null]) assert.equal(cards.parse(bad), null, String(bad));
  assert.equal(new Set(cards.fullDeck()).size, 52);
}

// Bots in many random positions: every card they choose is playable, every bid is in 1..13.
function checkBots() {
  const rng = cards.createRng(99);
  for (let game = 0; game < 300; game += 1) {
    const deck = cards.shuffle(cards.fullDeck(), rng);
    const hand = deck.slice(0, 13);
    const bid = bots.chooseBid(hand);
    assert.ok(bid >= 1 && bid <= 13, `bid ${bid}`);
    const played = Math.floor(rng() * 4);
    const plays = deck.slice(13, 13 + played).map((card, k) => ({ seat: k + 1, card }));
    const card = bots.chooseCard(hand, plays, 0);
    assert.ok(rules.playableCards(hand, plays.map((p) => p.card)).includes(card), `${card} from ${hand} on ${plays.map((p) => p.card)}`);
  }
}

function checkRequestFields() {
  assert.deepEqual(fieldProblems('SIGNUP', signUp()), []);
  const cases = [
    ['SIGNUP', signUp({ minPlayer: 4 }), 'minPlayer is not a JSON string'],
    ['SIGNUP', signUp({ totalRound: '2' }), 'totalRound is not a JSON integer'],
    ['SIGNUP', signUp({ entryFee: '10,5' }), 'entryFee is not plain decimal text: "10,5"'],
    ['SIGNUP', { acessToken: 't', ...signUp() }, 'field order differs'],
    ['LEAVE_TABLE', { tableId: 't', isLeaveFromScoreBoard: false, flag: 'x' }, 'flag is not the empty text'],
    ['LEAVE_TABLE', { tableId: 't', isLeaveFromScoreBoard: false }, 'flag is missing'],
    ['HEART_BEAT', { x: 1 }, 'x is not a field of HEART_BEAT'],
    ['USER_BID', { seatIndex: 0, bid: 2.5 }, 'bid is not a JSON integer'],
  ];
  for (const [name, data, problem] of cases) {
    const problems = fieldProblems(name, data);
    assert.ok(problems.some((p) => p.startsWith(problem)), `${name}: ${problem} in ${JSON.stringify(problems)}`);
  }
}

function checkEnvelopes() {
  const ack = () => {};
  const good = readRequest('USER_BID', ['{"data":{"seatIndex":1,"bid":3}}', ack]);
  assert.deepEqual([good.data, good.raw, good.problems], [{ seatIndex: 1, bid: 3 }, '{"data":{"seatIndex":1,"bid":3}}', []]);
  const cases = [
    // [arguments, problem]
    [[{ data: { seatIndex: 1, bid: 3 } }, ack], 'the argument is not JSON text'],
    [['{"data":', ack], 'the argument does not parse'],
    [['{"data":{"seatIndex":1,"bid":3}}'], 'no acknowledgement asked'],
    [['{"data":{"seatIndex":1,"bid":3},"en":"USER_BID"}', ack], 'the envelope is not {"data": {...}}'],
    [['{"data":{"seatIndex":1,"bid":3}}', 'more', ack], 'expected one argument, got 2'],
  ];
  for (const [args, problem] of cases) {
    const { problems } = readRequest('USER_BID', args);
    assert.ok(problems.some((p) => p.startsWith(problem)), `${problem} in ${JSON.stringify(problems)}`);
  }
}

module.exports = {
  'rules: playable cards, trick winner, points': checkRules,
  'rules: bots bid and play legally': checkBots,
  'requests: field names, order and JSON types': checkRequestFields,
  'requests: the envelope and its argument': checkEnvelopes,
};
