'use strict';
// One table: the client and its bots in a seat list, two decks with the printed jokers, and the
// road of a deal (JOIN_TABLE, ROUND_TIMER_STARTED, LOCK_IN_PERIOD, COLLECT_BOOT_VALUE, TOSS_CARD,
// SET_DEALER, PROVIDED_CARDS, USER_TURN_STARTED) on timers, each named by its step in the stdout
// line {"event":"table","step"}. The client's hand is kept in its groups (hand.js): sort, group
// and drag regroup it, picks and discards change it, and every answer carries it whole. After the
// client's discard each bot takes its turn (a pick from the closed deck, a discard), then the turn
// comes back.

const output = require('../../common/output');
const records = require('./records');
const { createRng } = require('../../common/random');
const { Hand, parse } = require('./hand');

const SUITS = ['S', 'H', 'D', 'C'];
const BOTS = ['Kabir', 'Meera', 'Arjun', 'Diya', 'Rohan'];

function deck(rng) {
  const cards = [];
  for (let d = 1; d <= 2; d += 1) {
    for (const s of SUITS) for (let r = 2; r <= 14; r += 1) cards.push(`${s}_${r}_0_${d}`);
    cards.push(`J_J_J_${d}`);
  }
  for (let i = cards.length - 1; i > 0; i -= 1) {
    const j = Math.floor(rng() * (i + 1));
    [cards[i], cards[j]] = [cards[j], cards[i]];
  }
  return cards;
}

class Table {
  constructor({ id, user, settings, timers, link }) {
    this.id = id;
    this.settings = settings;
    this.timers = timers;
    this.link = link;
    this.rng = createRng(settings.seed);
    const forced = settings.rummyType;
    this.rummyType = forced !== 'signup' ? forced : (user.rummyType || 'POINT_RUMMY');
    this.poolType = this.rummyType === 'POOL_RUMMY' ? settings.poolType : 0;
    this.dealType = this.rummyType === 'DEALS_RUMMY' ? settings.dealType : 0;
    this.maximumSeat = settings.maximumSeat || user.maximumSeat || 2;
    this.entryFee = Number(user.entryFee) || 10;
    this.totalRounds = 1;
    this.round = 1;
    this.dealer = 0;
    this.state = 'WAIT_FOR_PLAYER';
    this.timersLive = [];
    this.closed = false;
    const count = Math.max(1, Math.min(settings.players, 6));
    const own = Math.max(0, Math.min(settings.ownPosition, count - 1));
    this.players = [];
    for (let i = 0, bot = 0; i < count; i += 1) {
      if (i === own) {
        this.players.push({ userId: user.userId, userName: user.userName, profilePic: user.profilePic, seatIndex: i, own: true });
      } else {
        const name = BOTS[bot % BOTS.length];
        bot += 1;
        this.players.push({ userId: `bot-${name.toLowerCase()}`, userName: name, profilePic: '', seatIndex: i, own: false });
      }
    }
    this.owner = this.players[own];
    this.hand = new Hand([]);
    this.open = [];
    this.closedDeck = [];
    this.trump = '';
    this.held = [];
    this.turn = -1;
  }

  ownSeatIndex() { return this.owner.seatIndex; }
  playersCount() { return this.players.length; }
  winPrice() { return this.entryFee * this.players.length; }
  live() { return !this.closed; }

  after(step, ms, fn) {
    const timer = setTimeout(() => {
      this.timersLive = this.timersLive.filter((t) => t !== timer);
      if (this.closed) return;
      output.line({ event: 'table', tableId: this.id, step });
      fn();
    }, ms);
    this.timersLive.push(timer);
  }

  close(reason) {
    this.closed = true;
    for (const t of this.timersLive) clearTimeout(t);
    this.timersLive = [];
    output.line({ event: 'table', tableId: this.id, step: 'closed', reason });
  }

  send(en, data, extra) { this.link.send(records.message(en, data, extra)); }

  start() {
    this.after('join', this.timers.joinGap, () => {
      this.link.send(records.joinTable(this, this.owner));
      if (this.settings.holdStart) return;
      this.roundTimer();
    });
  }

  release() {
    if (this.state !== 'WAIT_FOR_PLAYER') return false;
    this.roundTimer();
    return true;
  }

