'use strict';
// The scripted Slicewave server's delays (milliseconds) and settings, in the tables of
// common/settings.js.

const HUMAN_TIMERS = {
  joinGap: 1500, // the client's one-entry JOIN_TABLE to the opponent's arrival
  startGap: 500, // the opponent's arrival to DEFAULT_FRUITS and GAME_START_COUNT_DOWN
  search: 30000, // without an opponent: the search's length, then MATCH_NOT_FOUND
  countdown: 3000, // GAME_START_COUNT_DOWN to the first launch
  launch: 1400, // between two launches
  match: 60000, // the match's length: its end sends the result
  botRound: 2500, // the bot opponent's scoring, one OPPONENT_SCORE each
  resultGap: 1000, // GAMEOVER to the result
  pingInterval: 25000,
  pingTimeout: 20000,
};

// The templates the client is told about, by name; the bomb among them.
const FRUITS = ['Apple', 'Banana', 'Bomb', 'Coconut', 'Lemon', 'Orange', 'Peach', 'Pear', 'Strawberry', 'Watermelon'];

const DEFAULT_SETTINGS = {
  opponent: true, // a bot opponent joins; off, the search ends in MATCH_NOT_FOUND
  searchSeconds: 30, // WAITING_PLAYER_TIMER's "timer"
  countdownSeconds: 3, // GAME_START_COUNT_DOWN's "time"
  launches: true, // RANDOM_FRUITS every launch while the match runs
  spawnPoints: 5, // the client's spawn points: launches use 0 .. spawnPoints - 1
  lives: 3,
  botPlays: true, // the bot scores every botRound
  opponentName: 'Slicebot',
  opponentPic: '',
  ownPic: '', // the picture link the answers give the client (empty: the sign-up's)
  tableId: '', // the next table's id; empty makes one
  result: 'auto', // the final result: WINNER or TIE_GAME (auto), or SINGLE_WINNER ("Game Tie" on equal scores)
  seed: 1,
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout', 'match', 'search'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { result: ['auto', 'single'] },
  shorthands: { '--seed': 'seed' },
  demo: {
    usage: 'human pace, a bot opponent that scores every 2.5 s, a one-minute match',
    settings: {},
    timers: {},
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, FRUITS };
