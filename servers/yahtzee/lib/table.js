'use strict';
// One Yahtzee table: the client and a bot opponent, the search, the start countdown and the
// match clock, then the result. Timers run on the game's Clock by kind; a kind may be held (its
// timers wait until released or fired).

const output = require('../../common/output');
const { CATEGORIES, Sheet } = require('./scoring');

const SHEET_KEYS = ['ones', 'twos', 'threes', 'fours', 'fives', 'sixes', 'upperSectionTotal', 'bonus', 'threeOfAKind',
  'fourOfAKind', 'fullHouse', 'smallStraight', 'largeStraight', 'yahtzee', 'chance', 'lowerSectionTotal', 'total',
  'currentRound'];

class Table {
  constructor({ id, client, clock, lengths, settings, send, rng = Math.random }) {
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
    this.rng = rng;
    this.sheet = new Sheet();
    this.botSheet = new Sheet();
    this.dice = [0, 0, 0, 0, 0];
    this.holds = [];
    this.rollsLeft = 3;
    this.rolls = 0; // the client's rolls in the match, for the scripted five-of-a-kinds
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
    const alertMs = (this.settings.matchSeconds - 60) * 1000;
    if (alertMs > 0) {
      const id = this.clock.after('alert', () => {
        this.timers.delete(id);
        if (this.state === 'playing') this.send('ONE_MINUTE_ALERT', { warn_msg: '1 minute left' });
      }, { ms: this.lengths.alert >= 0 ? this.lengths.alert : alertMs });
      this.timers.add(id);
    }
    if (this.settings.opponentPlays) this.after('botRound', () => this.botRound());
  }

  die() {
    return 1 + Math.floor(this.rng() * 6);
  }

  // The client's roll: `selected` the held values, `unselected` the dice to roll (their count is
  // what matters). Returns the problems of a refused roll.
  roll(data) {
    const problems = [];
    const selected = Array.isArray(data.selected) ? data.selected : null;
    const unselected = Array.isArray(data.unselected) ? data.unselected : null;
    if (this.state !== 'playing') problems.push(`no match runs (${this.state})`);
    if (!selected || !unselected) problems.push('selected and unselected are lists');
    else {
      if (selected.length + unselected.length !== 5) problems.push('five dice in all');
      if (unselected.length === 0) problems.push('nothing to roll');
      if (![...selected, ...unselected].every((v) => Number.isInteger(v) && v >= 0 && v <= 6)) problems.push('values 0 to 6');
    }
    if (this.rollsLeft <= 0) problems.push('no roll left');
    if (selected && this.rollsLeft < 3) {
      const left = this.dice.slice();
      for (const v of selected) {
        const at = left.indexOf(v);
        if (at < 0) problems.push(`held ${v} is not on the table`);
        else left.splice(at, 1);
      }
    }
    if (this.sheet.rounds >= 13) problems.push('all rounds scored');
    if (problems.length) return problems;
    this.rolls += 1;
    const five = String(this.settings.yahtzeeRolls || '').split(',').filter(Boolean).map(Number).includes(this.rolls);
    const round = this.sheet.rounds + 1;
    const upper = this.settings.upperFaces && round <= 6;
    const face = upper ? round : selected.length ? selected[0] : this.die();
    const values = unselected.map(() => (five || upper ? face : this.die()));
    this.holds = selected.slice();
    this.dice = [...selected, ...values];
    this.rollsLeft -= 1;
    this.send('ROLL_DIE', { DICES: values, user_selected: selected, remainingTurn: this.rollsLeft });
    this.send('POSSIBILITIES_EVENT', { ScoreBoard: this.sheet.possibilities(this.dice) });
    if (this.rollsLeft === 0) this.send('NO_TURN', { Msg: 'No roll left in this round' });
    return [];
  }

