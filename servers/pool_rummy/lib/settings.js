'use strict';
// Every delay of the Pool Rummy server, in milliseconds, and the table settings (the shared rules of
// timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  joinGap: 300, // the sign-up answer → JOIN_TABLE
  waitPlayers: 0, // JOIN_TABLE → WAITING_FOR_PLAYER ("timer" in seconds) → ROUND_TIMER_STARTED (0: no wait)
  roundTimer: 5000, // ROUND_TIMER_STARTED ("timer" in seconds) → LOCK_IN_PERIOD
  lockIn: 2000, // LOCK_IN_PERIOD → COLLECT_BOOT_VALUE
  bootGap: 1500, // COLLECT_BOOT_VALUE → TOSS_CARD
  tossGap: 3000, // TOSS_CARD → SET_DEALER
  dealerGap: 500, // SET_DEALER → PROVIDED_CARDS
  dealGap: 3500, // PROVIDED_CARDS → the first USER_TURN_STARTED
  answer: 0, // a table request → its answer (an R answer); the command "release" lets a held one go
  leaveAfterTurn: 0, // the first turn → LEAVE_TABLE for the client (0: never)
  botMove: 1500, // a bot's turn → its pick, its pick → its discard
  turnGap: 500, // a discard → the next USER_TURN_STARTED
  scoreGap: 1500, // the DECLARE answer → SCORE_BORAD
  declareTime: 30000, // with othersDeclare: a bot's valid DECLARE → the others' time to declare their hands
  newGame: 10000, // SCORE_BORAD → NEW_GAME_START and the next deal (its "timer" in seconds)
  ownTurn: 0, // the client's turn → the server picks and discards for it (0: it waits)
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  rummyType: 'signup', // POINT_RUMMY, POOL_RUMMY, DEALS_RUMMY, or the sign-up's ("signup")
  poolType: 101, // the pool of POOL_RUMMY
  dealType: 2, // the deals of DEALS_RUMMY
  players: 2, // seats taken at the table (the client and bots)
  maximumSeat: 0, // the table's seats (0: the sign-up's maximumSeat)
  ownPosition: 0, // the client's position in the seat list
  holdStart: false, // the road stops after JOIN_TABLE until the command "start"
  holdAnswers: false, // table requests are answered only on the command "release"
  tableId: '', // the next table's id; empty makes a 24-character id
  seed: 1,
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
  botDeclare: 0, // the first bot declares and wins on this turn of its own (0: never)
  leaveAfterGame: false, // after a score board, LEAVE_TABLE for the client instead of the next deal
  botDrop: false, // the last bot drops at its first turn of each deal
  split: false, // a pool board with two players left offers the split (SCOREBOARD_TIMER_AND_SPLIT)
  startScores: '', // the game scores the seats start with, "0/0/95" by seat (pool and deals)
  scoreCardRows: 0, // the score card's lines are padded to this many
  rejoin: false, // a sign-up of the user of a running table gets REJOIN_TABLE with its snapshot
  pauseAt: '', // the table's road stands still once it enters this state, until the command "resume"
  watch: false, // the client's seat sits the deals out and watches them ("WATCHING", no hand, no turns)
  othersDeclare: false, // a bot's valid declaration gives the others `declareTime` to declare their hands
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: {
    rummyType: ['signup', 'POINT_RUMMY', 'POOL_RUMMY', 'DEALS_RUMMY'],
  },
  demo: {
    usage: 'human pace, bots at the table',
    settings: { players: 3 },
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
