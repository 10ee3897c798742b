'use strict';
// One Blackjack table: the client's seat and automatic players, driven through each game from the
// joins to the result. Every player pays the boot, gets two cards and chooses the one the others
// see; then in each turn every player still in hits, stands or folds at once, and a turn in which
// nobody hit ends the game. The highest total of 21 or less wins the pot (split on a tie); when
// everybody went bust the lowest bust total wins it. Everything the client sees goes through
// `link.send`; every delay is a timer of the settings, armed on the table's clock.

const cards = require('./cards');
const records = require('./records');
const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { Pace } = require('../../common/seat_bots');
const { seconds } = require('./settings');

const SEATS = 6;
const BOT_NAMES = ['Aarav', 'Diya', 'Kabir', 'Meera', 'Rohan'];
const MAX_TURNS = 12;
const EMOJIS = 6;

class Player {
  constructor(fields) {
    Object.assign(this, {
      seat: 0, userId: '', playerName: '', profilePic: '', accessToken: '', lobbyId: '', isBot: true, seated: false,
      chips: 0, cards: [], shown: '', status: 'PLAYING', inGame: false, acted: false, out: false, left: false,
      connected: true,
    }, fields);
  }

  total() {
    return cards.total(this.cards);
  }

  shownValue() {
    return cards.valueOf(this.shown);
  }

  // The one of the first two cards that is not shown ('' before the choice).
  hidden() {
    if (!this.shown) return '';
    return this.cards[0] === this.shown ? this.cards[1] : this.cards[0];
  }

  // What the others may see: the shown card and every card of a hit.
  visibleTotal() {
    if (!this.shown) return 0;
    return cards.total([this.shown, ...this.cards.slice(2)]);
  }
}

class Table {
  // `owner` {userId, playerName, profilePic, accessToken, lobbyId}; `wallets` maps user ids to chips
  // and outlives the table.
  constructor({ id, size, ownSeat, owner, boot, seed, timers, settings, link, wallets, watching }) {
    this.id = id;
    this.size = size;
    this.boot = boot;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.wallets = wallets;
    this.shoe = new cards.Shoe(seed);
    this.pace = new Pace({ jitter: () => this.settings.jitter, seed: seed * 7919 + 31 });
    this.clock = new Clock((kind) => this.timers[kind]);
    this.muted = false;
    this.standIn = false; // the client's seat is played like a bot's, with "ownThink" timers
    this.ownChooses = true; // the stand-in chooses its shown card
    this.closed = false;
    this.phase = 'created';
    this.pot = 0;
    this.turnNumber = 0;
    this.turnOpen = false;
    this.anyHit = false;
    this.history = null;
    this.games = 0;
    this.watchingFirst = watching;
    this.phaseTimer = null;
    this.phaseStep = null;
    this.lockTimer = null;
    this.emojiTimer = null;
    const seats = Array.from({ length: SEATS }, (_, k) => (ownSeat + k) % SEATS).slice(0, size);
    this.players = [];
    seats.forEach((seat, k) => {
      const person = k === 0 ? { ...owner, isBot: false } : { userId: `bot-${k}`, playerName: BOT_NAMES[(k - 1) % BOT_NAMES.length], profilePic: '', isBot: true };
      if (!this.wallets.has(person.userId)) this.wallets.set(person.userId, settings.balance);
      this.players.push(new Player({ ...person, seat, chips: this.wallets.get(person.userId) }));
    });
    this.owner = this.players[0];
  }

  // ---- reading ----

  seated() {
    return this.players.filter((p) => p.seated).sort((a, b) => a.seat - b.seat);
  }

  playing() {
    return this.seated().filter((p) => p.inGame);
  }

  stillIn() {
    return this.playing().filter((p) => !p.out);
  }

  bots() {
    return this.seated().filter((p) => p.isBot && !p.left);
  }

  player(seat) {
    return this.players.find((p) => p.seat === seat) || null;
  }

  live() {
    return !this.closed;
  }

  phaseSecondsLeft() {
    return this.phaseTimer === null ? 0 : seconds(this.clock.remaining(this.phaseTimer));
  }

  // ---- plumbing ----

  send(message) {
    if (!this.muted) this.link.send(message);
  }

  note(fields) {
    if (!this.muted) output.line({ event: 'table', tableId: this.id, ...fields });
  }

  enter(phase, extra = {}) {
    this.phase = phase;
    this.note({ phase, game: this.games, ...extra });
  }

  after(kind, fn, options) {
    return this.clock.after(kind, () => {
      if (!this.closed) fn();
    }, options);
  }

  // The timer of the table's next step (the one the client sees counting, or the gap before it),
  // kept so that a test may release it at once.
  armPhase(kind, fn, options) {
    this.phaseStep = fn;
    this.phaseTimer = this.after(kind, () => {
      this.phaseStep = null;
      fn();
    }, options);
    return this.phaseTimer;
  }

  cancelPhase() {
    if (this.phaseTimer !== null) this.clock.cancel(this.phaseTimer);
    this.phaseTimer = null;
    this.phaseStep = null;
  }

