'use strict';
// Every delay of the Chowka Bara server, in milliseconds, and the table settings (the shared rules
// of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

const HUMAN_TIMERS = {
  joinGap: 800, // the table message → each NEW_USER
  lockGap: 600, // the last seat → TABLE_LOCK
  bootGap: 600, // TABLE_LOCK → COLLECT_BOOT → GAME_START
  startTimer: 5000, // GAME_START's countdown ("timer" in seconds) → the first TURN_INFO
  turn: 30000, // a turn of the client's seat; EXTRA_TIME when it runs out
  extraTime: 10000, // EXTRA_TIME's length; TURN_MISSED when it runs out
  botThink: 900, // a bot's thinking time before a throw, a move or a pass
  throwGap: 1200, // DICE_ANIMATION_STARTED → what follows it (the cowries take about 0.9 s to fall)
  walkStep: 200, // MOVE → what follows it: this per step of the walk ...
  walkGap: 700, // ... plus this
  turnGap: 500, // a turn's end → the next TURN_INFO
  winGap: 1200, // the last token home → WINNER_DECLARE
  rejoinTurn: 20000, // the client's turn time left in the "rejoin-running" snapshot
  pingInterval: 25000, // Engine.IO ping interval (command line only)
  pingTimeout: 20000, // Engine.IO ping timeout (command line only)
};

const DEFAULT_SETTINGS = {
  scenario: 'main', // the scenario of the next new table
  seat: 1, // the client's seat (1 to the table size)
  players: 0, // the table size, 2 or 4; 0 takes the sign-up's "playerCount"
  join: 'create', // the client founds the table (CREATE_TABLE then NEW_USER) or joins it ("join": JOIN_TABLE)
  fill: 3, // bots that join; fewer than the free seats keeps the table gathering
  firstSeat: 1, // the seat of the first turn
  throws: '', // the next throw values, in order ("3,4,2"); random once they run out
  skipAfter: 3, // 4s or 8s in a row that skip the turn (0: never)
  killThrow: true, // a kill earns one more throw
  token: '', // the handshake token the server expects; empty takes any
  jitter: false, // bots' thinking times vary a little
  winAmount: '36', // WINNER_DECLARE's "winAmount"
  tableId: '', // the next table's id; empty makes one
  seed: 1, // the throws' seed
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['turn', 'extraTime', 'rejoinTurn', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  hiddenSettings: ['scenario'],
  choices: { join: ['create', 'join'] },
  minimum: {},
  demo: {
    usage: 'human pace, bots that vary their thinking time',
    settings: { jitter: true },
    timers: { botThink: 1200 },
  },
  shorthands: { '--seed': 'seed', '--seat': 'seat', '--players': 'players', '--join': 'join', '--fill': 'fill', '--throws': 'throws' },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
