'use strict';
// The client's seat played from the test, and an independent check of a finished game from the
// messages the client received.

const assert = require('assert/strict');
const rules = require('../lib/rules');

function decode(argument) {
  return typeof argument === 'string' ? JSON.parse(argument) : argument;
}

// Plays the client's seat: bids `bid` and throws the first playable card. With `tryIllegal` it
// first throws a card that is not playable, once, when its hand has one. After `throws` own throws
// it stops throwing (the server then waits for the turn to run out).
class SeatPlayer {
  constructor(client, { bid = 2, tryIllegal = false, throws = Infinity } = {}) {
    this.client = client;
    this.bid = bid;
    this.tryIllegal = tryIllegal;
    this.throwsLeft = throws;
    this.seat = -1;
    this.hand = [];
    this.refusals = [];
    this.answers = [];
    client.socket.onAny((event, argument) => this.handle(decode(argument.data)));
  }

  // Signs up and takes the seat from the answer before any later message is handled.
  signUp(data, name = 'SIGNUP') {
    return this.client.request(name, data, undefined, (answer) => {
      this.seat = answer.data.GAME_TABLE_INFO.seatIndex;
    });
  }

  async handle(message) {
    const data = message.data || {};
    if (message.en === 'SHOW_MY_CARDS') this.hand = data.cards.slice();
    if (message.en === 'USER_THROW_CARD_SHOW' && data.seatIndex === this.seat) this.hand = this.hand.filter((c) => c !== data.card);
    if (message.en === 'USER_BID_TURN_STARTED' && data.seatIndexList.includes(this.seat)) {
      this.answers.push(await this.client.request('USER_BID', { seatIndex: this.seat, bid: this.bid }));
    }
    if (message.en === 'USER_TURN_STARTED' && data.seatIndex === this.seat && this.throwsLeft > 0) {
      await this.play(data.card);
    }
  }

  async play(onTable) {
    const playable = rules.playableCards(this.hand, onTable);
    const illegal = this.hand.find((card) => !playable.includes(card));
    if (this.tryIllegal && illegal) {
      this.tryIllegal = false;
      const answer = await this.client.request('USER_THROW_CARD', { seatIndex: this.seat, card: illegal });
      this.refusals.push({ card: illegal, answer: answer && answer.answer });
    }
    this.throwsLeft -= 1;
    this.answers.push(await this.client.request('USER_THROW_CARD', { seatIndex: this.seat, card: playable[0] }));
  }
}

function power(card) {
  const rank = Number(card.slice(2));
  return rank === 1 ? 14 : rank;
}

function winnerOf(plays) {
  const spades = plays.filter((p) => p.card[0] === 'S');
  const pool = spades.length > 0 ? spades : plays.filter((p) => p.card[0] === plays[0].card[0]);
  return pool.reduce((best, p) => (power(p.card) > power(best.card) ? p : best)).seat;
}

function bySeat(list, seat, field) {
  const entry = list.find((e) => e.seatIndex === seat);
  assert.ok(entry, `no entry for seat ${seat}`);
  return entry[field];
}

// Replays the messages of one game and checks the turn order, the cards, the trick winners, the
// points and the winner (after a tie, one of the tied seats). Returns {rounds, winner}.
function checkGame(messages, { size, ownSeat, rounds }) {
  const seats = [...Array(size).keys()];
  const totals = seats.map(() => 0);
  let round = 0;
  let dealer = -1;
  let bids = new Map();
  let won = seats.map(() => 0);
  let trick = [];
  let next = -1;
  let turn = -1;
  let seen = new Set();
  let ownHand = new Set();
  let voids = seats.map(() => new Set());
  let contenders = seats;
  let final = null;
  for (const { en, data } of messages) {
    if (en === 'SHOW_MY_CARDS') {
      round += 1;
      assert.equal(data.currentRound, round);
      assert.equal(data.cards.length, 13);
      assert.equal(new Set(data.cards).size, 13);
      dealer = data.dealer;
      ownHand = new Set(data.cards);
      bids = new Map();
      won = seats.map(() => 0);
      seen = new Set();
      voids = seats.map(() => new Set());
      next = (dealer + 1) % size;
    } else if (en === 'USER_BID_SHOW') {
      assert.ok(!bids.has(data.seatIndex), `seat ${data.seatIndex} bid twice`);
      assert.ok(data.bid >= 1 && data.bid <= 13);
      bids.set(data.seatIndex, data.bid);
    } else if (en === 'USER_TURN_STARTED') {
      assert.equal(bids.size, size, 'play before every seat bid');
      assert.equal(data.seatIndex, next, 'turn order');
      assert.deepEqual(data.card, trick.map((p) => p.card));
      assert.equal(data.cardSequence, trick.length > 0 ? trick[0].card[0] : 'N');
      turn = data.seatIndex;
    } else if (en === 'USER_THROW_CARD_SHOW') {
      const { seatIndex: seat, card } = data;
      assert.equal(seat, turn, 'a throw out of turn');
      assert.ok(!seen.has(card), `${card} played twice`);
      assert.equal(ownHand.has(card), seat === ownSeat, `${card} thrown by seat ${seat}`);
      assert.ok(!voids[seat].has(card[0]), `seat ${seat} revoked with ${card}`);
      if (trick.length > 0 && card[0] !== trick[0].card[0]) voids[seat].add(trick[0].card[0]);
      seen.add(card);
      trick.push({ seat, card });
      next = (seat + 1) % size;
      turn = -1;
    } else if (en === 'WIN_OF_ROUND') {
      assert.equal(trick.length, size);
      assert.equal(data.seatIndex, winnerOf(trick), `winner of ${JSON.stringify(trick)}`);
      won[data.seatIndex] += 1;
      assert.equal(data.handCount, won[data.seatIndex]);
      next = data.seatIndex;
      trick = [];
    } else if (en === 'WINNER_DECLARE') {
      assert.equal(won.reduce((a, b) => a + b, 0), 13);
      const history = data.roundScoreHistory;
      assert.equal(history.scores.length, round);
      for (const seat of seats) {
        const bid = bids.get(seat);
        const points = won[seat] >= bid ? bid + (won[seat] - bid) / 10 : -bid;
        assert.ok(Math.abs(bySeat(history.scores[round - 1].score, seat, 'roundPoint') - points) < 1e-9, `round ${round} seat ${seat}`);
        totals[seat] += points;
        assert.ok(Math.abs(bySeat(history.total, seat, 'totalPoint') - totals[seat]) < 1e-9, `total of seat ${seat}`);
      }
      const best = Math.max(...contenders.map((seat) => totals[seat]));
      const leaders = contenders.filter((seat) => Math.abs(totals[seat] - best) < 1e-9);
      if (round < rounds) assert.deepEqual(data.winner, []);
      else if (leaders.length === 1) assert.deepEqual(data.winner, leaders);
      else if (data.winner.length > 1) assert.deepEqual(data.winner, leaders, 'a tie lists the tied seats');
      else assert.equal(data.winner[0], leaders[0], 'out of tie-breakers the lowest tied seat wins');
      if (data.winner.length > 1) contenders = data.winner;
      if (data.winner.length === 1) {
        final = data.winner[0];
        assert.equal(data.winningAmount.length, size);
      }
    }
  }
  assert.notEqual(final, null, 'the game has a winner');
  return { rounds: round, winner: final };
}

module.exports = { SeatPlayer, checkGame, decode };
