'use strict';
// One Tambola table: the client and its bots, the waiting time, the tickets, the countdown, the
// balls, the marks, the claims and the winners, every delay a timer of the shared clock by kind.
// Muted (while it is played unseen to a rejoin state) it sends nothing, and a stand-in marks the
// client's drawn numbers.

const { makeTicket, numbersOf, between } = require('./tickets');
const { PATTERNS, byType } = require('./patterns');
const output = require('../../common/output');

const COLOURS = ['red', 'orange', 'yellow', 'green', 'blue', 'purple', 'pink', 'teal', 'brown', 'red'];
const BOT_NAMES = ['Aarav', 'Diya', 'Kabir', 'Meera', 'Rohan', 'Isha', 'Vikram', 'Anaya'];

function colourOf(number) {
  return COLOURS[Math.min(9, Math.floor(number / 10))];
}

function seconds(ms) {
  return Math.round(ms) / 1000;
}

class Table {
  // `client`: {userId, userName, userProfile, tickets, entryFee}.
  constructor({ id, client, clock, lengths, settings, rng, link }) {
    this.id = id;
    this.clock = clock;
    this.lengths = lengths;
    this.settings = settings;
    this.rng = rng;
    this.link = link;
    this.muted = false;
    this.standIn = false;
    this.state = 'waiting';
    this.cost = client.entryFee;
    this.players = [this.player(client.userId, client.userName, client.userProfile, client.tickets, true)];
    this.waitingBots = [];
    const bots = settings.noPlayer ? 0 : settings.bots;
    for (let i = 0; i < bots; i += 1) {
      this.waitingBots.push(this.player(`bot-${i + 1}`, BOT_NAMES[i % BOT_NAMES.length], '', settings.botTickets, false));
    }
    this.balls = [];
    this.patterns = [];
    this.claims = 0;
    this.waitingTotal = lengths.waiting;
    this.ids = {};
  }

  player(userId, userName, userProfile, count, you) {
    const tickets = [];
    for (let i = 0; i < count; i += 1) {
      tickets.push({ no: between(this.rng, 1000, 9999), grid: makeTicket(this.rng), marked: new Set(), invalid: false });
    }
    return { userId, userName, userProfile, tickets, you, score: 0, won: 0, claimed: [] };
  }

  get client() {
    return this.players[0];
  }

  log(phase, extra = {}) {
    if (!this.muted) output.line({ event: 'table', tableId: this.id, phase, ...extra });
  }

  send(en, data) {
    if (!this.muted) this.link.send({ en, data, message: '' });
  }

  totalTickets() {
    return this.players.reduce((n, p) => n + p.tickets.length, 0);
  }

  // ---- waiting ----

  start() {
    this.state = 'waiting';
    this.ids.waiting = this.clock.after('waiting', () => this.begin());
    this.log('waiting', { total: this.waitingTotal });
    this.send('JOIN_TABLE', this.joinTableData());
    // The bots join one by one within the waiting time.
    this.waitingBots.forEach((bot, i) => {
      const at = Math.min((i + 1) * this.lengths.joinGap, Math.max(0, this.waitingTotal - 1));
      this.clock.after('joinGap', () => this.join(bot), { ms: at });
    });
  }

  join(bot) {
    if (this.state !== 'waiting' || this.players.includes(bot)) return;
    this.players.push(bot);
    this.send('JOIN_TABLE', this.joinTableData());
  }

  prizes() {
    const pot = this.totalTickets() * this.cost;
    const out = {};
    for (const p of PATTERNS) out[p.key] = Math.round(pot * p.share * 100) / 100;
    return out;
  }

  joinTableData() {
    const remaining = this.state === 'waiting' ? seconds(this.clock.remaining(this.ids.waiting)) : 0;
    return {
      remaining_Time: remaining,
      total_Time: seconds(this.waitingTotal),
      total_Player: this.players.length,
      tickets_Cost: this.cost,
      total_Tickets: this.totalTickets(),
      ...this.prizes(),
    };
  }

  // ---- the game ----

  begin() {
    if (this.settings.noPlayer || this.players.length < 2) {
      this.state = 'closed';
      this.log('noPlayer');
      this.send('NO_PLAYER', { message: 'No other player joined the table. Please try again.' });
      this.close();
      return;
    }
    this.deal();
    this.send('SELECT_TABLE', this.selectTableData());
    this.state = 'countdown';
    this.ids.countdown = this.clock.after('countdown', () => this.afterCountdown());
    this.log('countdown');
    this.send('GAME_START', { timer: Math.ceil(this.lengths.countdown / 1000) });
  }

