'use strict';
// One Solitaire match of the client against a scoring opponent: the join, the wait, the boot, the
// start countdown, the deal from the seed, the match clock, the time bonus and the score board.
// Every delay is a timer of its kind on the table's Clock, so a test can hold any step.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { createRng } = require('../../common/random');
const records = require('./records');
const { seconds } = require('./settings');

const RANKS = 13;

// 52 cards shuffled from the seed: 28 dealt to seven columns (the top of each face up), the
// other 24 in the stock.
function deal(seed) {
  const rng = createRng(seed);
  const cards = [];
  for (const suit of records.SUITS) for (let rank = 1; rank <= RANKS; rank += 1) cards.push({ name: `${suit}-${rank}`, up: false });
  for (let i = cards.length - 1; i > 0; i -= 1) {
    const j = Math.floor(rng() * (i + 1));
    [cards[i], cards[j]] = [cards[j], cards[i]];
  }
  const tab = [];
  let next = 0;
  for (let column = 0; column < 7; column += 1) {
    const pile = cards.slice(next, next + column + 1);
    next += column + 1;
    pile[pile.length - 1].up = true;
    tab.push(pile);
  }
  return { tab, stock: cards.slice(next), waste: [], foundations: { Spade: [], Heart: [], Diamond: [], Club: [] } };
}

class Table {
  constructor({ id, owner, timers, settings, link, seed }) {
    this.id = id;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.clock = new Clock((kind) => timers[kind]);
    this.phase = 'waiting';
    this.board = deal(seed);
    this.undoAllowed = false;
    this.matchEndsAt = 0;
    this.seats = [
      { seatIndex: 0, userId: owner.userId, username: owner.username, profilePic: owner.profilePic, score: 0, moves: 0, quit: false },
      { seatIndex: 1, userId: 'bot-meera', username: 'Meera', profilePic: '', score: 0, moves: 0, quit: false },
    ];
  }

  get owner() {
    return this.seats[0];
  }

  get opponent() {
    return this.seats[1];
  }

  live() {
    return this.phase !== 'closed';
  }

  send(message) {
    if (this.live()) this.link.send(message);
  }

  setPhase(phase) {
    this.phase = phase;
    output.line({ event: 'table', tableId: this.id, phase });
  }

  // The own join, the wait, and the opponent's join unless it is held.
  start() {
    this.setPhase('waiting');
    this.send(records.joinTable(this, [this.owner]));
    this.send(records.message('WAITING_PLAYER_TIMER', { timer: seconds(this.timers.waitingForOpponent) }));
    if (!this.settings.holdOpponent) this.clock.after('opponentJoin', () => this.seatOpponent());
  }

  seatOpponent() {
    if (this.phase !== 'waiting') return false;
    this.send(records.joinTable(this, this.seats));
    this.clock.after('bootGap', () => {
      this.send(records.message('COLLECT_BOOT_VALUE', { bv: 10, tbv: 20, updatedUserWallet: this.settings.balance - 10 }));
      this.setPhase('countdown');
      this.send(records.message('GAME_START_COUNT_DOWN', { time: seconds(this.timers.startCountdown), score: [] }));
      this.clock.after('startCountdown', () => this.dealCards());
    });
    return true;
  }

  dealCards() {
    this.send(records.providedCards(this, this.owner));
    this.clock.after('dealGap', () => {
      this.setPhase('playing');
      this.matchEndsAt = Date.now() + this.timers.match;
      this.send(records.message('GAME_PLAYING_START_TIMER', { timer: seconds(this.timers.match) }));
      if (!this.settings.holdClock) this.clock.after('match', () => this.timeUp());
    });
  }

  secondsLeft() {
    if (this.phase === 'countdown') return seconds(this.timers.startCountdown);
    if (this.phase !== 'playing') return 0;
    return Math.max(0, Math.ceil((this.matchEndsAt - Date.now()) / 1000));
  }

  stateText() {
    if (this.phase === 'playing') return 'ROUND_STARTED';
    if (this.phase === 'countdown' || this.phase === 'waiting') return 'ROUND_TIMER_STARTED';
    return 'GameFinish';
  }

  // A move of the client: answered valid (with the move's score) or not, then the scores.
  clientMove(kind, data) {
    if (this.phase !== 'playing') return 'the match is not running';
    const valid = Boolean(this.settings.validMoves);
    const owner = this.owner;
    const value = valid ? this.settings.moveScore : 0;
    if (valid) {
      owner.score += value;
      owner.moves += 1;
      this.undoAllowed = true;
    }
    const from = kind === 'AUTO_MOVE_CARD' ? data.cardPosition : data.from;
    this.send(records.message('PLAYING_CARD_VALIDATION', {
      userId: owner.userId, tableId: this.id, message: valid ? '' : 'Invalid move', validCard: valid, from: from || '',
      selectedCard: data.selectedCard || '', isMultiple: Boolean(data.isMultiple), previousCard: Boolean(data.previousCard),
      fromArray: [], to: kind === 'AUTO_MOVE_CARD' ? '' : data.to || '', toArray: [], Score: owner.score, scoreValue: value,
    }));
    this.send(this.scores());
    return null;
  }

  scores() {
    return records.message('SCORE_EVENT', {
      playerScoreData: this.seats.map((seat) => ({ tableId: this.id, userId: seat.userId, Score: seat.score })),
    });
  }

  // The clock's end: the time-up, the time bonus and the score board.
  timeUp() {
    if (this.phase !== 'playing') return false;
    this.setPhase('finished');
    this.opponent.score = this.settings.opponentScore;
    this.send(records.message('GAME_TIME_FINISHED', { tableId: this.id, message: 'Time Up' }));
    this.clock.after('bonusGap', () => {
      const base = this.owner.score;
      const bonus = 10;
      this.send(records.message('TIME_BONUS_POPUP_START_TIMER', { userId: this.owner.userId, tableId: this.id, timer: seconds(this.timers.bonusPopup) }));
      this.send(records.message('TIME_BONUS_POPUP_SOCKET_EVENT', {
        isPopup: true, popupType: 'timeBonus', title: 'Time Bonus', baseScore: base, timeBonusScore: bonus, bonusTime: 0,
        finalScore: base + bonus, buttonCounts: 1, button_text: { SubmitScore: 'Submit Score' }, button_methods: 'SubmitScore',
      }));
      this.owner.score = base + bonus;
      this.clock.after('bonusPopup', () => this.scoreBoard());
    });
    return true;
  }

  scoreBoard() {
    this.setPhase('result');
    this.send(records.scoreBoard(this, seconds(this.timers.playAgain)));
  }

  close(reason) {
    if (!this.live()) return;
    this.clock.cancelAll();
    this.setPhase('closed');
    output.line({ event: 'table', tableId: this.id, closed: reason });
  }

  summary() {
    return { tableId: this.id, phase: this.phase, scores: this.seats.map((s) => s.score), stock: this.board.stock.length };
  }
}

module.exports = { Table, deal };
