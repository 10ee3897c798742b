'use strict';
// Every delay of the Blackjack server, in milliseconds, and the table settings (the shared rules
// of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  joinGap: 800, // the sign-up answer → each bot's JOIN_TABLE
  startGap: 1000, // the table full → ACTIVE_PLAYER
  roundTimer: 5000, // ACTIVE_PLAYER → COLLECT_BOOT_VALUE (its "gameTimer" in seconds)
  lockIn: 1000, // TABLE_LOCK this long before the round timer ends (0: none)
  bootGap: 2000, // COLLECT_BOOT_VALUE → CARD_DISTRIBUTE
  dealCard: 200, // per dealt card: CARD_DISTRIBUTE → GLOBAL_ROUND_TIMER_START after 2n of them
  dealEndGap: 300, // and this much more, so the client's deal has ended (its suggestion shown)
  cardSelection: 8000, // GLOBAL_ROUND_TIMER_START → the reveal (its "timer" in seconds)
  botChoose: 1500, // a bot's choice of the card to show
  revealGap: 500, // every shown card chosen → SHOW_ONE_CARD
  turnGap: 1500, // the reveal (or a finished turn) → the next USER_TURN_TIMER
  turn: 8000, // a turn: every player still in may hit, stand or fold (its "timer" in seconds)
  botThink: 1200, // a bot's thinking time in a turn (the k-th bot of a turn waits k times)
  actedGap: 500, // everybody acted → the turn ends
  resultGap: 800, // the last turn → WINNING
  walletGap: 300, // WINNING → USER_WALLET
  newGame: 6000, // WINNING → the next game's ACTIVE_PLAYER
  botEmoji: 9000, // with "botEmojis": the time between two emojis of the bots
  pingInterval: 25000, // Engine.IO ping interval (command line only)
  pingTimeout: 20000, // Engine.IO ping timeout (command line only)
};

const DEFAULT_SETTINGS = {
  scenario: 'main', // the scenario of the next new table
  players: 4, // players at a table (2 to 6), the client and bots
  seat: 0, // the client's seat (0 to 5)
  boot: 10, // the boot every player pays into the pot
  balance: 500, // a new player's chips
  isAppkill: true, // the answer to the client's own LEAVE_TABLE ends the app (false: the client stays)
  leaveAfterGame: false, // after the first result the server sends the client's player away (isAppkill true)
  watching: false, // the client joins a game already running and watches it
  botEmojis: false, // the bots send emojis now and then
  jitter: false, // bots' thinking times vary a little
  tableId: '', // the next table's id; empty makes one of 24 hex digits
  seed: 1, // the deck's seed
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms, but the client's card choice and turns keep
  // their human length so that a test driving the own seat is never raced by a time-out.
  keepHuman: ['cardSelection', 'turn', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  hiddenSettings: ['scenario'],
  minimum: { players: 2 },
  demo: {
    usage: 'human pace, a table of four, bots that vary their thinking time and send emojis',
    settings: { players: 4, jitter: true, botEmojis: true, isAppkill: true },
    timers: {},
  },
  shorthands: { '--seed': 'seed', '--seat': 'seat', '--players': 'players' },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
