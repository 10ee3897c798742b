'use strict';
// Every delay of the Ludo server, in milliseconds, and the table settings (the shared rules of
// timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  connectionSuccess: 0, // the connection → CONNECTION_SUCCESS
  joinGap: 1500, // the first JOIN_TABLE (the client alone) → the full table's JOIN_TABLE
  lockGap: 800, // the full table → GAME_TIMER_START
  gameTimer: 5000, // GAME_TIMER_START → the match (its "waitingTimer" in seconds)
  mainTimer: 600000, // the DICE mode's match clock (MAIN_GAME_TIMER_START's "waitingTimer")
  turn: 15000, // the client's turn; then TURN_MISSED and the next turn
  botMove: 1200, // a bot's roll, and again its move
  moveGap: 900, // a MOVE_TOKEN → the next USER_TURN_START
  resultGap: 1500, // the last move → BATTLE_FINISH
  extraTime: 5000, // the client's extra time after its turn ran out (with the setting `extraTime`)
  tieGap: 4000, // TIE_BREAKER → BATTLE_FINISH
  pingInterval: 25000, // Engine.IO ping interval (command line only)
  pingTimeout: 20000, // Engine.IO ping timeout (command line only)
};

const DEFAULT_SETTINGS = {
  players: 0, // seats at a new table (2 or 4); 0 takes the sign-up's "maxPlayer"
  seat: 0, // the client's seat, 0-based (modulo the table size)
  mode: 'signup', // the table's mode: the sign-up's "gameModeName", or CLASSIC, DICE, NUMBER
  turns: 8, // turns of the match (every seat's together); then BATTLE_FINISH
  connectionSuccess: true, // false: the server never sends CONNECTION_SUCCESS
  tableId: '', // the next table's id; empty makes a 24-digit hex id
  jitter: false, // bots' thinking times vary a little
  seed: 1, // the dice's seed; the n-th table of a run uses seed + n - 1
  leaveAfterGame: false, // true: `resultGap` after BATTLE_FINISH the server sends LEAVE_TABLE for the client's seat
  extraTime: false, // true: once a turn the client's run-out turn gets USER_EXTRA_TIME_START and the `extraTime` timer
  tieAtEnd: false, // true: the match ends level (every seat still playing takes the best score), so TIE_BREAKER decides
  botLeaves: -1, // a bot's seat that leaves the table (LEAVE_TABLE) once `botLeaveTurn` turns were played; -1 none
  botLeaveTurn: 2,
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms, but the client's turn keeps its human length
  // so that a test driving the own seat is never raced by a time-out.
  keepHuman: ['turn', 'mainTimer', 'extraTime', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { mode: ['signup', 'CLASSIC', 'DICE', 'NUMBER'] },
  demo: {
    usage: 'human pace, bots that vary their thinking time',
    settings: { jitter: true },
    timers: {},
  },
  shorthands: { '--seed': 'seed', '--seat': 'seat', '--players': 'players', '--mode': 'mode', '--turns': 'turns' },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