  roundTimer() {
    this.state = 'ROUND_TIMER_STARTED';
    this.send('ROUND_TIMER_STARTED', { tableId: this.id, timer: 5, msg: 'Round starts in 0 sec' });
    this.after('lock', this.timers.roundTimer, () => {
      this.state = 'LOCK_IN_PERIOD';
      this.send('LOCK_IN_PERIOD', { msg: 'The table is locked' });
      this.after('boot', this.timers.lockIn, () => this.collectBoot());
    });
  }

  collectBoot() {
    this.state = 'COLLECTING_BOOT_VALUE';
    this.send('COLLECT_BOOT_VALUE', { winPrice: this.winPrice(), balance: Math.round(5000 - this.entryFee), listOfSeatsIndex: this.players.map((p) => p.seatIndex) });
    this.after('toss', this.timers.bootGap, () => this.toss());
  }

  toss() {
    this.state = 'TOSS_CARDS';
    const cards = deck(this.rng);
    const tossDetail = this.players.map((p, i) => ({ userId: p.userId, seatIndex: p.seatIndex, username: p.userName, card: cards[i] }));
    const winner = tossDetail[0];
    this.dealer = this.players[this.players.length - 1].seatIndex;
    this.send('TOSS_CARD', {
      tableId: this.id, tossWinnerPlayer: { ...winner, message: `${winner.username} won the toss` }, tossDetail,
    });
    this.after('dealer', this.timers.tossGap, () => {
      this.send('SET_DEALER', { tableId: this.id, userId: this.players[this.players.length - 1].userId, username: '', seatIndex: this.dealer, currentRound: this.round });
      this.after('deal', this.timers.dealerGap, () => this.deal());
    });
  }

  deal() {
    this.state = 'PROVIDED_CARDS';
    let cards = deck(this.rng);
    this.trump = cards.find((id) => !id.startsWith('J_'));
    cards = cards.filter((id) => id !== this.trump);
    // The cut card's rank makes the deal's wild jokers.
    const wildRank = parse(this.trump).rank;
    cards = cards.map((id) => {
      const c = parse(id);
      return !c.printed && c.rank === wildRank ? `${c.suit}_${c.rank}_J_${c.deck}` : id;
    });
    this.hand = new Hand(cards.splice(0, 13));
    this.open = [cards.shift()];
    this.closedDeck = cards;
    const { cards: groups } = this.hand.describe();
    this.send('PROVIDED_CARDS', { trumpCard: [this.trump], openDeckCard: this.open, totalPoint: 80, cards: groups });
    this.after('turn', this.timers.dealGap, () => this.startTurn(this.owner));
  }

  groups() { return this.hand.describe().cards; }
  points() { return this.hand.describe().totalPoints; }

  startTurn(player) {
    this.state = 'TURN_STARTED';
    const previous = this.turn;
    this.turn = player.seatIndex;
    this.send('USER_TURN_STARTED', {
      currentTurnUserId: player.userId, currentTurnSI: player.seatIndex, previousTurnSI: previous, turnTimer: 30,
      firstTurn: previous < 0, isSecondaryTurn: false, isSeconderyTurnsRemain: true,
    });
    if (player.own && this.timers.leaveAfterTurn > 0 && !this.leaveTimed) {
      this.leaveTimed = true;
      this.after('leave', this.timers.leaveAfterTurn, () => this.ownLeave());
    }
    if (!player.own) this.after('bot pick', this.timers.botMove, () => this.botTurn(player));
    if (player.own && this.timers.ownTurn > 0) {
      const turnNo = this.turnCount = (this.turnCount || 0) + 1;
      this.after('own turn over', this.timers.ownTurn, () => this.autoTurn(turnNo));
    }
  }

  // Nobody played the client's turn in time: the server picks and discards for it.
  autoTurn(turnNo) {
    if (this.turnCount !== turnNo || !this.ownTurn() || this.state !== 'TURN_STARTED') return;
    const own = { ...this.handAnswer(), seatIndex: this.owner.seatIndex };
    if (this.hand.count() === 13) {
      const card = this.closedDeck.shift();
      if (!card) return;
      this.hand.add(card);
      this.send('PICK_CARD_FROM_CLOSE_DECK', { ...this.handAnswer(), seatIndex: this.owner.seatIndex, pickUpCard: card });
    }
    this.after('own discard', this.timers.botMove, () => {
      const ids = this.hand.ids();
      const card = ids[ids.length - 1];
      this.hand.remove(card);
      this.open.push(card);
      this.send('DISCARD_CARD', { ...own, ...this.handAnswer(), discardCard: [card], opendDeck: this.open.slice(-2) });
      this.nextTurn(this.owner);
    });
  }

