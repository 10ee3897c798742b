'use strict';
// Every delay of the Chess server, in milliseconds, and the table settings (the shared rules of
// timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

// The human pace: what a person at the real window plays against.
const HUMAN_TIMERS = {
  opponentJoin: 2000, // SELECT_TABLE with one player → the bot joins
  collectGap: 800, // SELECT_TABLE of two → COLLECT_ENTRYFEE → GAME_START
  startCountdown: 3000, // GAME_START → the first TURN_INFO (its "timer" in seconds)
  quickTurn: 15000, // a quick turn ("UserTime" in seconds); it times out after this
  classicTurn: 25000, // a classic turn
  noPlayer: 30000, // the matchmaking wait ("MatchMakingTimer" in seconds), then NO_PLAYER with noOpponent
  botThink: 1200, // the bot's thinking time
  actionGap: 600, // the bot's CHECK_MOVE → its turn ends
  actionWait: 5000, // the client's CHECK_MOVE → its turn ends without an ACTION
  exchangeWait: 20000, // EXCHANGE → the first choice is taken for the client
  turnGap: 200, // a move's end → the next TURN_INFO
  leaveGap: 1500, // the result → LEAVE_TABLE with leaveAfterGame; LEAVE_TABLE with leaveMode "result"
  moveReply: 0, // a MOVE request → its answer
  leaveAfterSignUp: 0, // the sign-up answer → LEAVE_TABLE for the client (0: never)
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  mode: 'signup', // quick, classic, or the sign-up's "mode" ("signup")
  colour: 'white', // the client's colour: white, black, or alternate by table
  position: 'standard', // the board of a new table (positions.js)
  moves: 20, // quick mode: moves of each player
  globalTimer: 300, // classic mode: each player's clock, seconds
  missLimit: 3, // missed turns that lose the game
  botMoves: '', // the bot's first moves, "e7e5/g8f6" (a move that is not legal there is skipped)
  promotionChoices: 4, // pieces offered by EXCHANGE: queen, rook, bishop, knight
  isExchange: true, // EXCHANGE's "isExchange"
  autoPlay: false, // a client turn that runs out is played for it
  noOpponent: false, // nobody joins: NO_PLAYER after the matchmaking wait
  holdOpponent: false, // the bot joins only on the command "seat"
  holdStart: false, // the first turn waits for the command "start"
  holdTurns: false, // turns never time out
  holdBot: false, // the bot moves only on the command "bot"
  leaveAfterGame: false, // LEAVE_TABLE for the client leaveGap after the result
  leaveMode: 'answer', // LEAVE_TABLE from the client: answered at once, or the opponent wins first ("result")
  hbReply: 'message', // a heartbeat is answered by its acknowledgement and an "HB" message, the
  // acknowledgement alone ("ack"), or the server's "HEART_BEAT" event ("event")
  tableId: '', // the next table's id; empty makes a 24-character id
  seed: 1,
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  // Fast pace: the server's own steps take a few ms; the client's turns, its commit after a move
  // and its promotion choice keep their human length, so that a test driving the own side is
  // never raced by a time-out.
  keepHuman: ['quickTurn', 'classicTurn', 'actionWait', 'exchangeWait', 'pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: {
    mode: ['signup', 'quick', 'classic'],
    colour: ['white', 'black', 'alternate'],
    position: ['standard', 'castle', 'promotion', 'promotion-black'],
    leaveMode: ['answer', 'result'],
    hbReply: ['message', 'ack', 'event'],
  },
  // A bot that plays legal moves, the client's timed-out turns played for it, the colours taking
  // turns from table to table, and leaving the table handing the game to the bot first.
  demo: {
    usage: 'human pace, a bot that plays legal moves, timed-out own turns played for the client',
    settings: { autoPlay: true, colour: 'alternate', leaveMode: 'result' },
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges, seconds: common.seconds };
