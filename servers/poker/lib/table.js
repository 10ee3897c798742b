'use strict';
// One Poker table: the seats, the players (the client and bots), and the road of a hand from the
// late joiners to the first turn: JOIN_TABLE per late joiner, ROUND_TIMER_STARTED, LOCK_IN_PERIOD,
// ACTIVE_PLAYER_LIST, CHOOSE_DEALER, COLLECT_BOOT_VALUE, SHOW_MY_CARDS (2, 4 or 5 cards by mode),
// then USER_TURN_STARTED for the first seat to act.

const output = require('../../common/output');
const { createRng } = require('../../common/random');
const records = require('./records');
const { seconds } = require('./settings');
const { Hand } = require('./hand');

const BOT_NAMES = ['Meera', 'Kabir', 'Zoya', 'Arjun', 'Isha'];

class Table {
  constructor({ id, owner, mode, limitType, variant, timers, settings, link, seed }) {
    this.id = id;
    this.mode = mode;
    this.limitType = limitType;
    this.variant = variant;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.rng = createRng(seed);
    this.bootValue = settings.bootValue;
    this.ownSeat = Math.min(5, Math.max(0, settings.ownSeat));
    this.pending = new Set();
    this.phase = 'waiting';
    this.closed = false;
    this.owner = owner;
    this.paused = null; // the point the road stands still at (`pauseAt`), and the steps held there
    this.heldSteps = [];
    const count = Math.min(6, Math.max(2, settings.players));
    this.players = [];
    let bot = 0;
    for (let k = 0; this.players.length < count; k += 1) {
      const seatIndex = (this.ownSeat + k) % 6;
      const isOwner = seatIndex === this.ownSeat;
      this.players.push({
        seatIndex,
        userId: isOwner ? owner.userId : `bot-${bot + 1}`,
        username: isOwner ? owner.userName : BOT_NAMES[bot % BOT_NAMES.length],
        profilePicture: isOwner ? owner.profilePicture : '',
        userStatus: 'playing',
        balance: Number(String(settings.balances || '').split('/')[k]) || settings.balance,
        isBot: !isOwner,
        // The client and the first other player sit at once; the rest join later.
        seated: isOwner || k === 1,
        cards: null,
      });
      if (!isOwner) bot += 1;
    }
    this.dealer = 0;
  }

  live() {
    return !this.closed;
  }

  // `step` after `ms`; the answer is the step's handle for `cancel`.
  after(ms, step) {
    const entry = { step, dueAt: Date.now() + ms, timer: null };
    if (this.paused) {
      entry.left = ms;
      this.heldSteps.push(entry);
      return entry;
    }
    this.schedule(entry, ms);
    return entry;
  }

  schedule(entry, ms) {
    entry.dueAt = Date.now() + ms;
    entry.timer = setTimeout(() => {
      this.pending.delete(entry);
      if (!this.closed) entry.step();
    }, ms);
    this.pending.add(entry);
  }

  cancel(entry) {
    if (!entry) return;
    clearTimeout(entry.timer);
    this.pending.delete(entry);
    this.heldSteps = this.heldSteps.filter((e) => e !== entry);
  }

  // The table's clock: it stands still while the table is paused.
  now() {
    return this.paused ? this.pausedAt : Date.now();
  }

  // Reaching the `pauseAt` point ("waiting", "lockIn", "dealt", "botTurn" or "collected", "NAME#n" for its n-th time; once
  // per table) stops the table's clock there: every step waiting keeps the time it had left, and
  // `resume` starts them again. Requests and table talk are still answered.
  reach(point) {
    const [name, nth] = String(this.settings.pauseAt || '').split('#');
    if (!name || name !== point || this.pauseUsed) return;
    this.reached = (this.reached || 0) + 1;
    if (this.reached !== (Number(nth) || 1)) return;
    this.pauseUsed = true;
    const now = Date.now();
    for (const entry of this.pending) {
      clearTimeout(entry.timer);
      entry.left = Math.max(0, entry.dueAt - now);
      this.heldSteps.push(entry);
    }
    this.pending.clear();
    this.paused = point;
    this.pausedAt = now;
    output.line({ event: 'table', tableId: this.id, phase: 'paused', at: point });
  }

  // The clock runs again: the held steps with the time they had left, the deadlines moved on by the pause.
  resume() {
    if (!this.paused) return -1;
    const stood = Date.now() - this.pausedAt;
    this.paused = null;
    if (this.phaseEndsAt) this.phaseEndsAt += stood;
    if (this.hand && this.hand.turnEndsAt) this.hand.turnEndsAt += stood;
    const steps = this.heldSteps.splice(0);
    output.line({ event: 'table', tableId: this.id, phase: 'resumed', steps: steps.length });
    for (const entry of steps) this.schedule(entry, entry.left);
    return steps.length;
  }

