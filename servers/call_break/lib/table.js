'use strict';
// One Call Break table: the client's seat and automatic players, driven through the round from
// the joins to the score board. Everything the client sees goes through `link.send`; every delay
// is a timer of the settings, armed on the table's clock.

const cards = require('./cards');
const rules = require('./rules');
const bots = require('./bots');
const records = require('./records');
const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { seatPeople, Pace } = require('../../common/seat_bots');
const { secondsLeft } = require('../../common/rejoin');
const { seconds } = require('./settings');
const { scoreBoard } = require('./board');

const BOT_NAMES = ['Aarav', 'Diya', 'Kabir'];
const TRICKS_PER_ROUND = 13;
const HIGHEST_BID = 13;

class Table {
  // `owner` is the client's player {userId, username, profilePicture}; `wallets` maps user ids to
  // balances and outlives the table.
  constructor({ id, size, rounds, boot, winningAmount, ownSeat, dealer, owner, seed, timers, settings, link, wallets }) {
    this.id = id;
    this.size = size;
    this.rounds = rounds;
    this.boot = boot;
    this.winningAmount = winningAmount;
    this.firstDealer = dealer;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.wallets = wallets;
    this.deckRng = cards.createRng(seed);
    this.pace = new Pace({ jitter: () => this.settings.jitter, seed: seed * 7919 + 17 });
    this.clock = new Clock((kind) => this.timers[kind]);
    this.muted = false;
    this.standIn = false; // the client's seat is played like a bot's, with "ownThink" timers
    this.closed = false;
    this.players = seatPeople({ size, ownSeat, owner, names: BOT_NAMES }).map((person, seat) => {
      if (!this.wallets.has(person.userId)) this.wallets.set(person.userId, settings.balance);
      return {
        seat,
        userId: person.userId,
        username: person.username,
        profilePicture: person.profilePicture,
        isBot: person.isBot,
        seated: !person.isBot,
        hand: [],
        bid: 0,
        hasBid: false,
        hands: 0,
        totalTenths: 0,
        connected: true,
        away: false,
        timeouts: 0,
      };
    });
    this.owner = this.players[ownSeat];
    this.phase = 'joining';
    this.round = 0;
    this.dealer = -1;
    this.turnSeat = -1;
    this.bidSeat = -1;
    this.bidQueue = [];
    this.trick = [];
    this.tricksDone = 0;
    this.spadesBroken = false;
    this.history = [];
    this.tieBreakers = 0;
    this.contenders = this.players.map((player) => player.seat); // who can still win: the tied seats after a tie
    this.winners = [];
    this.phaseTimer = null; // the timer the client sees counting: round timer, bid turn, turn, board
    this.actTimer = null; // a bot's (or an away owner's) pending move
  }

  // ---- reading ----

  seated() {
    return this.players.filter((player) => player.seated);
  }

  seatedCount() {
    return this.seated().length;
  }

  bidCount() {
    return this.players.filter((player) => player.hasBid).length;
  }

  live() {
    return !this.closed && this.phase !== 'ended';
  }

  balanceOf(player) {
    return this.wallets.get(player.userId);
  }

  turnSeconds() {
    return seconds(this.timers.turn);
  }

  // The lowest and the highest score one round can give.
  winningScores() {
    return [-HIGHEST_BID, HIGHEST_BID];
  }

  roundTableId() {
    return `${this.id}-R${Math.max(1, this.round)}`;
  }

  phaseSecondsLeft() {
    return secondsLeft(this.clock, this.phaseTimer);
  }

  seatAfter(seat) {
    return (seat + 1) % this.size;
  }

  seatsFrom(seat) {
    return Array.from({ length: this.size }, (_, k) => (seat + k) % this.size);
  }

  playsOnTable() {
    return this.trick.map((play) => play.card);
  }

  playableFor(player) {
    return rules.playableCards(player.hand, this.playsOnTable());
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
    this.note({ phase, round: this.round, ...extra });
  }

  after(kind, fn, options) {
    return this.clock.after(kind, () => {
      if (!this.closed) fn();
    }, options);
  }

  // A bot's k-th move of a burst waits k thinking times, a little varied when jitter is on.
  thinkFactor(k) {
    return this.pace.factor(k);
  }

  // Seats whose moves the table makes itself, and the timer each waits before it moves.
  movesItself(player) {
    return player.isBot || (player === this.owner && this.standIn);
  }

