'use strict';
// Every delay of the Call Break server, in milliseconds, and the table settings (the shared rules
// of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  joinGap: 800, // sign-up answer → each JOIN_TABLE
  roundTimer: 5000, // ROUND_TIMER_STARTED → COLLECT_BOOT_VALUE (its "timer" in seconds)
  lockIn: 0, // LOCK_IN_PERIOD this long before the round timer ends (0: none)
  bootGap: 1500, // COLLECT_BOOT_VALUE → SHOW_MY_CARDS
  dealGap: 5500, // SHOW_MY_CARDS → USER_BID_TURN_STARTED (the deal animation lasts about 4.8 s)
  bidTurn: 30000, // a bid turn; the server bids for the client when it runs out
  botBid: 1000, // a bot's thinking time for its bid
  bidGap: 1000, // last USER_BID_SHOW → first USER_TURN_STARTED
  turn: 30000, // a play turn; the server plays for the client when it runs out
  botThrow: 1000, // a bot's (or an away player's) thinking time for a throw
  throwGap: 500, // USER_THROW_CARD_SHOW → the next USER_TURN_STARTED
  trickGap: 800, // the trick's last throw → WIN_OF_ROUND
  collectGap: 1700, // WIN_OF_ROUND → the next trick's first USER_TURN_STARTED
  roundEndGap: 1500, // the round's last WIN_OF_ROUND → WINNER_DECLARE
  nextRound: 10000, // WINNER_DECLARE → the next round's SHOW_MY_CARDS (its "timer" in seconds)
  newGame: 10000, // the final WINNER_DECLARE's "timer": the client's own countdown to a new game
  // (with "leaveAfterGame": the wait before the server tells the client it left)
  rejoinTurnLong: 20000, // time left of the own turn in the "rejoin-turn-long" snapshot (15 s or more)
  rejoinTurnShort: 10000, // the same in "rejoin-turn-short" (less than 15 s)
  pingInterval: 25000, // Engine.IO ping interval (command line only)
  pingTimeout: 20000, // Engine.IO ping timeout (command line only)
};

const DEFAULT_SETTINGS = {
  scenario: 'main', // the scenario of the next new table
  via: 'signup', // a rejoin snapshot rides in the sign-up answer, or comes as a REJOIN message ("message")
  form: 'string', // the argument's "data" (and every acknowledgement) as a JSON string, or "object"
  seat: 0, // the client's seat
  dealer: -1, // the first round's dealer; -1: the seat before the client, so the client bids and leads first
  rounds: 0, // rounds of a game; 0 takes the sign-up's "totalRound"
  bidOrder: 'together', // one bid turn for every seat at once, or "sequential": one seat after another
  scoreOrder: 'seat', // score board lists in seat order, or "reverse"
  tableId: '', // the next table's id; empty makes one
  awayAfter: 3, // own time-outs in a row that mark the client away (0: never)
  forgiving: false, // a refused throw shows a toast and restarts the turn
  jitter: false, // bots' thinking times vary a little
  maxTieBreakers: 3, // tie-breaker rounds before the lowest tied seat wins
  leaveAfterGame: false, // after the final board the client is told it left (LEAVE_TABLE "LEFT")
  balance: 500, // a new user's wallet
  oldToken: 'older-game-access-token-7f3a9c', // the access token of the older running game (REJOIN_POPUP)
  seed: 1, // the deal's seed
  players: 'one', // the newest connection is the client; "each": every player at a table of their own (common/hall.js)
};

// The tables of the server, as the shared options, settings and demo read them.
const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms, but the client's turns keep their human
  // length so that a test driving the own seat is never raced by a time-out.
  keepHuman: ['bidTurn', 'turn', 'rejoinTurnLong', 'rejoinTurnShort', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  hiddenSettings: ['scenario'],
  choices: {
    via: ['signup', 'message'],
    form: ['string', 'object'],
    bidOrder: ['together', 'sequential'],
    scoreOrder: ['seat', 'reverse'],
    players: ['one', 'each'],
  },
  minimum: { dealer: -1 },
  // Bots that think about a second (varied), a lock-in before each game, never "away", forgiving;
  // any number of players, each at a table of their own.
  demo: {
    usage: 'human pace, forgiving, bots that vary their thinking time, a table for each player',
    settings: { forgiving: true, jitter: true, awayAfter: 0, players: 'each' },
    timers: { lockIn: 2000 },
  },
  shorthands: {
    '--seed': 'seed', '--seat': 'seat', '--dealer': 'dealer', '--rounds': 'rounds',
    '--form': 'form', '--via': 'via', '--bid-order': 'bidOrder',
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

function createConfig({ pace = 'human', demo = false } = {}) {
  return common.createConfig(TABLES, { pace, demo });
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, createConfig, seconds: common.seconds };
