'use strict';
// One Slicewave table: the client and a bot opponent, the search, the start countdown, the
// launches, the cut and miss reports scored, the lives, then the result. Timers run on the game's
// Clock by kind; a kind may be held (its timers wait until released or fired).

const output = require('../../common/output');
const { FRUITS } = require('./settings');

const BOMB = FRUITS.indexOf('Bomb');

class Table {
  constructor({ id, client, clock, lengths, settings, send, rng = Math.random }) {
    this.id = id;
    this.client = client;
    this.clock = clock;
    this.lengths = lengths;
    this.settings = settings;
    this.send = send;
    this.rng = rng;
    this.state = 'searching';
    this.timers = new Set();
    this.held = new Map();
    this.bot = { userId: 'bot-1', username: settings.opponentName, profilePic: settings.opponentPic };
    this.score = 0;
    this.botScore = 0;
    this.life = settings.lives;
    this.launched = [];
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

  // A returning client's new connection gets the snapshot in every state but a closed table.
  rejoinable() {
    return this.state !== 'closed';
  }

  own() {
    return { seatIndex: 0, userId: this.client.userId, username: this.client.username, profilePic: this.client.profilePic,
      score: this.score };
  }

  rival() {
    return { seatIndex: 1, userId: this.bot.userId, username: this.bot.username, profilePic: this.bot.profilePic,
      score: this.botScore };
  }

  start() {
    this.send('WAITING_PLAYER_TIMER', { timer: this.settings.searchSeconds });
    this.send('JOIN_TABLE', { tableId: this.id, userJoinData: [this.own()] });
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
    this.send('JOIN_TABLE', { tableId: this.id, userJoinData: [this.rival(), this.own()] });
    this.after('startGap', () => {
      this.state = 'countdown';
      this.send('DEFAULT_FRUITS', { defaultFruits: FRUITS });
      this.send('GAME_START_COUNT_DOWN', { tableId: this.id, time: this.settings.countdownSeconds });
      this.after('countdown', () => this.play());
    });
  }

  play() {
    this.state = 'playing';
    this.log('started');
    this.after('match', () => this.finish());
    if (this.settings.launches) this.after('launch', () => this.launch());
    if (this.settings.botPlays) this.after('botRound', () => this.botRound());
  }

  // One to four objects, the bomb among them now and then.
  launch() {
    if (this.state !== 'playing') return;
    const count = 1 + Math.floor(this.rng() * 4);
    const Fruits = [];
    const Spawn_point = [];
    for (let i = 0; i < count; i += 1) {
      Fruits.push(Math.floor(this.rng() * FRUITS.length));
      Spawn_point.push(Math.floor(this.rng() * this.settings.spawnPoints));
    }
    this.launched.push(...Fruits);
    this.send(count === 1 ? 'RANDOM_FRUITS_SINGLE' : 'RANDOM_FRUITS', { Fruits, Spawn_point });
    this.after('launch', () => this.launch());
  }

  botRound() {
    if (this.state !== 'playing') return;
    this.botScore += 1 + Math.floor(this.rng() * 3);
    this.send('OPPONENT_SCORE', { opponent_Score: this.botScore });
    this.after('botRound', () => this.botRound());
  }

  indexes(list) {
    return Array.isArray(list) && list.length > 0 && list.every((v) => Number.isInteger(v) && v >= 0 && v < FRUITS.length);
  }

  // A cut report: a point per fruit, a combo when the report holds two or more; the bomb ends the match.
  cut(list) {
    const problems = [];
    if (this.state !== 'playing') problems.push(`no match runs (${this.state})`);
    if (!this.indexes(list)) problems.push('Cut_Fruits is a list of template indexes');
    if (problems.length) return problems;
    if (list.includes(BOMB)) {
      this.over('YOU STRUCK A BOMB');
      return [];
    }
    this.score += list.length;
    this.send('REMOVE_FRUITS', { score: this.score, combo: list.length >= 2 ? String(list.length) : 'No combo Fruits' });
    return [];
  }

  miss(list) {
    const problems = [];
    if (this.state !== 'playing') problems.push(`no match runs (${this.state})`);
    if (!this.indexes(list) || list.length !== 1) problems.push('Miss_fruits is one template index');
    if (problems.length) return problems;
    this.life = Math.max(0, this.life - 1);
    this.send('MISS_FRUIT', { life: this.life });
    if (this.life === 0) this.over('YOU MISSED 3 FRUITS');
    return [];
  }

  over(message) {
    this.state = 'over';
    this.send('GAMEOVER', { message, userId: this.client.userId, final_score: this.score, user_Name: this.client.username,
      user_profile_pic: this.client.profilePic });
    this.after('resultGap', () => this.finish());
  }

  finish() {
    if (this.state === 'done' || this.state === 'closed') return;
    this.state = 'done';
    const won = this.score > this.botScore;
    const tie = this.score === this.botScore;
    const entry = (p, score, winner) => ({ message: winner ? 'Winner' : 'Looser', userId: p.userId, final_score: score,
      isWinner: winner, user_Name: p.username, user_profile_pic: p.profilePic, amount: winner ? 18 : 0 });
    if (this.settings.result === 'single') {
      this.send('SINGLE_WINNER', { message: tie ? 'Game Tie' : 'Winner', userId: tie ? '' : won ? this.client.userId : this.bot.userId,
        playerDetails: [entry(this.own(), this.score, !tie && won), entry(this.rival(), this.botScore, !tie && !won)] });
    } else if (tie) {
      this.send('TIE_GAME', { message: 'Game Tie', currentUser: this.client.userId,
        playerDetails: [entry(this.own(), this.score, false), entry(this.rival(), this.botScore, false)] });
    } else {
      this.send('WINNER', { userId: won ? this.client.userId : this.bot.userId,
        playerDetails: [entry(this.own(), this.score, won), entry(this.rival(), this.botScore, !won)] });
    }
    this.log('result', { result: tie ? 'tie' : won ? 'win' : 'loss' });
  }

  // The answer a returning client gets after its sign-up answer.
  rejoin() {
    const detail = (p) => ({ profile: { userId: p.userId, username: p.username, profilePic: p.profilePic },
      seatIndex: p.seatIndex, score: p.score, userStatus: 'playing' });
    const state = { searching: 'WAITING_FOR_PLAYERS', seated: 'WAITING_FOR_PLAYERS', countdown: 'ROUND_STARTED',
      playing: 'ROUND_STARTED', over: 'GAME_FINISHED', done: 'WINNER' }[this.state] || 'NONE';
    this.log('rejoin', { state });
    this.send('USER_GAME_REJOINED', { rejoinData: { tableId: this.id, seatIndex: 0, activePlayers: 2, life: this.life,
      state, remainingTimer: 0, tableState: state, playersDetail: [detail(this.own()), detail(this.rival())],
      rejoinCountDown: 3, reconnect: true } });
  }

  close() {
    this.state = 'closed';
    for (const id of this.timers) this.clock.cancel(id);
    this.timers.clear();
    this.held.clear();
  }

  summary() {
    return { id: this.id, state: this.state, score: this.score, botScore: this.botScore, life: this.life };
  }
}

module.exports = { Table, BOMB };