  // A bot picks the closed deck's top and discards it again; after `botDeclare` of its turns the
  // first bot declares and wins the deal.
  botTurn(bot) {
    bot.turns = (bot.turns || 0) + 1;
    if (this.settings.botDeclare > 0 && bot.turns >= this.settings.botDeclare && bot === this.players.find((p) => !p.own)) {
      this.botWins(bot);
      return;
    }
    const card = this.closedDeck.shift();
    if (!card) return;
    this.send('PICK_CARD_FROM_CLOSE_DECK', {
      userId: bot.userId, tableId: this.id, seatIndex: bot.seatIndex, totalPoints: 0, cards: [], pickUpCard: '',
    });
    this.after('bot discard', this.timers.botMove, () => {
      this.open.push(card);
      this.send('DISCARD_CARD', {
        userId: bot.userId, tableId: this.id, seatIndex: bot.seatIndex, totalPoints: 0, cards: [], discardCard: [card],
        opendDeck: this.open.slice(-2),
      });
      this.nextTurn(bot);
    });
  }

  nextTurn(player) {
    const at = this.players.indexOf(player);
    const next = this.players[(at + 1) % this.players.length];
    this.after('turn', this.timers.turnGap, () => this.startTurn(next));
  }

  ownLeave() {
    this.send('LEAVE_TABLE', {
      tableId: this.id, userId: this.owner.userId, seatIndex: this.owner.seatIndex, currentRound: this.round,
      tableState: this.state, updatedUserCount: this.players.length - 1, message: '', winPrize: 0, isLeaveBeforeLockIn: false,
    });
  }

  // The answer of a hand request of the client: sent after the `answer` delay, or held.
  answerLater(name, make) {
    const go = () => { if (!this.closed) this.send(name, make()); };
    if (this.settings.holdAnswers) this.held.push(go);
    else if (this.timers.answer > 0) this.after(`answer ${name}`, this.timers.answer, go);
    else go();
  }

  releaseAnswers() {
    const held = this.held;
    this.held = [];
    for (const go of held) go();
    return held.length;
  }

  handAnswer() {
    const { cards, totalPoints } = this.hand.describe();
    return { userId: this.owner.userId, tableId: this.id, cards, totalPoints };
  }

  ownTurn() { return this.turn === this.owner.seatIndex; }

  clientRequest(name, data) {
    const own = () => ({ ...this.handAnswer(), seatIndex: this.owner.seatIndex });
    const first = Array.isArray(data.cards) ? data.cards[0] : undefined;
    switch (name) {
      case 'CARDS_IN_SORTS':
        this.hand.sort();
        this.answerLater(name, () => this.handAnswer());
        return null;
      case 'GROUP_CARDS':
        if (!this.hand.group(data.cards)) return 'a grouped card is not in the hand';
        this.answerLater(name, () => this.handAnswer());
        return null;
      case 'END_DRAG':
        if (!this.hand.move(first, data.destinationGroupIndex, data.cardIndexInGroup)) return 'the dragged card is not in the hand';
        this.answerLater(name, () => this.handAnswer());
        return null;
      case 'PICK_CARD_FROM_CLOSE_DECK': {
        if (!this.ownTurn() || this.hand.count() !== 13) return 'not the client\'s pick';
        const card = this.closedDeck.shift();
        if (!card) return 'the closed deck is empty';
        this.hand.add(card);
        this.answerLater(name, () => ({ ...own(), pickUpCard: card }));
        return null;
      }
      case 'PICK_CARD_FROM_OPEN_DECK': {
        if (!this.ownTurn() || this.hand.count() !== 13) return 'not the client\'s pick';
        const card = this.open.pop();
        if (!card) return 'the open deck is empty';
        this.hand.add(card);
        this.answerLater(name, () => ({ ...own(), openDeck: this.open.slice(-2), pickUpCard: card }));
        return null;
      }
      case 'DISCARD_CARD': {
        if (!this.ownTurn() || this.hand.count() !== 14) return 'not the client\'s discard';
        if (!this.hand.remove(first)) return 'the card is not in the hand';
        this.open.push(first);
        this.answerLater(name, () => ({ ...own(), discardCard: [first], opendDeck: this.open.slice(-2) }));
        this.nextTurn(this.owner);
        return null;
      }
      case 'FINISH_TIMER_STARTED': {
        const card = Array.isArray(data.finishCard) ? data.finishCard[0] : undefined;
        if (!this.ownTurn() || this.hand.count() !== 14) return 'not the client\'s finish';
        if (!this.hand.remove(card)) return 'the finish card is not in the hand';
        this.state = 'FINISH_TIMER_START';
        this.answerLater(name, () => {
          const { cards, totalPoints } = this.hand.describe();
          return {
            turnTimer: 30, tableId: this.id, userId: this.owner.userId, seatIndex: this.owner.seatIndex, firstTurn: false,
            totalScorePoint: totalPoints, cards, finishCard: [card],
          };
        });
        return null;
      }
      case 'DECLARE':
        if (this.state !== 'FINISH_TIMER_START') return 'no finish to declare';
        this.declare();
        return null;
      default:
        return 'not a hand request';
    }
  }

