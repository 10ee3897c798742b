'use strict';
// The scripted Swapfire server's delays (milliseconds) and settings, in the tables of
// common/settings.js.

const HUMAN_TIMERS = {
  joinGap: 1500, // the client's JOIN_TABLE to the opponent's arrival (JOIN_TABLE with isPlayScreen)
  splashGap: 2500, // the opponent's arrival to ROUND_TIMER_STARTED (the client's splash shows meanwhile)
  countdown: 5000, // ROUND_TIMER_STARTED to the first turn; its "timer" is this in whole seconds
  botMove: 1500, // the bot's thinking before each move
  turn: 30000, // a turn's time; the client's unmoved turn ends in automatic moves
  turnGap: 800, // a turn's last move to the next USER_TURN_STARTED
  toolAnswer: 0, // a tool request to its answer (a test holds it to act before the answer)
  toolGap: 1500, // a hammer, reshuffle or booster answer to the turn's USER_TURN_STARTED (the animation's time)
  winGap: 1500, // the last turn's end to WINNER_DECLARE
  pingInterval: 25000,
  pingTimeout: 20000,
};

const DEFAULT_SETTINGS = {
  rounds: 5, // rounds of a match
  moves: 2, // moves of each turn
  turnSeconds: 30, // USER_TURN_STARTED's turnTimer and GAME_TABLE_INFO's totalUserTurnTimer
  countdownSeconds: 5, // ROUND_TIMER_STARTED's timer
  seat: 0, // the client's seat (0 or 1); the bot takes the other
  opponent: true, // a bot joins; off, the client waits alone
  tableId: '', // the next table's id; empty makes one
  startTable: true, // a sign-up starts a table; off, it is only answered
  rejoin: true, // a sign-up of the same player while the match runs answers with the snapshot
  heartbeatAnswer: 'ack', // how a HEART_BEAT is answered: ack, message or bare (the event without argument)
  enNumbers: false, // "en" written as the event's number
  ownFirst: true, // the client's entry first in WINNER_DECLARE
  botInvalid: 3, // every n-th try of the bot is a swap that lines up nothing (0: never)
  hints: 5, // hints of each player a match
  boosterCharge: 10, // own-colour pieces cleared that charge the play booster
  botTools: '', // the bot's tools, one at the start of each of its turns, joined by + (or commas on stdin): hint, hammer, disarm, reshuffle, booster
  seed: 1,
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['turn', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { heartbeatAnswer: ['ack', 'message', 'bare'] },
  shorthands: { '--seed': 'seed', '--seat': 'seat' },
  demo: {
    usage: 'human pace, a bot opponent that uses its tools, 5 rounds of 2 moves a turn',
    settings: { botTools: 'hint+hammer+reshuffle+booster' },
    timers: { turn: 15000 },
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES };
