'use strict';
// Every delay of the Dominoes server, in milliseconds, and the table settings (the shared rules of
// timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

const HUMAN_TIMERS = {
  opponentJoin: 2000, // the new-table answer with a free seat → JOIN_TABLE of the bot
  roundStart: 5000, // ROUND_TIMER_STARTED's countdown ("timer" in seconds)
  lockIn: 1000, // ROUND_TIMER_STARTED → LOCK_IN_PERIOD
  popupAfterSignUp: 0, // the sign-up answer → a commonPopup whose OK quits (0: never)
  dealToTurn: 3500, // SHOW_MY_PILES → the first USER_TURN_STARTED (the client's deal flies meanwhile)
  botThink: 1500, // the bot's turn → its throw or draw
  roundEndAnimation: 4000, // GAME_PAUSE_RESUME_TIMER (paused, both hands) → WIN_OF_ROUND
  nextRound: 5000, // WIN_OF_ROUND → the resume and the next round's deal
  turnTime: 15000, // a turn's "time" (seconds in the message)
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  seat: 0, // the client's seat in the sign-up answer, 0 or 1
  opponent: 'later', // the other seat: "later" (free, then JOIN_TABLE), "seated" (in the answer), "never" (stays free)
  seats: 'two', // the answer's seats list: "two", or "one" (the client's seat alone)
  holdStart: false, // ROUND_TIMER_STARTED waits for the command "start"
  bootValue: '10', // the entry fee the answer shows
  winningScores: 100,
  tableId: '', // the next table's id; empty makes one
  opponentName: 'Kabirdas',
  opponentPicture: '',
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
  seed: 1, // the deals' seeded source
  firstTurn: 'client', // who opens each round: "client" or "bot"
  holdDeal: false, // the first deal waits for the command "deal" after the countdown's start
  holdBot: false, // the bot's moves wait for the command "bot"
  rejoin: false, // a sign-up on a new connection to a running table gets its snapshot ("isRejoin")
  bonuses: false, // a throw that leaves the open ends at a multiple of 5 scores them (USER_GET_BONUS)
  snapshot: 'whole', // the rejoin answer: "whole", or "onePlayer" (a bad one: the first player detail alone)
  turnTimeout: false, // the client's turn runs out after `turnTime` (a miss: the turn passes)
  missLimit: 3, // misses that remove the client's seat ("isTurnMissExpire") and let the bot win
  botLeaves: 0, // the bot leaves the table at its n-th move (0: never) and the client wins
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout', 'turnTime'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { opponent: ['later', 'seated', 'never'], seats: ['two', 'one'], firstTurn: ['client', 'bot'], snapshot: ['whole', 'onePlayer'] },
  demo: {
    usage: 'human pace, an opponent who joins after 2 s, a 5 s round countdown, bonuses and rejoins',
    settings: { bonuses: true, rejoin: true },
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