  // Runs the pending step now (command "release"); false when none is pending.
  releasePhase() {
    const step = this.phaseStep;
    if (!step || this.closed) return false;
    this.cancelPhase();
    step();
    return true;
  }

  movesItself(player) {
    return player.isBot || (player === this.owner && this.standIn);
  }

  thinkKind(player, botKind) {
    return player.isBot ? botKind : 'ownThink';
  }

  close(reason) {
    if (this.closed) return;
    this.clock.cancelAll();
    this.closed = true;
    this.note({ phase: 'closed', reason });
  }

  // ---- joining ----

  start() {
    this.enter('waiting');
    this.owner.seated = true;
    if (this.watchingFirst) {
      for (const p of this.players) p.seated = true;
      this.startGame();
      this.send(records.joinTable(this));
      return;
    }
    this.send(records.joinTable(this));
    this.joinNext();
  }

  joinNext() {
    const next = this.players.find((p) => !p.seated && !p.left);
    if (!next) {
      this.after('startGap', () => this.startGame());
      return;
    }
    this.after('joinGap', () => {
      next.seated = true;
      this.send(records.joinTable(this));
      this.joinNext();
    });
  }

  // ---- a game ----

  startGame() {
    this.games += 1;
    this.pot = 0;
    this.turnNumber = 0;
    for (const p of this.players) {
      if (p.left) p.seated = false;
      p.cards = [];
      p.shown = '';
      p.acted = false;
      p.out = false;
      p.inGame = p.seated && !(p === this.owner && this.watchingFirst);
      p.status = p.inGame ? 'PLAYING' : 'WATCHING';
    }
    this.watchingFirst = false;
    this.enter('roundTimer');
    this.send(records.activePlayer(this, seconds(this.timers.roundTimer)));
    const roundTimer = this.clock.length('roundTimer');
    const lockIn = this.clock.length('lockIn');
    if (lockIn > 0 && lockIn < roundTimer) {
      this.lockTimer = this.after('lockIn', () => {
        this.enter('lock');
        this.send(records.tableLock(this));
      }, { ms: roundTimer - lockIn });
    }
    this.armPhase('roundTimer', () => this.collectBoot());
    this.armBotEmoji();
  }

  collectBoot() {
    this.enter('boot');
    for (const p of this.playing()) {
      p.chips -= this.boot;
      this.wallets.set(p.userId, p.chips);
      this.pot += this.boot;
    }
    this.send(records.collectBootValue(this));
    this.armPhase('bootGap', () => this.deal());
  }

  deal() {
    this.enter('deal');
    this.shoe.shuffle();
    const dealt = this.playing();
    for (let pass = 0; pass < 2; pass += 1) for (const p of dealt) p.cards.push(this.shoe.draw());
    this.send(records.cardDistribute(this));
    this.armPhase('dealCard', () => this.armPhase('dealEndGap', () => this.startChoosing()), { factor: 2 * dealt.length });
  }

  startChoosing() {
    this.enter('choose');
    this.send(records.globalRoundTimerStart(seconds(this.timers.cardSelection)));
    this.armPhase('cardSelection', () => this.reveal());
    let k = 0;
    for (const p of this.playing()) {
      if (!this.movesItself(p)) continue;
      if (p === this.owner && !this.ownChooses) continue;
      k += 1;
      const key = p.cards[(p.seat + this.games) % 2];
      this.after(this.thinkKind(p, 'botChoose'), () => this.choose(p, key), { factor: p.isBot ? this.pace.factor(k) : 1 });
    }
  }

  // Returns null or why the choice is refused.
  choose(player, key) {
    if (this.phase !== 'choose') return 'no card choice now';
    if (!player.inGame) return 'not in this game';
    if (player.shown) return 'the card is chosen already';
    if (!player.cards.slice(0, 2).includes(key)) return `${key} is not one of your two cards`;
    player.shown = key;
    if (player === this.owner) this.send(records.selectedCard(this, player));
    if (this.playing().every((p) => p.shown)) {
      this.cancelPhase();
      this.armPhase('revealGap', () => this.reveal());
    }
    return null;
  }

  reveal() {
    for (const p of this.playing()) if (!p.shown) p.shown = p.cards[1];
    this.enter('turn');
    this.send(records.showOneCard(this));
    this.armPhase('turnGap', () => this.startTurn());
  }

  startTurn() {
    this.turnNumber += 1;
    this.turnOpen = true;
    this.anyHit = false;
    for (const p of this.stillIn()) {
      p.acted = false;
      p.status = 'PLAYING';
    }
    this.enter('turn', { turn: this.turnNumber });
    this.send(records.userTurnTimer(this, seconds(this.timers.turn)));
    this.armPhase('turn', () => this.turnTimedOut());
    let k = 0;
    for (const p of this.stillIn()) {
      if (!this.movesItself(p)) continue;
      k += 1;
      const factor = p.isBot ? this.pace.factor(k) : 1;
      this.after(this.thinkKind(p, 'botThink'), () => this.act(p, p.total() < 17 ? 'HIT' : 'STAND'), { factor });
    }
  }

