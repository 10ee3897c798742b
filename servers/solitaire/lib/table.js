'use strict';
// One Solitaire match of the client against a scoring opponent: the join, the wait, the boot, the
// start countdown, the deal from the seed, the match clock, the time bonus and the score board.
// Every delay is a timer of its kind on the table's Clock, so a test can hold any step.

const output = require('../../common/output');
const { Clock } = require('../../common/clock');
const { createRng } = require('../../common/random');
const records = require('./records');
const { Klondike } = require('./klondike');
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

// A board one step from the end: every suit's ace to ten on its foundation, the jacks, queens
// and kings face up in four alternating columns, stock and waste empty.
function nearlyDone() {
  const foundations = {};
  for (const suit of records.SUITS) foundations[suit] = Array.from({ length: 10 }, (_, i) => ({ name: `${suit}-${i + 1}`, up: true }));
  const column = (a, b) => [13, 12, 11].map((rank, i) => ({ name: `${i % 2 === 0 ? a : b}-${rank}`, up: true }));
  const tab = [column('Spade', 'Heart'), column('Heart', 'Spade'), column('Club', 'Diamond'), column('Diamond', 'Club'), [], [], []];
  return { tab, stock: [], waste: [], foundations };
}

const POSITIONS = { deal, nearlyDone: () => nearlyDone() };

class Table {
  constructor({ id, owner, timers, settings, link, seed }) {
    this.id = id;
    this.timers = timers;
    this.settings = settings;
    this.link = link;
    this.clock = new Clock((kind) => timers[kind]);
    this.phase = 'waiting';
    this.board = new Klondike(settings.position === 'nearlyDone' ? nearlyDone() : deal(seed));
    this.autoPlayOffered = false;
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
      if (this.settings.botStep > 0) this.clock.after('botMove', () => this.botTurn());
      this.offerAutoPlay();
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

  get undoAllowed() {
    return this.board.lastMove !== null;
  }

  // A move of the client, dragged (PLAYING_CARD) or tapped (AUTO_MOVE_CARD, the server picks the
  // target): judged by the rules, answered, and followed by the scores.
  clientMove(kind, data) {
    if (this.phase !== 'playing') return 'the match is not running';
    const owner = this.owner;
    const tapped = kind === 'AUTO_MOVE_CARD';
    const selectedCard = typeof data.selectedCard === 'string' ? data.selectedCard : '';
    const move = !this.settings.validMoves ? { valid: false, reason: 'every move refused' }
      : tapped ? this.board.pick(data.cardPosition, selectedCard) : this.board.judge({ from: data.from, to: data.to, selectedCard });
    if (move.valid) {
      owner.score = Math.max(0, owner.score + (move.penalty ? -move.scoreValue : move.scoreValue));
      owner.moves += 1;
    } else {
      output.line({ event: 'move', valid: false, reason: move.reason });
    }
    const from = tapped ? move.from || data.cardPosition || '' : data.from || '';
    const to = tapped ? move.to || '' : data.to || '';
    this.send(records.message('PLAYING_CARD_VALIDATION', {
      userId: owner.userId, tableId: this.id, message: move.valid ? '' : 'Invalid move', validCard: Boolean(move.valid), from,
      selectedCard, isMultiple: move.valid ? move.isMultiple : Boolean(data.isMultiple),
      previousCard: move.valid ? move.previousCard : Boolean(data.previousCard),
      fromArray: move.valid ? records.cards(move.fromArray) : [], to, toArray: move.valid ? records.cards(move.toArray) : [],
      Score: owner.score, scoreValue: move.valid ? move.scoreValue : 0,
    }));
    this.send(this.scores());
    if (move.valid) this.offerAutoPlay();
    return null;
  }

  // The finishing offer, once, when every card is face up.
  offerAutoPlay() {
    if (this.autoPlayOffered || !this.board.allFaceUp() || this.board.done()) return;
    this.autoPlayOffered = true;
    this.send(records.message('SHOW_AUTO_PLAY_BUTTON', { userId: this.owner.userId, tableId: this.id, allCardOpen: true, autoPlayButton: true }));
  }

  clientUndo() {
    if (this.phase !== 'playing') return 'the match is not running';
    const undo = this.board.undo();
    if (!undo) return 'nothing to undo';
    const owner = this.owner;
    owner.score = Math.max(0, owner.score - undo.scoreValue);
    this.send(records.message('UNDO_CARD', {
      multipleCardOpen: undo.multipleCardOpen, previousCard: false, selectedCard: undo.selectedCard, from: undo.from,
      fromArray: records.cards(undo.fromArray), to: undo.to, toArray: records.cards(undo.toArray), Score: owner.score,
      scoreValue: undo.scoreValue, tableId: this.id, userId: owner.userId,
    }));
    this.send(this.scores());
    return null;
  }

  clientAutoPlay() {
    if (this.phase !== 'playing') return 'the match is not running';
    if (!this.autoPlayOffered) return 'the finish was not offered';
    const owner = this.owner;
    const entries = this.board.finish().map((move) => {
      owner.score += move.scoreValue;
      return {
        userId: owner.userId, tableId: this.id, selectedCard: move.selectedCard, previousCard: move.previousCard, message: '',
        validCard: true, from: move.from, fromArray: records.cards(move.fromArray), to: move.to, toArray: records.cards(move.toArray),
        Score: owner.score, scoreValue: move.scoreValue,
      };
    });
    this.send(records.message('AUTO_PLAY', entries));
    this.send(this.scores());
    if (this.board.done()) {
      this.send(records.message('ALL_CARD_SET_IN_FOUNDATION', { userId: owner.userId, tableId: this.id, message: 'All cards set' }));
      this.clock.after('bonusGap', () => this.timeUp('Game Over'));
    }
    return null;
  }

  // The opponent's score grows while the clock runs.
  botTurn() {
    if (this.phase !== 'playing') return;
    this.opponent.score += this.settings.botStep;
    this.send(records.message('SCORE_EVENT', {
      playerScoreData: [{ tableId: this.id, userId: this.opponent.userId, Score: this.opponent.score }],
    }));
    this.clock.after('botMove', () => this.botTurn());
  }

  scores() {
    return records.message('SCORE_EVENT', {
      playerScoreData: this.seats.map((seat) => ({ tableId: this.id, userId: seat.userId, Score: seat.score })),
    });
  }

  // The clock's end: the time-up, the time bonus and the score board.
  timeUp(message = "Time's Up") {
    if (this.phase !== 'playing') return false;
    const secondsLeft = this.secondsLeft();
    this.setPhase('finished');
    if (this.settings.opponentScore >= 0) this.opponent.score = this.settings.opponentScore;
    this.send(records.message('GAME_TIME_FINISHED', { tableId: this.id, message }));
    this.clock.after('bonusGap', () => {
      const base = this.owner.score;
      const bonus = this.board.done() ? secondsLeft : 0;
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
    return {
      tableId: this.id, phase: this.phase, scores: this.seats.map((s) => s.score), stock: this.board.stock.length,
      board: records.piles(this.board),
    };
  }
}

module.exports = { Table, deal, nearlyDone, POSITIONS };