  // A bot's thinking time.
  pace(ms) {
    return ms;
  }

  close(why) {
    this.closed = true;
    for (const entry of this.pending) clearTimeout(entry.timer);
    this.pending.clear();
    this.heldSteps = [];
    output.line({ event: 'table', tableId: this.id, phase: 'closed', why });
  }

  send(name, record) {
    this.link.send(records.message(name, record));
  }

  player(seatIndex) {
    return this.players.find((p) => p.seatIndex === seatIndex) || null;
  }

  seated() {
    return this.players.filter((p) => p.seated);
  }

  summary() {
    return { tableId: this.id, phase: this.phase, mode: this.mode, limitType: this.limitType, variant: this.variant,
      ownSeat: this.ownSeat, players: this.players.map((p) => ({ seatIndex: p.seatIndex, userId: p.userId, seated: p.seated, balance: p.balance })) };
  }

  // The late joiners one by one, then the round timer.
  start() {
    output.line({ event: 'table', tableId: this.id, phase: 'start', mode: this.mode, limitType: this.limitType, variant: this.variant });
    const late = this.players.filter((p) => !p.seated);
    late.forEach((player, k) => this.after(this.timers.joinGap * (k + 1), () => {
      player.seated = true;
      this.send('JOIN_TABLE', { totalPlayers: this.seated().length, playarDetail: records.playarDetail(player) });
    }));
    this.after(this.timers.joinGap * (late.length + 1), () => this.roundTimer());
    this.reach('waiting');
  }

  roundTimer() {
    this.phase = 'roundTimer';
    this.phaseEndsAt = Date.now() + this.timers.roundTimer;
    this.send('ROUND_TIMER_STARTED', { timer: String(seconds(this.timers.roundTimer)), currentRound: 1 });
    if (this.settings.holdRound) {
      output.line({ event: 'table', tableId: this.id, phase: 'held' });
      return;
    }
    this.after(this.timers.roundTimer, () => this.lockIn());
  }

  // The command "start": the held round timer runs out now.
  releaseStart() {
    if (this.phase !== 'roundTimer') return false;
    this.lockIn();
    return true;
  }

  lockIn() {
    this.phase = 'lockIn';
    this.phaseEndsAt = Date.now() + this.timers.lockIn;
    this.send('LOCK_IN_PERIOD', { msg: 'The hand starts' });
    this.reach('lockIn');
    this.after(this.timers.lockIn, () => this.activePlayers());
  }

  activePlayers() {
    this.phase = 'dealing';
    const playing = this.seated();
    this.send('ACTIVE_PLAYER_LIST', { playersPlayingData: playing.map((p) => records.playerRejoin(p, this)) });
    this.after(this.timers.dealerGap, () => this.chooseDealer());
  }

  order() {
    return this.seated().map((p) => p.seatIndex).sort((a, b) => a - b);
  }

  // The seat after `seatIndex` among the seated ones.
  nextSeat(seatIndex) {
    const seats = this.order();
    return seats.find((s) => s > seatIndex) ?? seats[0];
  }

  chooseDealer() {
    const seats = this.order();
    this.dealerSeat = seats[this.dealer % seats.length];
    this.smallBlindSeat = seats.length === 2 ? this.dealerSeat : this.nextSeat(this.dealerSeat);
    this.bigBlindSeat = this.nextSeat(this.smallBlindSeat);
    this.send('CHOOSE_DEALER', { dealerPlayer: this.dealerSeat, bigBlindPlayer: this.bigBlindSeat, smallBlindPlayer: this.smallBlindSeat });
    this.after(this.timers.dealerGap, () => this.collectBlinds());
  }

  collectBlinds() {
    const small = this.player(this.smallBlindSeat);
    const big = this.player(this.bigBlindSeat);
    const smallCoin = this.bootValue / 2;
    small.balance -= smallCoin;
    big.balance -= this.bootValue;
    for (const p of this.seated()) { p.bet = 0; p.contributed = 0; p.folded = false; p.allIn = false; p.acted = false; p.lastAction = ''; }
    small.lastAction = 'SmallBlind';
    big.lastAction = 'BigBlind';
    small.bet = smallCoin;
    big.bet = this.bootValue;
    small.contributed = smallCoin;
    big.contributed = this.bootValue;
    this.pot = smallCoin + this.bootValue;
    this.send('COLLECT_BOOT_VALUE', {
      totalAmount: this.pot,
      userInfo: [
        { userId: small.userId, coin: smallCoin, role: 'SmallBlind', remainingBalance: small.balance },
        { userId: big.userId, coin: this.bootValue, role: 'BigBlind', remainingBalance: big.balance },
      ],
    });
    this.after(this.timers.blindsGap, () => this.deal());
  }