  thinkKind(player, botKind) {
    return player.isBot ? botKind : 'ownThink';
  }

  stopPhaseTimers() {
    if (this.phaseTimer !== null) this.clock.cancel(this.phaseTimer);
    if (this.actTimer !== null) this.clock.cancel(this.actTimer);
    this.phaseTimer = null;
    this.actTimer = null;
  }

  close(reason) {
    if (this.closed) return;
    this.clock.cancelAll();
    this.closed = true;
    this.note({ phase: 'closed', reason });
  }

  // ---- joining and the start ----

  start() {
    this.enter('joining');
    this.joinNext();
  }

  joinNext() {
    const next = this.players.find((player) => !player.seated);
    if (!next) {
      this.startRoundTimer();
      return;
    }
    this.after('joinGap', () => {
      next.seated = true;
      this.send(records.joinTable(this.seatedCount(), next));
      this.joinNext();
    });
  }

  startRoundTimer() {
    this.enter('roundTimer');
    this.send(records.roundTimerStarted(seconds(this.timers.roundTimer)));
    const lockIn = this.clock.length('lockIn');
    const roundTimer = this.clock.length('roundTimer');
    // Armed first: should the clock tick in between, the lock-in is still due before the end.
    if (lockIn > 0 && lockIn < roundTimer) {
      this.after('lockIn', () => {
        this.enter('lockIn');
        this.send(records.lockInPeriod());
      }, { ms: roundTimer - lockIn });
    }
    this.phaseTimer = this.after('roundTimer', () => this.collectBoot());
  }

  collectBoot() {
    this.phaseTimer = null;
    this.enter('dealing');
    for (const player of this.players) this.wallets.set(player.userId, this.balanceOf(player) - this.boot);
    this.send(records.collectBootValue(this.boot, this.players.map((player) => ({
      userId: player.userId,
      balance: this.balanceOf(player),
    }))));
    this.after('bootGap', () => this.deal());
  }

  // ---- a round ----

  deal() {
    this.phaseTimer = null;
    this.round += 1;
    this.dealer = this.round === 1 ? this.firstDealer : this.seatAfter(this.dealer);
    const deck = cards.shuffle(cards.fullDeck(), this.deckRng);
    for (const player of this.players) {
      player.hand = cards.sortHand(deck.splice(0, TRICKS_PER_ROUND));
      player.bid = 0;
      player.hasBid = false;
      player.hands = 0;
    }
    this.trick = [];
    this.tricksDone = 0;
    this.spadesBroken = false;
    this.enter('dealing');
    this.send(records.showMyCards(this.owner.hand.slice(), this.dealer, this.round));
    this.after('dealGap', () => this.startBidding());
  }

  startBidding() {
    this.enter('bidding');
    const order = this.seatsFrom(this.seatAfter(this.dealer));
    if (this.settings.bidOrder === 'sequential') {
      this.bidQueue = order;
      this.nextBidTurn();
      return;
    }
    this.send(records.userBidTurnStarted(order, seconds(this.timers.bidTurn)));
    this.phaseTimer = this.after('bidTurn', () => this.bidTimedOut());
    order.map((seat) => this.players[seat]).filter((player) => this.movesItself(player)).forEach((player, k) => {
      const factor = player.isBot ? this.thinkFactor(k + 1) : 1;
      this.after(this.thinkKind(player, 'botBid'), () => this.placeBid(player.seat, bots.chooseBid(player.hand)), { factor });
    });
  }

  nextBidTurn() {
    const seat = this.bidQueue.shift();
    const player = this.players[seat];
    this.bidSeat = seat;
    this.send(records.userBidTurnStarted([seat], seconds(this.timers.bidTurn)));
    this.phaseTimer = this.after('bidTurn', () => this.bidTimedOut());
    if (this.movesItself(player)) {
      this.actTimer = this.after(this.thinkKind(player, 'botBid'), () => this.placeBid(seat, bots.chooseBid(player.hand)), { factor: this.thinkFactor(1) });
    }
  }

  // The client's bid turn ran out (or, one seat at a time, whoever's turn it is): bid for it.
  bidTimedOut() {
    this.phaseTimer = null;
    const seat = this.settings.bidOrder === 'sequential' ? this.bidSeat : this.owner.seat;
    const player = this.players[seat];
    if (player.hasBid) return;
    if (player === this.owner) this.noteTimeout();
    this.placeBid(seat, bots.chooseBid(player.hand));
  }