  // The client's declaration: checked, told to the table, then the score board and, after the
  // `newGame` count, the next deal.
  declare() {
    const valid = this.hand.valid();
    const { cards, totalPoints } = this.hand.describe();
    const bots = this.players.filter((p) => !p.own);
    this.state = 'ROUND_OVER';
    this.send('DECLARE', {
      isValidDeclared: valid, declareUserId: this.owner.userId, declareSeatIndex: this.owner.seatIndex, timer: 30,
      tableId: this.id, massage: valid ? 'VALID' : 'INVALID',
      startDeclarTimerUser: valid ? bots.map((b) => ({ userId: b.userId, seatIndex: b.seatIndex })) : [], totalPoints,
    });
    const newGame = Math.max(1, Math.round(this.timers.newGame / 1000));
    const row = (p, status, score, hand) => ({
      userName: p.userName, userId: p.userId, seatIndex: p.seatIndex, profilePicture: p.profilePic || '', DealScore: score,
      gameScore: `₹${score * this.entryFee}`, Status: status, poolType: this.poolType, cards: hand, message: '',
      socketId: '', tableId: this.id, isDeclared: hand.length > 0,
    });
    this.after('score board', this.timers.scoreGap, () => {
      this.state = 'DISPLAY_SCOREBOARD';
      this.send('SCORE_BORAD', {
        tableId: this.id, timer: newGame, trumpCard: [this.trump],
        scoreBoradTable: [row(this.owner, valid ? 'WIN' : 'WRONG_DECLARED', valid ? 0 : 80, cards),
          ...bots.map((b) => row(b, valid ? 'LOST' : 'WIN', valid ? 40 : 0, []))],
        isSplitAmount: false, message: 'Next deal in 0 sec', isLastDeal: false, isLeaveBtn: true,
      });
      this.after('next deal', this.timers.newGame, () => {
        this.round += 1;
        this.turn = -1;
        this.send('NEW_GAME_START', { tableId: this.id, currentRound: this.round });
        this.roundTimer();
      });
    });
  }

  botWins(bot) {
    this.state = 'ROUND_OVER';
    this.send('DECLARE', {
      isValidDeclared: true, declareUserId: bot.userId, declareSeatIndex: bot.seatIndex, timer: 30, tableId: this.id,
      massage: 'VALID', startDeclarTimerUser: [], totalPoints: 0,
    });
    const { cards, totalPoints } = this.hand.describe();
    this.after('score board', this.timers.scoreGap, () => {
      this.state = 'DISPLAY_SCOREBOARD';
      this.send('SCORE_BORAD', {
        tableId: this.id, timer: Math.max(1, Math.round(this.timers.newGame / 1000)), trumpCard: [this.trump],
        scoreBoradTable: this.players.map((p) => ({
          userName: p.userName, userId: p.userId, seatIndex: p.seatIndex, profilePicture: p.profilePic || '',
          DealScore: p === bot ? 0 : (p.own ? totalPoints : 40), gameScore: '₹0', Status: p === bot ? 'WIN' : 'LOST',
          poolType: this.poolType, cards: p.own ? cards : [], message: '', socketId: '', tableId: this.id, isDeclared: p.own,
        })),
        isSplitAmount: false, message: 'Next deal in 0 sec', isLastDeal: false, isLeaveBtn: true,
      });
      if (this.settings.leaveAfterGame) this.after('leave', this.timers.scoreGap, () => this.ownLeave());
    });
  }

  summary() {
    return { id: this.id, state: this.state, rummyType: this.rummyType, players: this.players.length, hand: this.hand.count() };
  }
}

module.exports = { Table, deck };
