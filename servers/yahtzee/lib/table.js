'use strict';
// One Yahtzee table: the client and a bot opponent, the search, the start countdown and the
// match clock, then the result. Timers run on the game's Clock by kind; a kind may be held (its
// timers wait until released or fired).

const output = require('../../common/output');

const SHEET_KEYS = ['ones', 'twos', 'threes', 'fours', 'fives', 'sixes', 'upperSectionTotal', 'bonus', 'threeOfAKind',
  'fourOfAKind', 'fullHouse', 'smallStraight', 'largeStraight', 'yahtzee', 'chance', 'lowerSectionTotal', 'total',
  'currentRound'];

function emptySheet() {
  const sheet = {};
  for (const key of SHEET_KEYS) sheet[key] = '';
  sheet.upperSectionTotal = '0';
  sheet.bonus = '0';
  sheet.lowerSectionTotal = '0';
  sheet.total = '0';
  sheet.currentRound = '0';
  return sheet;
}

class Table {
  constructor({ id, client, clock, lengths, settings, send }) {
    this.id = id;
    this.client = client;
    this.clock = clock;
    this.lengths = lengths;
    this.settings = settings;
    this.send = send;
    this.state = 'searching';
    this.timers = new Set();
    this.held = new Map();
    this.bot = { userId: 'bot-1', username: settings.opponentName, profilePic: settings.opponentPic };
    this.sheet = emptySheet();
    this.botSheet = emptySheet();
    this.matchStart = 0;
  }

  log(what, extra = {}) {
    output.line({ event: 'table', what, id: this.id, ...extra });
  }

  after(kind, fn) {
    if (this.held.has(kind)) {
      this.held.get(kind).push(fn);
      return;
    }
    const id = this.clock.after(kind, () => {
      this.timers.delete(id);
      if (this.state !== 'closed') fn();
    });
    this.timers.add(id);
  }

  hold(kind) {
    if (!this.held.has(kind)) this.held.set(kind, []);
  }

  fire(kind) {
    const waiting = this.held.get(kind) || [];
    this.held.set(kind, []);
    for (const fn of waiting) fn();
    return waiting.length;
  }

  release(kind) {
    const waiting = this.held.get(kind) || [];
    this.held.delete(kind);
    for (const fn of waiting) this.after(kind, fn);
    return waiting.length;
  }

  own() {
    return { seatIndex: 0, userId: this.client.userId, username: this.client.username, profilePic: this.client.profilePic,
      score: 0 };
  }

  rival() {
    return { seatIndex: 1, userId: this.bot.userId, username: this.bot.username, profilePic: this.bot.profilePic, score: 0 };
  }

  start() {
    this.send('JOIN_TABLE', { tableId: this.id, userJoinData: [this.own()] });
    this.send('WAITING_PLAYER_TIMER', { timer: this.settings.searchSeconds, message: 'Waiting for an opponent' });
    this.send('COLLECT_BOOT_VALUE', { bv: this.client.entryFee, tbv: this.client.entryFee * 2 });
    if (this.settings.opponent) {
      this.after('joinGap', () => this.seatOpponent());
    } else {
      this.after('search', () => {
        this.state = 'notFound';
        this.send('MATCH_NOT_FOUND', { alert: 'No opponent was found. Please try again.' });
      });
    }
  }

  seatOpponent() {
    this.state = 'seated';
    this.send('JOIN_TABLE', { tableId: this.id, userJoinData: [this.own(), this.rival()] });
    this.after('startGap', () => {
      this.state = 'countdown';
      this.send('GAME_TIME', { game_play_time: this.settings.matchSeconds });
      const time = this.settings.countdownSeconds >= 0 ? this.settings.countdownSeconds : Math.ceil(this.lengths.countdown / 1000);
      this.send('GAME_START_COUNT_DOWN', { tableId: this.id, time });
      this.after('countdown', () => this.play());
    });
  }

  play() {
    this.state = 'playing';
    this.matchStart = Date.now();
    this.log('started');
    this.after('match', () => this.finish(this.settings.result));
  }

  remainingSeconds() {
    if (this.state !== 'playing') return this.settings.matchSeconds;
    return Math.max(0, this.settings.matchSeconds - (Date.now() - this.matchStart) / 1000);
  }

  // The answers a returning client gets after its sign-up answer.
  rejoin() {
    const detail = (p) => ({ profile: { userId: p.userId, username: p.username, profilePic: p.profilePic },
      seatIndex: p.seatIndex, score: 0, userStatus: 'playing' });
    this.send('USER_GAME_REJOINED', { rejoinData: { tableId: this.id, seatIndex: 0, activePlayers: 2,
      remainingTimer: this.remainingSeconds(), tableState: this.state, playersDetail: [detail(this.own()), detail(this.rival())],
      reconnect: true } });
    this.send('ROLL_DIE', { DICES: [], user_selected: [], remainingTurn: 3 });
    this.send('CHECK_SCORE', { score: this.sheet });
    this.send('OPPONENT_SCORE', { opponent_Score: this.botSheet });
  }

  leave(userId) {
    if (this.settings.answerLeave) this.send('LEAVE_TABLE_RESPONSE', { tableId: this.id, userId, message: 'left' });
    if (this.state === 'playing' || this.state === 'countdown' || this.state === 'seated') {
      this.after('resultGap', () => this.finish('loss'));
    } else {
      this.close();
    }
  }

  finish(result) {
    if (this.state === 'over' || this.state === 'closed') return;
    this.state = 'over';
    const tie = result === 'tie';
    const won = result === 'win';
    const entry = (p, winner, score, amount) => ({ message: winner ? 'Winner' : 'Looser', userId: p.userId,
      final_score: score, isWinner: winner, user_Name: p.username, user_profile_pic: p.profilePic, amount });
    const own = entry(this.own(), tie || won, tie ? 120 : won ? 150 : 90, tie ? 9 : won ? 18 : -10);
    const rival = entry(this.rival(), tie || !won, tie ? 120 : won ? 90 : 150, tie ? 9 : won ? -10 : 18);
    const playerDetails = tie || this.settings.ownFirst ? [own, rival] : [rival, own];
    if (tie) {
      own.message = 'Winner';
      rival.message = 'Winner';
    }
    this.send('WINNER', { message: tie ? 'Game tie' : 'Game over', playerDetails });
    this.log('result', { result });
  }

  close() {
    this.state = 'closed';
    for (const id of this.timers) this.clock.cancel(id);
    this.timers.clear();
    this.held.clear();
  }

  summary() {
    return { id: this.id, state: this.state, remaining: this.remainingSeconds() };
  }
}

module.exports = { Table, SHEET_KEYS, emptySheet };