  placeBid(seat, bid) {
    const player = this.players[seat];
    if (this.phase !== 'bidding' || player.hasBid) return;
    player.bid = bid;
    player.hasBid = true;
    this.send(records.userBidShow(seat, bid));
    if (this.settings.bidOrder === 'sequential') {
      this.stopPhaseTimers();
      if (this.bidQueue.length > 0) {
        this.nextBidTurn();
        return;
      }
    }
    if (this.bidCount() === this.size) {
      this.stopPhaseTimers();
      this.bidSeat = -1;
      this.after('bidGap', () => this.startPlay());
    }
  }

  startPlay() {
    this.enter('playing');
    this.startTurn(this.seatAfter(this.dealer));
  }

  startTurn(seat) {
    const player = this.players[seat];
    this.turnSeat = seat;
    this.announceTurn(seat, seconds(this.timers.turn));
    this.phaseTimer = this.after('turn', () => this.turnTimedOut(seat));
    const factor = this.thinkFactor(1);
    if (this.movesItself(player)) {
      this.actTimer = this.after(this.thinkKind(player, 'botThrow'), () => this.throwCard(seat, this.autoCard(player), false), { factor });
    } else if (player.away) {
      // An away client's throw is the server's, shown as timed out.
      this.actTimer = this.after('botThrow', () => this.throwCard(seat, this.autoCard(player), true), { factor });
    }
  }

  announceTurn(seat, time) {
    const ledSuit = this.trick.length > 0 ? cards.suitOf(this.trick[0].card) : 'N';
    this.send(records.userTurnStarted(seat, time, ledSuit, this.playsOnTable()));
  }

  autoCard(player) {
    return bots.chooseCard(player.hand, this.trick, player.seat);
  }

  turnTimedOut(seat) {
    this.phaseTimer = null;
    if (this.players[seat] === this.owner) this.noteTimeout();
    this.throwCard(seat, this.autoCard(this.players[seat]), true);
  }

  throwCard(seat, card, turnTimeout) {
    const player = this.players[seat];
    if (this.phase !== 'playing' || this.turnSeat !== seat) return;
    this.stopPhaseTimers();
    player.hand.splice(player.hand.indexOf(card), 1);
    this.trick.push({ seat, card });
    const breakingSpades = cards.suitOf(card) === cards.TRUMP && !this.spadesBroken;
    if (breakingSpades) this.spadesBroken = true;
    this.turnSeat = -1;
    this.send(records.userThrowCardShow(seat, card, breakingSpades, turnTimeout));
    if (this.trick.length === this.size) this.after('trickGap', () => this.finishTrick());
    else this.after('throwGap', () => this.startTurn(this.seatAfter(seat)));
  }

  finishTrick() {
    const winner = rules.trickWinner(this.trick);
    this.players[winner].hands += 1;
    this.tricksDone += 1;
    this.trick = [];
    this.send(records.winOfRound(winner, this.players[winner].hands));
    if (this.tricksDone === TRICKS_PER_ROUND) this.after('roundEndGap', () => this.endRound());
    else this.after('collectGap', () => this.startTurn(winner));
  }

  endRound() {
    const tenths = this.players.map((player) => rules.roundPointsTenths(player.bid, player.hands));
    this.players.forEach((player, seat) => { player.totalTenths += tenths[seat]; });
    const title = this.round <= this.rounds ? `Round ${this.round}` : `Tie Breaker ${this.round - this.rounds}`;
    this.history.push({ title, tenths });
    this.enter('roundEnd');
    let winners = [];
    if (this.round >= this.rounds) {
      winners = rules.leaders(this.players.map((player) => player.totalTenths), this.contenders);
      if (winners.length > 1 && this.tieBreakers >= this.settings.maxTieBreakers) winners = [winners[0]];
    }
    if (winners.length === 1) {
      this.finishGame(winners[0]);
      return;
    }
    if (winners.length > 1) {
      // Everybody plays the tie-breaker; only the tied seats can win it.
      this.tieBreakers += 1;
      this.contenders = winners;
    }
    this.send(records.winnerDeclare('WINNER_DECLARE', scoreBoard(this, {
      timer: seconds(this.timers.nextRound), winners, nextRound: this.round + 1,
    })));
    this.phaseTimer = this.after('nextRound', () => this.deal());
  }

