'use strict';
// One round at the table on the board rules: the deal (seven tiles each from a seeded set, the
// other fourteen the boneyard behind buttons 0 to 13), the turns with each player's playable
// tiles, the client's throws and draws checked, the bot's own plays, and the round's end when a
// hand is empty or neither player can move.

const { Board, pips } = require('./board');
const { doubleSix } = require('./round');
const { createRng, shuffled } = require('../../common/random');

function handTotal(hand) {
  return hand.reduce((sum, name) => sum + pips(name)[0] + pips(name)[1], 0);
}

class TableRound {
  // `players`: [clientId, botId] in seat order; the client's seat `clientSeat`.
  constructor({ seed, round, players, first }) {
    const rng = createRng(seed + round * 7919);
    const tiles = shuffled(doubleSix(), rng).map((name) => (rng() < 0.5 ? name : `${name[2]}-${name[0]}`));
    this.round = round;
    this.players = players;
    this.hands = { [players[0]]: tiles.slice(0, 7), [players[1]]: tiles.slice(7, 14) };
    this.boneyard = tiles.slice(14); // index i is button i; a drawn one becomes null
    this.board = new Board();
    this.plays = []; // every throw in order, as a rejoin replays them
    this.turn = first;
    this.passes = 0;
    this.over = false;
  }

  other(id) {
    return id === this.players[0] ? this.players[1] : this.players[0];
  }

  left() {
    return this.boneyard.filter((t) => t !== null).length;
  }

  // The hand's tiles that fit somewhere, as named in the hand.
  playable(id) {
    return this.hands[id].filter((name) => this.board.choices(name).length > 0);
  }

  // The turn's message: one entry per player, the playable lists alternating "a,b" and "a-b";
  // "point" is the player's game total (`scores`), "board" the board's count (its open ends).
  turnMessage({ time, gameRemainingTime, scores = {} }) {
    const entry = (id) => {
      const list = this.playable(id).map((name, i) => (i % 2 === 0 ? name.replace('-', ',') : name));
      return {
        userId: id, currentTurn: this.turn, time, point: scores[id] || 0, pileLength: this.hands[id].length,
        boneYard: this.left(), board: this.board.total(), movePiles: list, movePilesLength: list.length,
      };
    };
    return { userTurnStartData: this.players.map(entry), gameRemainingTime, isBufferTime: false, BufferTime: 0 };
  }

  // A throw by `id`; null, or the reason it is refused.
  throwPile(id, { oldPile, newPile, position }) {
    if (this.over) return 'the round is over';
    if (id !== this.turn) return `it is not ${id}'s turn`;
    if (!this.hands[id].includes(newPile)) return `${newPile} is not in ${id}'s hand`;
    const refused = this.board.apply({ oldPile, newPile, position });
    if (refused) return refused;
    this.hands[id].splice(this.hands[id].indexOf(newPile), 1);
    this.plays.push({ newPile, oldPile, position, connectPile: '' });
    this.passes = 0;
    this.next();
    return null;
  }

  // A draw by `id` of button `index`: {pickPile, isActive, ...} or {error}.
  pick(id, index) {
    if (this.over) return { error: 'the round is over' };
    if (id !== this.turn) return { error: `it is not ${id}'s turn` };
    if (this.playable(id).length > 0) return { error: `${id} has a tile to play` };
    if (!Number.isInteger(index) || index < 0 || index > 13 || this.boneyard[index] === null) return { error: `no tile behind button ${index}` };
    const tile = this.boneyard[index];
    this.boneyard[index] = null;
    this.hands[id].push(tile);
    const isActive = this.board.choices(tile).length > 0;
    const passed = !isActive && this.left() === 0;
    if (passed) this.pass();
    return {
      passed, pickPile: tile, isActive, pileLength: this.hands[id].length, boneYard: this.left(), pickPileIndex: index };
  }

  // The turn passes; a player who can neither play nor draw passes on, two passes end the round.
  next() {
    if (this.hands[this.turn].length === 0) {
      this.over = true;
      return;
    }
    this.turn = this.other(this.turn);
    this.skipBlocked();
  }

  // The turn passes with no move (a time-out); it counts as no pass of a blocked round.
  skipTurn() {
    this.turn = this.other(this.turn);
    this.skipBlocked();
  }

  // The player whose draw found nothing to play in an empty boneyard passes.
  pass() {
    this.passes += 1;
    if (this.passes >= 2) {
      this.over = true;
      return;
    }
    this.turn = this.other(this.turn);
    this.skipBlocked();
  }

  skipBlocked() {
    while (!this.over && this.playable(this.turn).length === 0 && this.left() === 0) {
      this.passes += 1;
      if (this.passes >= 2) this.over = true;
      else this.turn = this.other(this.turn);
    }
  }

  // The bot's move: a throw {throw} or a draw {pick}, the lowest button.
  botMove(id) {
    const options = this.hands[id].flatMap((name) => this.board.choices(name).map((c) => ({ ...c, newPile: name })));
    if (options.length > 0) {
      const o = options[0];
      return { throw: { oldPile: o.oldPile, newPile: o.newPile, position: o.position } };
    }
    return { pick: this.boneyard.findIndex((t) => t !== null) };
  }

  // The round's scores: the winner (emptied hand, or the smaller total) scores the other's total.
  scores() {
    const [a, b] = this.players;
    const ta = handTotal(this.hands[a]);
    const tb = handTotal(this.hands[b]);
    const winner = this.hands[a].length === 0 || (this.hands[b].length > 0 && ta <= tb) ? a : b;
    return { winner, points: winner === a ? tb : ta };
  }
}

module.exports = { TableRound, handTotal };