  // Returns null or why the action is refused.
  act(player, kind) {
    if (this.phase !== 'turn' || !this.turnOpen) return 'no turn now';
    if (!player.inGame || player.out) return 'you are out of this game';
    if (player.acted) return 'you acted in this turn already';
    player.acted = true;
    if (kind === 'HIT') {
      const card = this.shoe.draw();
      player.cards.push(card);
      player.status = 'HIT';
      this.anyHit = true;
      this.send(records.action('HIT', this, player));
      this.send(records.action('HIT_ACTION', this, player, { OneCard: card }));
      if (player.total() > 21) {
        player.status = 'BUST';
        player.out = true;
        this.send(records.action('BUST', this, player));
      }
    } else if (kind === 'FOLD') {
      player.status = 'FOLD';
      player.out = true;
      this.send(records.action('FOLD', this, player));
    } else {
      player.status = 'STAND';
      this.send(records.action(player.isBot || player !== this.owner || this.standIn ? 'STAND_ACTION' : 'STAND', this, player));
    }
    if (this.stillIn().every((p) => p.acted)) {
      this.cancelPhase();
      this.armPhase('actedGap', () => this.endTurn());
    }
    return null;
  }

  turnTimedOut() {
    for (const p of this.stillIn()) {
      if (p.acted) continue;
      p.acted = true;
      p.status = 'STAND';
      this.send(records.action('STAND_ACTION', this, p));
    }
    this.endTurn();
  }

  endTurn() {
    this.turnOpen = false;
    if (this.anyHit && this.stillIn().length >= 2 && this.turnNumber < MAX_TURNS) {
      this.armPhase('turnGap', () => this.startTurn());
    } else {
      this.armPhase('resultGap', () => this.result());
    }
  }

  result() {
    this.enter('result');
    const played = this.playing();
    const contenders = played.filter((p) => !p.out && !p.left);
    let winners = [];
    let bust = false;
    if (contenders.length > 0) {
      const best = Math.max(...contenders.map((p) => p.total()));
      winners = contenders.filter((p) => p.total() === best);
    } else {
      const busted = played.filter((p) => p.status === 'BUST');
      if (busted.length > 0) {
        const lowest = Math.min(...busted.map((p) => p.total()));
        winners = busted.filter((p) => p.total() === lowest);
        bust = true;
      }
    }
    const amount = winners.length > 0 ? Math.round((this.pot / winners.length) * 100) / 100 : 0;
    for (const p of winners) {
      p.chips += amount;
      this.wallets.set(p.userId, p.chips);
    }
    const result = {
      winner: winners.map((p) => records.winner(p, amount, bust)),
      looser: played.filter((p) => !winners.includes(p)).map((p) => records.looser(p, this.boot)),
    };
    this.history = { ...result, totalPot: this.pot };
    this.note({ phase: 'result', winners: winners.map((p) => p.seat), totals: played.map((p) => ({ seat: p.seat, total: p.total() })) });
    this.send(records.winning(result));
    if (this.owner.seated) this.after('walletGap', () => this.send(records.userWallet(this.owner)));
    if (this.settings.leaveAfterGame && this.owner.seated) {
      // The server sends the client's player away, as after its own leave that ends the app.
      this.armPhase('newGame', () => this.leave(this.owner, true));
      return;
    }
    this.armPhase('newGame', () => this.startGame());
  }

  // ---- emoji ----

  armBotEmoji() {
    if (!this.settings.botEmojis || this.emojiTimer !== null) return;
    this.emojiTimer = this.after('botEmoji', () => {
      this.emojiTimer = null;
      const bots = this.bots();
      if (bots.length > 0) {
        const bot = bots[Math.floor(this.pace.rng() * bots.length)];
        this.send(records.emojies(bot, Math.floor(this.pace.rng() * EMOJIS)));
      }
      this.armBotEmoji();
    }, { factor: 0.75 + 0.5 * this.pace.rng() });
  }

  emoji(player, emojieNo) {
    this.send(records.emojies(player, emojieNo));
  }

  // ---- leaving ----

  leave(player, isAppkill) {
    player.left = true;
    player.status = 'LEAVE';
    if (player.inGame && !player.out) player.out = true;
    this.send(records.leaveTable(this, player, isAppkill));
    if (this.phase === 'turn' && this.turnOpen && this.stillIn().every((p) => p.acted)) {
      this.cancelPhase();
      this.armPhase('actedGap', () => this.endTurn());
    }
  }

  summary() {
    return {
      tableId: this.id,
      phase: this.closed ? 'closed' : this.phase,
      game: this.games,
      turn: this.turnNumber,
      turnOpen: this.turnOpen,
      pot: this.pot,
      ownSeat: this.owner.seat,
      players: this.seated().map((p) => ({
        seat: p.seat,
        userId: p.userId,
        playerName: p.playerName,
        cards: p.cards.slice(),
        shown: p.shown,
        total: p.total(),
        visible: p.visibleTotal(),
        status: p.status,
        chips: p.chips,
        inGame: p.inGame,
        acted: p.acted,
        out: p.out,
      })),
      history: this.history,
    };
  }
}

module.exports = { Table, Player, SEATS, EMOJIS };