  finishGame(winner) {
    this.winners = [winner];
    const player = this.players[winner];
    this.wallets.set(player.userId, this.balanceOf(player) + this.winningAmount);
    this.enter('ended', { winner, totals: this.players.map((p) => rules.tenthsToPoints(p.totalTenths)) });
    // A board with timer 0 starts no new-game countdown on the client.
    const leave = this.settings.leaveAfterGame;
    this.send(records.winnerDeclare('WINNER_DECLARE', scoreBoard(this, {
      timer: leave ? 0 : seconds(this.timers.newGame), winners: this.winners, nextRound: this.round,
    })));
    if (leave) this.after('newGame', () => this.clientLeave());
  }

  // ---- the client ----

  noteTimeout() {
    const owner = this.owner;
    owner.timeouts += 1;
    if (this.settings.awayAfter > 0 && owner.timeouts >= this.settings.awayAfter && !owner.away) this.markAway();
  }

  markAway() {
    this.owner.away = true;
    this.send(records.timeOutLeaveTablePopup(
      'Are you there?',
      'You missed your turns, so the table plays for you. Tap I Am Back to play again.',
    ));
  }

  backInGame() {
    this.owner.away = false;
    this.owner.timeouts = 0;
    this.send(records.backInGamePlaying(this.owner.seat));
  }

  setOwnerConnected(connected) {
    this.owner.connected = connected;
  }

  // Returns null, or the error {code, message} the request is refused with.
  clientBid(seat, bid) {
    const owner = this.owner;
    if (this.phase !== 'bidding') return { code: 409, message: 'no bid turn now' };
    if (seat !== owner.seat) return { code: 400, message: `seat ${seat} is not yours` };
    if (owner.hasBid) return { code: 409, message: 'already bid' };
    if (this.settings.bidOrder === 'sequential' && this.bidSeat !== owner.seat) return { code: 409, message: 'not your bid turn' };
    if (!Number.isInteger(bid) || bid < 1 || bid > HIGHEST_BID) return { code: 400, message: `bid ${bid} is out of 1..${HIGHEST_BID}` };
    owner.timeouts = 0;
    this.placeBid(seat, bid);
    return null;
  }

  clientThrow(seat, card) {
    const owner = this.owner;
    if (this.phase !== 'playing' || this.turnSeat !== owner.seat) return { code: 409, message: 'current turn is not your turn' };
    if (seat !== owner.seat) return { code: 400, message: `seat ${seat} is not yours` };
    let error = null;
    if (!owner.hand.includes(card)) error = { code: 400, message: `${card} is not in your hand` };
    else if (!this.playableFor(owner).includes(card)) error = { code: 422, message: `${card} may not be played on this trick` };
    if (error) {
      if (this.settings.forgiving) this.giveTurnBack(error);
      return error;
    }
    owner.timeouts = 0;
    this.throwCard(seat, card, false);
    return null;
  }

  // A refused throw locked the client's hand: say why and open the same turn again.
  giveTurnBack(error) {
    this.send(records.showPopup('toastPopup', { message: `That card cannot be played: ${error.message}` }));
    this.announceTurn(this.owner.seat, this.phaseSecondsLeft());
  }

  // The client's seat leaves: after its own LEAVE_TABLE, or when the server sends it away.
  clientLeave() {
    this.send(records.leaveTable(this.owner.seat, true, 'LEFT'));
    this.close('the client left');
  }

  summary() {
    return {
      tableId: this.id,
      phase: this.closed ? 'closed' : this.phase,
      round: this.round,
      rounds: this.rounds,
      dealer: this.dealer,
      turnSeat: this.turnSeat,
      ownSeat: this.owner.seat,
      trick: this.trick.map((play) => ({ seat: play.seat, card: play.card })),
      hand: this.owner.hand.slice(),
      playable: this.turnSeat === this.owner.seat ? this.playableFor(this.owner) : [],
      seats: this.players.map((player) => ({
        seat: player.seat,
        userId: player.userId,
        seated: player.seated,
        bid: player.hasBid ? player.bid : null,
        hands: player.hands,
        total: rules.tenthsToPoints(player.totalTenths),
        away: player.away,
      })),
      winners: this.winners,
    };
  }
}

module.exports = { Table };
