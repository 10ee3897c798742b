'use strict';
// The server's timers (milliseconds) and settings, with the command line's and stdin's way of
// changing them by name.

const HUMAN_TIMERS = {
  opponentJoin: 2000, // SELECT_TABLE with one player → the bot joins
  collectGap: 800, // SELECT_TABLE of two → COLLECT_ENTRYFEE → GAME_START
  startFactor: 1, // the start countdown's seconds times this before the first TURN_INFO
  turnFactor: 1, // a turn's seconds times this before it times out
  matchMakingFactor: 1, // MatchMakingTimer times this before NO_PLAYER (with noOpponent)
  botThink: 1200, // a bot's thinking time
  actionGap: 600, // the bot's CHECK_MOVE → its turn ends
  actionWait: 5000, // the client's CHECK_MOVE → its turn ends without an ACTION
  exchangeWait: 20000, // EXCHANGE → the first choice is taken for the client
  turnGap: 200, // a move's end → the next TURN_INFO
  leaveGap: 1500, // the result → LEAVE_TABLE with leaveAfterGame
  pingInterval: 25000,
  pingTimeout: 20000,
};

const FAST = {
  opponentJoin: 10, collectGap: 10, matchMakingFactor: 0.01, botThink: 10, actionGap: 10,
  turnGap: 10, leaveGap: 50,
};

const DEFAULT_SETTINGS = {
  mode: 'signup', // quick | classic | signup (the sign-up's "mode")
  colour: 'white', // white | black | alternate
  position: 'standard', // standard | castle | promotion | promotion-black
  moves: 20, // quick mode: moves of each player
  globalTimer: 300, // classic mode: each player's clock, seconds
  quickTurn: 15, // seconds of a quick turn
  classicTurn: 25, // seconds of a classic turn
  startTimer: 3, // GAME_START's countdown, seconds
  matchMakingTimer: 30, // SELECT_TABLE's MatchMakingTimer, seconds
  missLimit: 3, // missed turns that lose the game
  botMoves: '', // the bot's first moves, "e7e5/g8f6" (a move that is not legal is skipped)
  promotionChoices: 4, // pieces offered in EXCHANGE (queen, rook, bishop, knight)
  isExchange: true, // EXCHANGE's isExchange
  autoPlay: false, // a client turn that runs out is played for it
  noOpponent: false, // nobody joins: NO_PLAYER after the matchmaking time
  holdOpponent: false, // the bot joins only on the command "seat"
  holdStart: false, // the first turn waits for the command "start"
  holdTurns: false, // turns never time out
  holdBot: false, // the bot moves only on the command "bot"
  leaveAfterGame: false, // LEAVE_TABLE for the client leaveGap after the result
  leaveAfterSignUp: 0, // ms after the sign-up answer, LEAVE_TABLE for the client (0: never)
  leaveMode: 'answer', // answer (LEAVE_TABLE at once) | result (the opponent wins, then LEAVE_TABLE)
  moveReplyDelay: 0, // ms before a MOVE is answered
  tableId: '', // the next table's id; empty makes a 24-character id
  botPicture: '',
  seed: 1,
  logHeartbeats: false,
};

function coerce(template, given) {
  if (typeof template === 'number') {
    const n = Number(given);
    return Number.isFinite(n) ? n : undefined;
  }
  if (typeof template === 'boolean') {
    if (given === true || given === 'true' || given === undefined) return true;
    if (given === false || given === 'false') return false;
    return undefined;
  }
  return given === undefined || given === null ? undefined : String(given);
}

// Applies {name: value} to `target`; returns the problems.
function applyChanges(target, template, changes) {
  const problems = [];
  for (const [name, given] of Object.entries(changes)) {
    if (!(name in template)) {
      problems.push(`${name} is none of ${Object.keys(template).join(', ')}`);
      continue;
    }
    const value = coerce(template[name], given);
    if (value === undefined) problems.push(`${name}: ${JSON.stringify(given)} is no ${typeof template[name]}`);
    else target[name] = value;
  }
  return problems;
}

function createConfig({ pace }) {
  const timers = { ...HUMAN_TIMERS, ...(pace === 'fast' ? FAST : {}) };
  return { timers, settings: { ...DEFAULT_SETTINGS } };
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, applyChanges, createConfig };
