'use strict';
// One table: the client and its bots in a seat list, two decks with the printed jokers, and the
// road of a deal (JOIN_TABLE, ROUND_TIMER_STARTED, LOCK_IN_PERIOD, COLLECT_BOOT_VALUE, TOSS_CARD,
// SET_DEALER, PROVIDED_CARDS, USER_TURN_STARTED) on timers, each named by its step in the stdout
// line {"event":"table","step"}. The client's hand is kept in its groups (hand.js): sort, group
// and drag regroup it, picks and discards change it, and every answer carries it whole. After the
// client's discard each bot takes its turn (a pick from the closed deck, a discard), then the turn
// comes back. Players may drop (20 points before their first pick, 40 after); dropped players are
// skipped until the next deal. A closed deck that runs out is made anew from the open deck under
// its top card (RESUFFAL_CARD). In pool rummy the deal scores add up and a player at the pool
// (101 or 201) or above is eliminated; the last one left wins the pool, and the final board (no
// countdown) is followed by a new pool at the same table. Deals rummy ends after its deals.

const output = require('../../common/output');
const records = require('./records');
const { createRng } = require('../../common/random');
const { Hand, parse } = require('./hand');
const { seconds } = require('../../common/settings');

const SUITS = ['S', 'H', 'D', 'C'];
const BOTS = ['Kabir', 'Meera', 'Arjun', 'Diya', 'Rohan'];
const TURN_MS = 30000; // the turn and the finish as the messages tell them (30 s)
const SPLIT_MS = 10000; // the split popups' count (10 s)
const WAITING_TEXTS = {
  WAIT_FOR_PLAYER: 'Waiting for other players to join',
  WAITING_FOR_PLAYERS: 'More players may join in 0 sec',
  ROUND_TIMER_STARTED: 'Round starts in 0 sec',
  LOCK_IN_PERIOD: 'Round starts in 0 sec',
};
const LOCKED_TEXT = 'The table is locked';
const WATCHING_TEXT = 'You are watching this deal';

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
    this.paused = null; // the state the road stands still in (`pauseAt`), and its held steps
    this.pausedSteps = [];
    this.pausedAt = 0;
    this.countdowns = {}; // the counts the players are shown, by name: their time left in a snapshot
    this.state = 'WAIT_FOR_PLAYER';
    this.timersLive = [];
    this.closed = false;
    const count = Math.max(1, Math.min(settings.players, 6));
    const own = Math.max(0, Math.min(settings.ownPosition, count - 1));
    this.players = [];
    for (let i = 0, bot = 0; i < count; i += 1) {
      if (i === own) {
        // With `watch` the client's seat sits the deals out and watches them.
        this.players.push({
          userId: user.userId, userName: user.userName, profilePic: user.profilePic, seatIndex: i, own: true, score: 0,
          watching: Boolean(settings.watch), status: settings.watch ? 'WATCHING' : undefined,
        });
      } else {
        const name = BOTS[bot % BOTS.length];
        bot += 1;
        this.players.push({ userId: `bot-${name.toLowerCase()}`, userName: name, profilePic: '', seatIndex: i, own: false, score: 0 });
      }
    }
    this.owner = this.players[own];
    const start = String(settings.startScores || '').split('/').map(Number);
    this.players.forEach((p, i) => { p.score = Number.isFinite(start[i]) ? start[i] : 0; });
    this.hand = new Hand([]);
    this.open = [];
    this.closedDeck = [];
    this.trump = '';
    this.held = [];
    this.turn = -1;
    this.history = []; // the deal scores of every deal at the table, a list per deal in seat order
  }

  ownSeatIndex() { return this.owner.seatIndex; }
  playersCount() { return this.players.length; }
  winPrice() { return this.entryFee * this.players.length; }
  live() { return !this.closed; }

  get state() { return this.state_; }

  // Entering the `pauseAt` state (once per table) stops the road there: the steps that fall due
  // are held until `resume`.
  set state(value) {
    this.state_ = value;
    // "STATE" or "STATE#n": the n-th time the table enters it.
    const [name, nth] = String(this.settings.pauseAt || '').split('#');
    if (!name || value !== name) return;
    this.entries = (this.entries || 0) + 1;
    if (this.entries === (Number(nth) || 1) && !this.pauseUsed) {
      this.pauseUsed = true;
      this.paused = value;
      this.pausedAt = Date.now();
      output.line({ event: 'table', tableId: this.id, step: 'paused', state: value });
    }
  }

  // A count the players are shown starts (`ms` long); a snapshot tells its time left. While the
  // road stands still the counts stand still too (one started meanwhile keeps its whole length).
  countdown(name, ms) {
    this.countdowns[name] = { due: Date.now() + ms, length: ms };
  }

  leftMs(name) {
    const c = this.countdowns[name];
    if (!c) return 0;
    const now = this.paused ? this.pausedAt : Date.now();
    return Math.min(c.length, Math.max(0, c.due - now));
  }

  left(name) { return seconds(this.leftMs(name)); }

  resume() {
    if (!this.paused) return 0;
    for (const name of Object.keys(this.countdowns)) {
      const ms = this.leftMs(name);
      this.countdowns[name] = { due: Date.now() + ms, length: ms };
    }
    this.paused = null;
    const steps = this.pausedSteps.splice(0);
    for (const { step, fn } of steps) {
      if (this.closed) break;
      output.line({ event: 'table', tableId: this.id, step });
      fn();
    }
    return steps.length;
  }

  after(step, ms, fn) {
    const timer = setTimeout(() => {
      this.timersLive = this.timersLive.filter((t) => t !== timer);
      if (this.closed) return;
      if (this.paused) {
        this.pausedSteps.push({ step, fn });
        return;
      }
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
      this.waitForPlayers();
    });
  }

  release() {
    if (this.state !== 'WAIT_FOR_PLAYER') return false;
    this.waitForPlayers();
    return true;
  }

  // With `waitPlayers` the table first waits that long for more players (WAITING_FOR_PLAYERS).
  waitForPlayers() {
    const ms = this.timers.waitPlayers;
    if (!(ms > 0)) {
      this.roundTimer();
      return;
    }
    this.countdown('state', ms);
    this.state = 'WAITING_FOR_PLAYERS';
    this.send('WAITING_FOR_PLAYER', { tableId: this.id, currentRound: this.round, timer: seconds(ms), msg: WAITING_TEXTS.WAITING_FOR_PLAYERS });
    this.after('round timer', ms, () => this.roundTimer());
  }

  roundTimer() {
    this.countdown('state', this.timers.roundTimer);
    this.state = 'ROUND_TIMER_STARTED';
    this.send('ROUND_TIMER_STARTED', { tableId: this.id, timer: 5, msg: 'Round starts in 0 sec' });
    this.after('lock', this.timers.roundTimer, () => {
      this.countdown('state', this.timers.lockIn);
      this.state = 'LOCK_IN_PERIOD';
      this.send('LOCK_IN_PERIOD', { msg: LOCKED_TEXT });
      this.after('boot', this.timers.lockIn, () => this.collectBoot());
    });
  }

  collectBoot() {
    this.countdown('state', this.timers.bootGap);
    this.state = 'COLLECTING_BOOT_VALUE';
    this.send('COLLECT_BOOT_VALUE', { winPrice: this.winPrice(), balance: Math.round(5000 - this.entryFee), listOfSeatsIndex: this.players.map((p) => p.seatIndex) });
    this.after('toss', this.timers.bootGap, () => this.toss());
  }

  toss() {
    this.countdown('state', this.timers.tossGap + this.timers.dealerGap);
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
    this.countdown('state', this.timers.dealGap);
    this.state = 'PROVIDED_CARDS';
    this.declaring = null;
    this.finishCard = '';
    this.splitOffer = null;
    this.splitShown = null;
    for (const p of this.players) {
      p.dropped = false;
      p.declaredAs = '';
      p.picked = false;
      p.turns = 0;
    }
    let cards = deck(this.rng);
    this.trump = cards.find((id) => !id.startsWith('J_'));
    cards = cards.filter((id) => id !== this.trump);
    // The cut card's rank makes the deal's wild jokers.
    const wildRank = parse(this.trump).rank;
    cards = cards.map((id) => {
      const c = parse(id);
      return !c.printed && c.rank === wildRank ? `${c.suit}_${c.rank}_J_${c.deck}` : id;
    });
    // A watching client is dealt no hand.
    this.hand = new Hand(this.owner.watching ? [] : cards.splice(0, 13));
    this.open = [cards.shift()];
    this.closedDeck = cards;
    const { cards: groups } = this.hand.describe();
    if (!this.owner.watching) this.send('PROVIDED_CARDS', { trumpCard: [this.trump], openDeckCard: this.open, totalPoint: 80, cards: groups });
    this.after('turn', this.timers.dealGap, () => this.startTurn(this.inDeal()[0]));
  }

  groups() { return this.hand.describe().cards; }
  points() { return this.hand.describe().totalPoints; }

  startTurn(player) {
    this.countdown('state', TURN_MS);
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
    // The client's turn waits while it is away (it rejoins into it).
    if (!this.link.connected) {
      this.after('own turn over', this.timers.ownTurn, () => this.autoTurn(turnNo));
      return;
    }
    const own = { ...this.handAnswer(), seatIndex: this.owner.seatIndex };
    if (this.hand.count() === 13) {
      const card = this.drawClosed();
      if (!card) return;
      this.owner.picked = true;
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
    const bots = this.players.filter((p) => !p.own);
    if (this.settings.botDeclare > 0 && bot.turns >= this.settings.botDeclare && bot === bots.find((p) => !p.dropped)) {
      if (this.settings.othersDeclare) this.botFinishes(bot);
      else this.botWins(bot);
      return;
    }
    // The last bot drops at its first turn when `botDrop` asks for it.
    if (this.settings.botDrop && bot === bots[bots.length - 1] && bot.turns === 1 && bots.length > 0) {
      this.dropPlayer(bot, []);
      return;
    }
    const card = this.drawClosed();
    if (!card) return;
    bot.picked = true;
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

  // The players still in this deal.
  inDeal() { return this.players.filter((p) => !p.dropped && !p.eliminated && !p.watching); }

  nextTurn(player) {
    const at = this.players.indexOf(player);
    for (let k = 1; k <= this.players.length; k += 1) {
      const next = this.players[(at + k) % this.players.length];
      if (next.dropped || next.eliminated || next.watching) continue;
      this.after('turn', this.timers.turnGap, () => this.startTurn(next));
      return;
    }
  }

  // The closed deck's top; an empty closed deck is made anew from the open deck under its top.
  drawClosed() {
    if (this.closedDeck.length === 0 && this.open.length > 1) {
      const top = this.open.pop();
      this.closedDeck = this.open;
      this.open = [top];
      this.send('RESUFFAL_CARD', { closedDeck: [], opendDeck: this.open.slice(-2) });
    }
    return this.closedDeck.shift();
  }

  // A drop: the player leaves the deal with 20 points (before a pick) or 40; when one player is
  // left in the deal, that player wins it.
  dropPlayer(player, cards) {
    player.dropped = true;
    player.dropScore = player.picked ? 40 : 20;
    this.send('DROP_ROUND', {
      userId: player.userId, tableId: this.id, seatIndex: player.seatIndex, totalPoints: player.dropScore, cards, isDrop: true,
    });
    const left = this.inDeal();
    if (left.length === 1) {
      this.state = 'ROUND_OVER';
      this.after('score board', this.timers.scoreGap, () => this.scoreBoard(left[0], null));
      return;
    }
    if (this.turn === player.seatIndex) this.nextTurn(player);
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
        const card = this.drawClosed();
        if (!card) return 'the closed deck is empty';
        this.owner.picked = true;
        this.hand.add(card);
        this.answerLater(name, () => ({ ...own(), pickUpCard: card }));
        return null;
      }
      case 'PICK_CARD_FROM_OPEN_DECK': {
        if (!this.ownTurn() || this.hand.count() !== 13) return 'not the client\'s pick';
        const card = this.open.pop();
        if (!card) return 'the open deck is empty';
        this.owner.picked = true;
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
        this.finishCard = card;
        this.countdown('state', TURN_MS);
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
        if (this.declaring && this.declaring.includes(this.owner)) {
          this.ownLateDeclare();
          return null;
        }
        if (this.state !== 'FINISH_TIMER_START') return 'no finish to declare';
        this.declare();
        return null;
      case 'DROP_ROUND':
        if (this.owner.dropped || !['TURN_STARTED'].includes(this.state)) return 'no deal to drop';
        if (this.hand.count() !== 13) {
          this.send('DROP_ROUND', { ...own(), totalPoints: 0, isDrop: false });
          return null;
        }
        this.dropPlayer(this.owner, this.groups());
        return null;
      case 'SCORE_CARD': {
        // A line per deal played (padded to `scoreCardRows` with empty deals), a column per player.
        const roundScore = this.history.map((scores, i) => [`${i + 1}`, ...scores.map(String)]);
        while (roundScore.length < this.settings.scoreCardRows) roundScore.push([`${roundScore.length + 1}`, ...this.players.map(() => '-')]);
        const totals = this.players.map((p, i) => String(this.history.reduce((sum, scores) => sum + (scores[i] || 0), 0)));
        this.send('SCORE_CARD', {
          title: ['Round', ...this.players.map((p) => p.userName)], roundScore, totalScore: ['Total', ...totals],
          rows: roundScore.length,
        });
        return null;
      }
      case 'MANUAL_SPLIT_AMOUNT':
      case 'SPLIT_AMOUNT': {
        if (!this.splitOffer) return 'no split offered';
        if (name === 'SPLIT_AMOUNT') this.owner.splitStatus = data.isSplitAmount ? 'Yes' : 'No';
        const prize = this.winPrice();
        const details = this.splitOffer.map((p) => ({
          userId: p.userId, amount: Math.round((prize / this.splitOffer.length) * 100) / 100,
          splitStatus: p.own ? (p.splitStatus || 'Waiting') : (name === 'SPLIT_AMOUNT' ? 'Yes' : 'Waiting'),
          remainDrops: Math.max(0, Math.floor((this.poolType - 1 - p.score) / 20)), socketId: '', userName: p.userName, gameScore: p.score,
        }));
        const message = name === 'SPLIT_AMOUNT' ? 'The split answers' : 'Split the prize?';
        // What a snapshot shows of it: the popup, its text and entries, and its count.
        this.splitShown = { result: name === 'SPLIT_AMOUNT', message, title: 'Split', details };
        this.countdown('split', SPLIT_MS);
        this.send(name, { tableId: this.id, message, title: 'Split', timer: seconds(SPLIT_MS), playersSplitAmountDetails: details });
        return null;
      }
      // The settings menu's table information: the variant, the decks, the jokers and the drops.
      case 'SETTING_MENU_GAME_TABLE_INFO': {
        const gameType = { POINT_RUMMY: 'POINTS', POOL_RUMMY: 'POOL', DEALS_RUMMY: 'DEALS' }[this.rummyType] || this.rummyType;
        const variant = this.poolType ? `${this.poolType}` : (this.dealType ? `${this.dealType} Deal` : 'Points');
        this.send(name, {
          tableId: this.id, gameType, variant, numberOfDeck: 2, printedJoker: '1', printedValue: 0,
          drop: { FRIST_DROP: '20', MIDDLE_DROP: '40', LAST_DROP: '80' },
        }, { eventName: name });
        return null;
      }
      // The last deal's board rows (the client asks for it and handles no answer).
      case 'LAST_DEAL':
        this.send(name, { tableId: this.id, scoreBoradTable: this.lastBoard ? this.lastBoard.scoreBoradTable : [] });
        return null;
      case 'SHOW_OPENDECK_CARDS':
        this.send('SHOW_OPENDECK_CARDS', { userId: this.owner.userId, tableId: this.id, currentRound: this.round, opendDeck: this.open.slice() }, {});
        return null;
      default:
        return 'not a hand request';
    }
  }

  // The client's declaration: checked, told to the table, then the score board.
  declare() {
    const valid = this.hand.valid();
    const { totalPoints } = this.hand.describe();
    const others = this.inDeal().filter((p) => !p.own);
    this.owner.declaredAs = valid ? 'DECLARED' : 'WRONG_DECLARED';
    this.countdown('state', this.timers.scoreGap);
    this.state = 'ROUND_OVER';
    this.send('DECLARE', {
      isValidDeclared: valid, declareUserId: this.owner.userId, declareSeatIndex: this.owner.seatIndex, timer: 30,
      tableId: this.id, massage: valid ? 'VALID' : 'INVALID',
      startDeclarTimerUser: valid ? others.map((b) => ({ userId: b.userId, seatIndex: b.seatIndex })) : [], totalPoints,
    });
    // An invalid declaration loses 80 and the first other player still in wins the deal.
    this.after('score board', this.timers.scoreGap, () => this.scoreBoard(valid ? this.owner : others[0] || this.owner,
      valid ? null : this.owner));
  }

  botWins(bot) {
    this.countdown('state', this.timers.scoreGap);
    this.state = 'ROUND_OVER';
    this.send('DECLARE', {
      isValidDeclared: true, declareUserId: bot.userId, declareSeatIndex: bot.seatIndex, timer: 30, tableId: this.id,
      massage: 'VALID', startDeclarTimerUser: [], totalPoints: 0,
    });
    this.after('score board', this.timers.scoreGap, () => this.scoreBoard(bot, null));
  }

  // With `othersDeclare`: the bot puts a card on the finish slot, declares validly a bot's move
  // later, and the other players still in the deal get `declareTime` to declare their hands (the
  // bots a bot's move later); the board follows when all have declared or the time is up.
  botFinishes(bot) {
    const card = this.drawClosed();
    if (!card) return;
    this.finishCard = card;
    this.countdown('state', TURN_MS);
    this.state = 'FINISH_TIMER_START';
    this.send('FINISH_TIMER_STARTED', {
      turnTimer: seconds(TURN_MS), tableId: this.id, userId: bot.userId, seatIndex: bot.seatIndex, firstTurn: false,
      totalScorePoint: 0, cards: [], finishCard: [card],
    });
    this.after('bot declare', this.timers.botMove, () => {
      const others = this.inDeal().filter((p) => p !== bot);
      this.declaring = others.slice();
      this.declareWinner = bot;
      this.countdown('state', this.timers.declareTime);
      this.state = 'ROUND_OVER';
      this.send('DECLARE', {
        isValidDeclared: true, declareUserId: bot.userId, declareSeatIndex: bot.seatIndex, timer: seconds(this.timers.declareTime),
        tableId: this.id, massage: 'VALID', startDeclarTimerUser: others.map((p) => ({ userId: p.userId, seatIndex: p.seatIndex })),
        totalPoints: 0,
      });
      for (const p of others.filter((o) => !o.own)) this.after('bot hand declared', this.timers.botMove, () => this.handDeclared(p));
      this.after('declare time over', this.timers.declareTime, () => this.endDeclares());
    });
  }

  // The client declares its hand in the declare time: told to the table, its hand counted.
  ownLateDeclare() {
    this.owner.declaredAs = 'DECLARED';
    this.send('DECLARE', {
      isValidDeclared: true, declareUserId: this.owner.userId, declareSeatIndex: this.owner.seatIndex, timer: this.left('state'),
      tableId: this.id, massage: 'LOSS', startDeclarTimerUser: [], totalPoints: this.points(),
    });
    this.handDeclared(this.owner);
  }

  handDeclared(player) {
    if (!this.declaring) return;
    this.declaring = this.declaring.filter((p) => p !== player);
    if (this.declaring.length === 0) this.endDeclares();
  }

  endDeclares() {
    if (!this.declaring) return;
    this.declaring = null;
    const winner = this.declareWinner;
    this.after('score board', this.timers.scoreGap, () => this.scoreBoard(winner, null));
  }

  // The deal's score of a player who did not win it.
  dealScore(p, wrong) {
    if (p.dropped) return p.dropScore;
    if (p === wrong) return 80;
    return p.own ? Math.min(80, this.points()) : 40;
  }

  // SCORE_BORAD for a deal won by `winner` (`wrong`: who declared wrongly), then the next deal, or
  // after the final board a new game at the table.
  scoreBoard(winner, wrong) {
    this.countdown('state', this.timers.newGame);
    this.state = 'DISPLAY_SCOREBOARD';
    const pool = this.rummyType === 'POOL_RUMMY';
    const deals = this.rummyType === 'DEALS_RUMMY';
    const ownCards = this.groups();
    const rows = [];
    for (const p of this.players) {
      if (p.eliminated) {
        rows.push({ p, status: 'ELIMINATED', score: 0 });
        continue;
      }
      if (p.watching) continue;
      const score = p === winner ? 0 : this.dealScore(p, wrong);
      p.score += score;
      let status = p === winner ? 'WIN' : (p.dropped ? 'DROP_TABLE_ROUND' : (p === wrong ? 'WRONG_DECLARED' : 'LOST'));
      if (pool && p.score >= this.poolType) {
        p.eliminated = true;
        status = 'ELIMINATED';
      }
      rows.push({ p, status, score });
    }
    this.history.push(this.players.map((p) => (rows.find((r) => r.p === p) || { score: 0 }).score));
    const standing = this.players.filter((p) => !p.eliminated);
    const final = (pool && standing.length <= 1) || (deals && this.round >= this.dealType);
    const champion = deals ? standing.reduce((a, b) => (b.score < a.score ? b : a), standing[0]) : standing[0];
    const newGame = Math.max(1, Math.round(this.timers.newGame / 1000));
    this.lastBoard = {
      tableId: this.id, timer: final ? -1 : newGame, trumpCard: [this.trump],
      scoreBoradTable: rows.map(({ p, status, score }) => ({
        userName: p.userName, userId: p.userId, seatIndex: p.seatIndex, profilePicture: p.profilePic || '', DealScore: score,
        gameScore: pool || deals ? `${p.score}` : `₹${score * this.entryFee}`, Status: status, poolType: this.poolType,
        cards: p.own && !p.dropped ? ownCards : [], message: '', socketId: '', tableId: this.id, isDeclared: p.own && !p.dropped,
      })),
      isSplitAmount: false,
      message: final ? `${champion ? champion.userName : 'Nobody'} won the game` : 'Next deal in 0 sec',
      isLastDeal: false, isLeaveBtn: true,
    };
    this.send('SCORE_BORAD', this.lastBoard);
    output.line({ event: 'table', tableId: this.id, step: 'scores', final, scores: this.players.map((p) => [p.seatIndex, p.score, Boolean(p.eliminated)]) });
    if (this.settings.leaveAfterGame) {
      this.after('leave', this.timers.scoreGap, () => this.ownLeave());
      return;
    }
    // With `split` and two players left in a pool, the board offers the split and waits for it.
    if (this.settings.split && pool && !final && standing.length === 2) {
      this.splitOffer = standing;
      this.send('SCOREBOARD_TIMER_AND_SPLIT', {
        timer: newGame, message: 'Next deal in 0 sec', isSplit: true,
        splitUsers: standing.map((p) => ({ userId: p.userId, seatIndex: p.seatIndex })), isLeaveBtn: false,
      });
    }
    this.after('next deal', this.timers.newGame, () => {
      this.splitOffer = null;
      this.splitShown = null;
      if (final) {
        this.round = 0;
        for (const p of this.players) {
          p.score = 0;
          p.eliminated = false;
        }
      }
      this.round += 1;
      this.turn = -1;
      this.send('NEW_GAME_START', { tableId: this.id, currentRound: this.round });
      // The seats again, each with its status and game score for the new deal.
      this.link.send(records.joinTable(this, this.owner));
      this.roundTimer();
    });
  }

  // The snapshot of REJOIN_TABLE for the client `user`: the state with the time left of its count,
  // the seats, the decks, the own hand in its groups, and what the table shows the client: the
  // waiting texts, the lock-in toast, a watcher's note, the finish, the declare time, the board
  // and the split popup.
  snapshot(user) {
    const status = (p) => (p.watching ? 'WATCHING' : (p.eliminated ? 'ELIMINATED' : (p.dropped ? 'DROP_TABLE_ROUND' : (p.declaredAs || 'PLAYING'))));
    const seatOf = (p) => ({ ...records.seat(p), userStatus: status(p) });
    const current = this.players.find((p) => p.seatIndex === this.turn);
    const dealt = this.state === 'PROVIDED_CARDS' || this.state === 'TURN_STARTED' ||
      this.state === 'FINISH_TIMER_START' || this.state === 'ROUND_OVER';
    const finishing = this.state === 'FINISH_TIMER_START';
    const declaring = Boolean(this.declaring && this.state === 'ROUND_OVER');
    const board = this.state === 'DISPLAY_SCOREBOARD' && this.lastBoard;
    const split = board ? this.splitShown : null;
    const splitFor = Boolean(board && this.splitOffer && this.splitOffer.includes(this.owner));
    const finisher = finishing && current ? current : this.owner;
    let popupData = { msg: '', title: '' };
    if (this.state === 'LOCK_IN_PERIOD') popupData = { msg: LOCKED_TEXT, title: '' };
    if (this.owner.watching) popupData = { msg: WATCHING_TEXT, title: '' };
    if (split) popupData = { msg: split.message, title: split.title };
    return {
      tableId: this.id, tableState: this.state, message: WAITING_TEXTS[this.state] || '', isSecondaryTurn: false,
      isSeconderyTurnsRemain: true, isDeclareTimerStart: declaring, isScoreBoard: Boolean(board), isSplit: Boolean(split),
      isResultSplit: Boolean(split && split.result), isShowPopup: Boolean(this.owner.watching),
      timer: split ? this.left('split') : this.left('state'), bootAmount: this.entryFee, currentRound: this.round,
      winPrice: this.winPrice(), totalPoints: dealt ? this.points() : 0, currentTurnSeatIndex: current ? current.seatIndex : -1,
      currentTurnUserId: current ? current.userId : '', dealerIndex: this.dealer, balance: user.chips, chips: user.chips,
      userTotalTurnTimer: seconds(TURN_MS), cardCounts: this.hand.count(), DLR: this.dealer, popupData,
      selfPlayerDetails: seatOf(this.owner), playersDetails: this.players.map(seatOf),
      finishTimerStartPlayerDetail: finishing ? { userId: finisher.userId, seatIndex: finisher.seatIndex } : { userId: '', seatIndex: -1 },
      otherPlayerDeclares: declaring ? this.declaring.map((p) => ({ userId: p.userId, seatIndex: p.seatIndex })) : [],
      scoreBord: board ? { ...board, timer: board.timer < 0 ? board.timer : this.left('state'), isSplitAmount: splitFor }
        : { tableId: this.id, timer: 0, message: '', trumpCard: [], isSplitAmount: false, scoreBoradTable: [], isLastDeal: false, isLeaveBtn: true },
      splitDetails: split ? split.details : [], trumpCard: dealt || board ? [this.trump] : [],
      finishDeck: (finishing || declaring) && this.finishCard ? [this.finishCard] : [],
      opendDeck: dealt ? this.open.slice(-2) : [],
      cards: dealt ? this.groups() : [],
    };
  }

  // A seat's state for the command "state".
  summary() {
    return {
      id: this.id, state: this.state, rummyType: this.rummyType, players: this.players.length, hand: this.hand.count(),
      round: this.round, open: this.open.length, closed: this.closedDeck.length,
      scores: this.players.map((p) => ({ seatIndex: p.seatIndex, score: p.score, dropped: Boolean(p.dropped), eliminated: Boolean(p.eliminated) })),
    };
  }
}

module.exports = { Table, deck };
