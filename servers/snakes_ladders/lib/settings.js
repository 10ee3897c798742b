'use strict';
// Every delay of the Snakes and Ladders server, in milliseconds, and the table settings (the
// shared rules of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  joinGap: 1000, // sign-up answer → CREATE_TABLE (or JOIN_TABLE) → each NEW_USER
  lockGap: 600, // the last seat taken → TABLE_LOCK → GAME_START
  gameStart: 5000, // GAME_START → the first TURN_INFO (its "timer" in seconds)
  turn: 15000, // the client's turn ("totalTime"); then EXTRA_TIME, or with "autoPlay" the server moves for it
  extraTime: 5000, // the client's extra time; then TURN_MISSED
  botMove: 1200, // a bot's thinking time for its pick
  stepTime: 150, // per cell of a walk: the next turn waits for the client's animation
  moveGap: 900, // a MOVE → the next TURN_INFO, beyond the walk's steps
  passGap: 900, // a turn without a movable pawn → TURN_PASS → the next turn
  resultGap: 1500, // the last move → WINNER_DECLARE
  newGame: 10000, // with "leaveAfterGame": WINNER_DECLARE → LEAVE_TABLE that sends the client away
  pingInterval: 25000, // Engine.IO ping interval (command line only)
  pingTimeout: 20000, // Engine.IO ping timeout (command line only)
};

const DEFAULT_SETTINGS = {
  players: 0, // seats at a new table (2, 3 or 4); 0 takes the sign-up's "noOfPlayer" ("playerCount")
  seat: 1, // the client's seat, 1-based (modulo the table size)
  via: 'create', // the client gets CREATE_TABLE alone, or ("join") JOIN_TABLE with the bots seated before it
  totalMoves: 8, // moves each player has
  pawns: 4, // pawns a player has
  board: 0, // "gameBoardNo" of a new table
  mode: 'signup', // the table's mode flag: the sign-up's "mode", or "true" / "false"
  firstTurn: 1, // the seat of the first turn
  autoPlay: false, // the client's turn that runs out is played by the server (no extra time)
  maxMissed: 3, // missed turns after which the client is put out (ALERT); 0: never
  quoted: false, // every "res" text wrapped in one more pair of double quotes
  leaveAfterGame: false, // newGame ms after WINNER_DECLARE, LEAVE_TABLE for the client's seat
  jitter: false, // bots' thinking times vary a little
  tableId: '', // the next table's id; empty makes a 24-digit hex id
  seed: 1, // the dice's seed; the n-th table of a run uses seed + n - 1
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms, but the client's turn and extra time keep
  // their human length so that a test driving the own seat is never raced by a time-out; so does
  // the walk's wait, so that the client finishes a move before the next turn.
  keepHuman: ['turn', 'extraTime', 'stepTime', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { via: ['create', 'join'], mode: ['signup', 'true', 'false'] },
  demo: {
    usage: 'human pace, bots that vary their thinking time',
    settings: { jitter: true },
    timers: {},
  },
  shorthands: { '--seed': 'seed', '--seat': 'seat', '--players': 'players', '--moves': 'totalMoves', '--board': 'board' },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