  deal() {
    const deck = [...records.CARDS];
    for (let i = deck.length - 1; i > 0; i -= 1) {
      const j = Math.floor(this.rng() * (i + 1));
      [deck[i], deck[j]] = [deck[j], deck[i]];
    }
    const count = records.HOLE_CARDS[this.mode] || 2;
    for (const player of this.seated()) player.cards = deck.splice(0, count);
    this.deck = deck;
    const own = this.player(this.ownSeat);
    this.hand = new Hand(this);
    if (own && own.cards) this.send('SHOW_MY_CARDS', { cards: own.cards, dealer: this.dealerSeat });
    this.reach('dealt');
    this.after(this.timers.dealGap, () => this.firstTurn());
  }

  firstTurn() {
    this.phase = 'turns';
    this.hand.start();
  }

  // One SEND_MESSAGE_TABLE to the table.
  talk(record) {
    output.line({ event: 'talk', seatIndex: record.seatIndex, emojiNumber: record.emojiNumber, isSticker: record.isSticker,
      stickerNumber: record.stickerNumber });
    this.send('SEND_MESSAGE_TABLE', record);
  }

  // A bot's table talk now and then (the setting `botTalk`, its chance in percent after each action): a
  // message, an emoji or a sticker at another seated player. Its own random source, so that the
  // hands play the same with or without it.
  botTalk(bot) {
    const chance = this.settings.botTalk / 100;
    if (!(chance > 0)) return;
    if (!this.talkRng) this.talkRng = createRng(this.settings.seed + 101);
    if (this.talkRng() >= chance) return;
    const kind = Math.floor(this.talkRng() * 3);
    const others = this.seated().filter((p) => p !== bot);
    const target = others[Math.floor(this.talkRng() * others.length)];
    const MESSAGES = ['Hello!', 'Good luck!', 'Well played!', 'Nice hand!', 'Hurry up!', 'Thank you!', 'Oops!', 'All in!',
      'Good game!', 'Bye!', 'Wow!'];
    const base = { seatIndex: bot.seatIndex, emojiNumber: 0, message: '', isSticker: false, receiverSeatIndex: 0,
      stickerNumber: 0, senderUserId: bot.userId, receiverUserID: '' };
    if (kind === 0) {
      const n = Math.floor(this.talkRng() * MESSAGES.length);
      this.talk({ ...base, emojiNumber: n, message: MESSAGES[n] });
    } else if (kind === 1 || !target) {
      this.talk({ ...base, emojiNumber: 11 + Math.floor(this.talkRng() * 8) });
    } else {
      this.talk({ ...base, isSticker: true, receiverSeatIndex: target.seatIndex, stickerNumber: Math.floor(this.talkRng() * 6),
        receiverUserID: target.userId });
    }
  }

  // The last hands, newest first, for PREVIOUS_GAME_HISTORY.
  remember(entry) {
    this.history = [entry, ...(this.history || [])].slice(0, 10);
  }

  // The hand is over: the next one starts with the active player list (or waits for the command
  // "next" while `holdHands` is set).
  handOver(waitMs) {
    this.phase = 'handOver';
    this.handsPlayed = (this.handsPlayed || 0) + 1;
    output.line({ event: 'table', tableId: this.id, phase: 'handOver', hands: this.handsPlayed });
    const leaveAfter = this.settings.leaveAfterHands;
    if (leaveAfter > 0 && this.handsPlayed >= leaveAfter) {
      this.after(waitMs, () => {
        this.send('LEAVE_TABLE', { seatIndex: this.ownSeat, playerLeave: true, isAppKill: true, msg: 'LEFT' });
        this.close('the client was sent away');
      });
      return;
    }
    if (this.settings.holdHands) return;
    this.after(waitMs, () => this.nextHand());
  }

  nextHand() {
    if (this.phase !== 'handOver') return false;
    this.winnerDelivered = false;
    this.dealer += 1;
    for (const p of this.seated()) {
      // A player without the big blind buys in again, so that the table keeps playing.
      if (p.balance < this.bootValue) {
        output.line({ event: 'rebuy', seatIndex: p.seatIndex, from: p.balance, to: this.settings.balance });
        p.balance = this.settings.balance;
      }
      p.cards = null;
    }
    this.activePlayers();
    return true;
  }

  // A player leaves: the others see LEAVE_TABLE with the seat emptied.
  leave(seatIndex, { isAppKill = false } = {}) {
    const player = this.player(seatIndex);
    if (!player) return false;
    player.seated = false;
    this.send('LEAVE_TABLE', { seatIndex, playerLeave: true, isAppKill, msg: 'LEFT' });
    if (this.hand && this.phase === 'turns') this.hand.left(player);
    return true;
  }
}

module.exports = { Table, BOT_NAMES };