  // The client's scoring: one member, the category and its score, checked against the dice.
  score(data) {
    const problems = [];
    const choice = data && typeof data.selectedCategoryofuser === 'object' && data.selectedCategoryofuser !== null
      ? Object.entries(data.selectedCategoryofuser) : [];
    if (this.state !== 'playing') problems.push(`no match runs (${this.state})`);
    if (choice.length !== 1) problems.push('one category');
    if (this.rollsLeft === 3) problems.push('no roll in this round');
    const [category, value] = choice[0] || [];
    if (choice.length === 1) {
      if (!this.sheet.open(category)) problems.push(`${category} is no open category`);
      else {
        const expected = this.sheet.possibilities(this.dice)[CATEGORIES.indexOf(category)];
        if (String(value) !== expected) problems.push(`${category} scores ${expected}, not ${value}`);
      }
    }
    if (problems.length) return problems;
    this.sheet.scores[category] = Number(this.sheet.possibilities(this.dice)[CATEGORIES.indexOf(category)]);
    this.rollsLeft = 3;
    this.holds = [];
    this.send('CHECK_SCORE', { score: this.sheet.record() });
    this.maybeFinish();
    return [];
  }

  botRound() {
    if (this.state !== 'playing' || this.botSheet.rounds >= 13) return;
    const round = this.botSheet.rounds + 1;
    const upper = this.settings.upperFaces && round <= 6;
    // Four of the round's number in its own row: 84 in the upper section, past the bonus.
    const dice = upper ? [round, round, round, round, round === 6 ? 1 : 6] : [0, 0, 0, 0, 0].map(() => this.die());
    const category = upper ? CATEGORIES[round - 1] : this.botSheet.best(dice);
    this.botSheet.scores[category] = Number(this.botSheet.possibilities(dice)[CATEGORIES.indexOf(category)]);
    this.send('OPPONENT_SCORE', { opponent_Score: this.botSheet.record() });
    if (this.botSheet.rounds < 13) this.after('botRound', () => this.botRound());
    this.maybeFinish();
  }

  maybeFinish() {
    if (this.sheet.rounds >= 13 && (this.botSheet.rounds >= 13 || !this.settings.opponentPlays)) {
      this.after('resultGap', () => this.finish(this.settings.result));
    }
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
    const rolled = this.rollsLeft < 3;
    this.send('ROLL_DIE', { DICES: rolled ? this.dice.slice(this.holds.length) : [], user_selected: rolled ? this.holds : [],
      remainingTurn: this.rollsLeft });
    this.send('CHECK_SCORE', { score: this.sheet.record() });
    this.send('OPPONENT_SCORE', { opponent_Score: this.botSheet.record() });
    if (rolled) this.send('POSSIBILITIES_EVENT', { ScoreBoard: this.sheet.possibilities(this.dice) });
  }

  leave(userId) {
    if (this.settings.answerLeave) this.send('LEAVE_TABLE_RESPONSE', { tableId: this.id, userId, message: 'left' });
    if (this.state === 'playing' || this.state === 'countdown' || this.state === 'seated') {
      this.after('resultGap', () => this.finish('loss'));
    } else {
      this.close();
    }
  }

  finish(asked) {
    if (this.state === 'over' || this.state === 'closed') return;
    this.state = 'over';
    const own = this.sheet.total();
    const bot = this.botSheet.total();
    const result = asked === 'score' ? (own > bot ? 'win' : own < bot ? 'loss' : 'tie') : asked;
    const tie = result === 'tie';
    const won = result === 'win';
    const entry = (p, winner, score, amount) => ({ message: winner ? 'Winner' : 'Looser', userId: p.userId,
      final_score: score, isWinner: winner, user_Name: p.username, user_profile_pic: p.profilePic, amount });
    const ownEntry = entry(this.own(), won, own, tie ? 9 : won ? 18 : -10);
    const rivalEntry = entry(this.rival(), !won && !tie, bot, tie ? 9 : won ? -10 : 18);
    const playerDetails = this.settings.ownFirst ? [ownEntry, rivalEntry] : [rivalEntry, ownEntry];
    if (tie) {
      ownEntry.message = 'Tie';
      rivalEntry.message = 'Tie';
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
    return { id: this.id, state: this.state, remaining: this.remainingSeconds(), dice: this.dice, rollsLeft: this.rollsLeft,
      sheet: this.sheet.record(), botSheet: this.botSheet.record() };
  }
}

module.exports = { Table, SHEET_KEYS };