  deal() {
    const prizes = this.prizes();
    this.patterns = PATTERNS.map((p) => ({ score: 0, price: prizes[p.key], count: 1, type: p.type, claimed: false, winner: null }));
  }

  ticketsData(player) {
    return player.tickets.map((t) => ({ ticketNo: t.no, ticket: t.grid, selectNumbers: [...t.marked] }));
  }

  selectTableData() {
    const c = this.client;
    return {
      tableId: this.id,
      playerList: { userId: c.userId, userName: c.userName, userProfile: c.userProfile, score: 0, price: 0 },
      totalTickets: this.totalTickets(),
      claims: this.claims,
      winningPatterns: this.patternsData(),
      randomNumbers: [],
      ticket: this.ticketsData(c),
    };
  }

  patternsData() {
    return this.patterns.map(({ score, price, count, type, claimed }) => ({ score, price, count, type, claimed }));
  }

  afterCountdown() {
    this.state = 'interim';
    this.log('interim');
    // A ball timer of its own length: a test that holds the balls holds the first one too.
    this.ids.ball = this.clock.after('ball', () => this.drawBall(), { ms: this.lengths.interim });
  }

  drawBall() {
    if (this.state === 'won' || this.state === 'closed' || this.state === 'ending') return;
    const drawn = new Set(this.balls.map((b) => b.number));
    const left = [];
    for (let n = 1; n <= 90; n += 1) if (!drawn.has(n)) left.push(n);
    if (left.length === 0) {
      this.finish();
      return;
    }
    if (this.standIn && this.balls.length > 0) this.markForTheClient(this.balls[this.balls.length - 1].number);
    const number = left[between(this.rng, 0, left.length - 1)];
    this.state = 'play';
    this.balls.push({ number, color: colourOf(number), ms: this.lengths.ball });
    this.ids.ball = this.clock.after('ball', () => this.drawBall());
    this.send('RANDOM_BALL', { timer: seconds(this.lengths.ball), ballNumber: number, color: colourOf(number) });
    this.botsPlay(number);
  }

  // The stand-in of a table played unseen: the client marks every drawn number it holds.
  markForTheClient(number) {
    for (const ticket of this.client.tickets) if (numbersOf(ticket.grid).includes(number)) ticket.marked.add(number);
  }

  // Bots mark what was drawn and claim what their tickets hold.
  botsPlay(number) {
    for (const bot of this.players.filter((p) => !p.you)) {
      for (const ticket of bot.tickets) if (numbersOf(ticket.grid).includes(number)) ticket.marked.add(number);
    }
    if (this.settings.botClaims) this.clock.after('botThink', () => this.botClaims());
  }

  botClaims() {
    if (this.state !== 'play') return;
    for (const pattern of PATTERNS) {
      const open = this.patterns.find((p) => p.type === pattern.type && !p.claimed);
      if (!open) continue;
      const bot = this.players.find((p) => !p.you && p.tickets.some((t) => pattern.holds(t.grid, t.marked)));
      if (bot) this.accept(bot, open);
      if (this.state !== 'play') return;
    }
  }

  // A bot claims `type` now, whatever its tickets hold (tests).
  botClaim(type) {
    const open = this.patterns.find((p) => p.type === type && !p.claimed);
    const bot = this.players.find((p) => !p.you);
    if (!open || !bot) return false;
    this.accept(bot, open);
    return true;
  }

  accept(player, pattern) {
    pattern.count = 0;
    pattern.claimed = true;
    pattern.winner = player.userId;
    player.won = Math.round((player.won + pattern.price) * 100) / 100;
    player.score += 1;
    player.claimed.push(pattern.type);
    this.claims += 1;
    this.log('claimed', { type: pattern.type, by: player.userId });
    this.sendClaims();
    if (pattern.type === 'Full House') {
      this.clock.cancel(this.ids.ball);
      this.state = 'ending';
      this.clock.after('winGap', () => this.finish());
    }
  }

  sendClaims() {
    this.send('PATTERN', { pattern: this.patternsData(), claims: this.claims, isClaimTouch: false });
    this.send('CLAIM_COUNT', { pattern: this.patterns.map(({ count, type, claimed }) => ({ count, type, claimed })), claim: this.claims });
    this.send('USERLIST', { userList: this.userList(), isRejoin: false });
  }

  userList(limit = 5) {
    return this.ranked().slice(0, limit)
      .map((p) => ({ userId: p.userId, userName: p.userName, userProfile: p.userProfile, score: p.score, price: p.won }));
  }

  ranked() {
    return this.players.slice().sort((a, b) => b.won - a.won || b.score - a.score);
  }

