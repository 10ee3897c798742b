'use strict';
// Every delay of the Poker server, in milliseconds, and the table settings (the shared rules of
// timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace.
const HUMAN_TIMERS = {
  joinGap: 800, // the sign-up → each late joiner's JOIN_TABLE
  roundTimer: 5000, // ROUND_TIMER_STARTED ("timer" in seconds) → LOCK_IN_PERIOD
  lockIn: 1500, // LOCK_IN_PERIOD → ACTIVE_PLAYER_LIST
  dealerGap: 300, // ACTIVE_PLAYER_LIST → CHOOSE_DEALER → COLLECT_BOOT_VALUE
  blindsGap: 600, // COLLECT_BOOT_VALUE → SHOW_MY_CARDS
  dealGap: 1500, // SHOW_MY_CARDS → the first USER_TURN_STARTED
  turn: 15000, // a turn ("time" in seconds)
  botThink: 1200, // USER_TURN_STARTED → a bot's action
  actionGap: 600, // SHOW_MY_PLAY_ACTION → the next turn
  streetGap: 1200, // COLLECT_POT → the board, the board → the next turn
  showdownBase: 4000, // WINNER_DECLARE → the next hand ...
  showdownPerWinner: 4000, // ... and this much more per winner shown
  signUpDelay: 1000, // the sign-up mode "delay"
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  players: 4, // players at a new table, the client included (2 to 6)
  ownSeat: 2, // the client's server seat (0 to 5)
  bootValue: 10, // the big blind; the small blind is half of it
  balance: 1000, // every player's chips at a new table
  balances: '', // "a/b/c": the chips of the client and then the others in seat order (the rest: balance)
  mode: 'signup', // texas, omaha, omahaFive, or the sign-up's "mode" ("signup")
  limitType: 'signup', // noLimit, potLimit, or the sign-up's
  holdRound: false, // the round timer waits for the command "start"
  holdTurns: false, // the client's turns never time out
  holdHands: false, // after a hand the next one waits for the command "next"
  pauseAt: '', // waiting (the sign-up answered), lockIn, dealt, collected (COLLECT_POT sent) (the own cards sent) or botTurn (another seat's turn started), "NAME#n" the n-th time: the road stands still there until "resume"
  leaveAfterHands: 0, // after this many hands the client is sent away (its own LEAVE_TABLE); 0 never
  rejoinAs: 'rejoinTableInfo', // the sign-up acknowledgement's key of a rejoin snapshot: REJOIN_TABLE_INFO or GAME_TABLE_INFO (gameTableInfo)
  signupAck: 'normal', // the sign-up's acknowledgement: normal, empty "data", no "data", no JSON, or no table object
  quoteTexts: false, // every message text goes out wrapped in double quotes
  tableId: '', // the next table's id; empty makes one
  expectToken: '', // the handshake token every connection must carry (empty: any)
  seed: 1,
  logHeartbeats: false,
  botTalk: 0, // a bot's chance in percent of a message, emoji or sticker after each of its actions
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // The client's turns, and the showdown the client plays out on its own clock before the next hand.
  keepHuman: ['turn', 'pingInterval', 'pingTimeout', 'showdownBase', 'showdownPerWinner'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: {
    mode: ['signup', 'texas', 'omaha', 'omahaFive'],
    limitType: ['signup', 'noLimit', 'potLimit'],
    signupAck: ['normal', 'empty', 'nodata', 'text', 'notable'],
    rejoinAs: ['rejoinTableInfo', 'gameTableInfo'],
  },
  demo: {
    usage: 'human pace, six seats with bots, the hand played out by the table',
    settings: { players: 6, botTalk: 30 },
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
