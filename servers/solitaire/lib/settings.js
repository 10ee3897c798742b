'use strict';
// Every delay of the Solitaire server, in milliseconds, and the table settings (the shared rules
// of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  waitingForOpponent: 10000, // WAITING_PLAYER_TIMER's "timer" (seconds in the message)
  opponentJoin: 2000, // the own JOIN_TABLE → the opponent joins
  bootGap: 500, // JOIN_TABLE of two → COLLECT_BOOT_VALUE → GAME_START_COUNT_DOWN
  startCountdown: 3000, // GAME_START_COUNT_DOWN ("time" in seconds) → PROVIDED_CARDS
  dealGap: 300, // PROVIDED_CARDS → GAME_PLAYING_START_TIMER
  match: 120000, // the match clock ("timer" in seconds); GAME_TIME_FINISHED at its end
  bonusGap: 1000, // GAME_TIME_FINISHED → TIME_BONUS_POPUP_START_TIMER and the popup
  bonusPopup: 5000, // the time-bonus popup's "timer" → SCORE_BOARD_DISPLAY
  playAgain: 10000, // SCORE_BOARD_DISPLAY's "playAgainTimer"
  botMove: 6000, // the opponent's score grows by `botStep` this often while the clock runs
  signUpAnswer: 0, // a sign-up → its answer
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  holdOpponent: false, // the opponent joins only on the command "seat"
  holdClock: false, // the match clock never ends by itself; the command "finish" ends it
  validMoves: true, // moves are judged by the rules; false refuses every one
  position: 'deal', // the board: dealt from the seed, or "nearlyDone" (every card face up, the finish offered)
  botStep: 5, // the opponent's score step (0: it never scores)
  opponentScore: -1, // the opponent's score at the end (-1: what it scored)
  tableId: '', // the next table's id; empty makes a 24-character id
  seed: 1, // the deal's seed
  balance: 500, // the sign-up answer's balance
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms; the match clock and the time-bonus popup
  // keep their human length so that a test driving the board is never raced by the clock.
  keepHuman: ['match', 'bonusPopup', 'playAgain', 'waitingForOpponent', 'botMove', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { position: ['deal', 'nearlyDone'] },
  minimum: { opponentScore: -1 },
  demo: {
    usage: 'human pace, a two-minute match against a scoring opponent',
    settings: {},
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