  finish() {
    if (this.state === 'won' || this.state === 'closed') return;
    this.clock.cancelAll();
    this.state = 'won';
    this.log('ended', { winners: this.ranked().filter((p) => p.won > 0).map((p) => p.userId) });
    this.send('WINNING', { winner: this.winnersData() });
    if (this.settings.leaveAfterGame) {
      this.clock.after('leaveGap', () => {
        this.send('LEAVE_TABLE', { leave: true });
        this.close();
      });
    }
  }

  winnersData() {
    return this.ranked().filter((p) => p.won > 0).map((p) => ({ userId: p.userId, userName: p.userName, userProfile: p.userProfile,
      score: p.score, won: p.won, type: p.claimed.join(', '), you: p.you }));
  }

  // ---- the client's requests ----

  selectNumber(tno, sno) {
    const ticket = this.client.tickets[tno - 1];
    const drawn = this.balls.some((b) => b.number === sno);
    let selected = false;
    if (ticket && drawn && numbersOf(ticket.grid).includes(sno)) {
      if (ticket.marked.has(sno)) ticket.marked.delete(sno);
      else ticket.marked.add(sno);
      selected = ticket.marked.has(sno);
    }
    this.send('SELECT_NUMBER', { selected });
  }

  claim(ticketNumber, type) {
    const pattern = this.patterns.find((p) => p.type === type);
    const rule = byType(type);
    const ticket = this.client.tickets[ticketNumber - 1];
    if (this.state !== 'play' || !pattern || !rule || !ticket || pattern.claimed || ticket.invalid || this.settings.claims === 'refuse') {
      output.line({ event: 'refused', name: 'PATTERN', type, ticketNumber });
      this.send('PATTERN', { pattern: this.patternsData(), claims: this.claims, isClaimTouch: false });
      return;
    }
    if (rule.holds(ticket.grid, ticket.marked)) {
      this.accept(this.client, pattern);
      return;
    }
    ticket.invalid = true;
    output.line({ event: 'invalid', ticketNumber, type });
    this.send('ERROR_TICKET', { sentId: this.client.userId, message: 'Invalid claim',
      invalidTicket: [{ ticketNo: ticketNumber, message: `This ticket has no ${type}.` }] });
  }

  playerList() {
    this.send('PLAYERLIST', {
      list: this.players.map((p) => ({ userId: p.userId, userName: p.userName, userProfile: p.userProfile, score: p.score, price: p.won })),
    });
  }

  // ---- rejoin ----

  rejoinState() {
    switch (this.state) {
      case 'waiting': return 'WAITING_FOR_PLAYER';
      case 'countdown': return 'GAME_START_TIMER';
      case 'won': return 'WIN';
      default: return 'PLAY';
    }
  }

  // The current ball first, then the earlier balls newest first (at most `earlier`).
  snapshot(earlier = 4) {
    const dealt = this.patterns.length > 0;
    const current = this.state === 'play' ? this.balls[this.balls.length - 1] : null;
    const randomNumbers = [];
    if (current) {
      randomNumbers.push({ timer: seconds(this.clock.remaining(this.ids.ball)), ballNumber: current.number, color: current.color });
      for (const b of this.balls.slice(0, -1).reverse().slice(0, earlier)) randomNumbers.push({ timer: 0, ballNumber: b.number, color: b.color });
    }
    return {
      state: this.rejoinState(),
      gameStartTimer: this.state === 'countdown' ? seconds(this.clock.remaining(this.ids.countdown)) : 0,
      claims: this.claims,
      totalTickets: this.totalTickets(),
      ballRemainingTime: current ? seconds(this.clock.remaining(this.ids.ball)) : 0,
      timer: current ? seconds(current.ms) : 0,
      randomNumbers,
      allDigit: this.balls.map((b) => b.number),
      waitingTable: this.joinTableData(),
      tickets: dealt ? this.ticketsData(this.client) : [],
      pattern: this.patternsData(),
      userList: this.userList(100),
    };
  }

  rejoin(earlier) {
    this.log('rejoin', { state: this.rejoinState() });
    this.send('RE_JOIN', this.snapshot(earlier));
    if (this.state === 'won') this.send('WINNING', { winner: this.winnersData() });
  }

  summary() {
    return {
      tableId: this.id, state: this.state, players: this.players.length, balls: this.balls.map((b) => b.number), claims: this.claims,
      patterns: this.patternsData(),
      tickets: this.client.tickets.map((t) => ({ ticketNo: t.no, ticket: t.grid, marked: [...t.marked], invalid: t.invalid })),
    };
  }

  close() {
    if (this.state !== 'won') this.state = 'closed';
    this.clock.cancelAll();
    this.log('closed');
  }
}

module.exports = { Table, colourOf };
