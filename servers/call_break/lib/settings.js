'use strict';
// Every delay of the server, in milliseconds, and the table settings. The command line sets the
// starting values, the stdin command "timers" and "set" change them; a change applies to what is
// scheduled after it.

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

// Fast pace for tests: the server's own steps take a few ms, but the client's turns keep their
// human length so that a test driving the own seat is never raced by a time-out.
const FAST_TIMERS = Object.fromEntries(Object.entries(HUMAN_TIMERS).map(([name, ms]) => [name, ms === 0 ? 0 : 10]));
Object.assign(FAST_TIMERS, {
  bidTurn: HUMAN_TIMERS.bidTurn,
  turn: HUMAN_TIMERS.turn,
  rejoinTurnLong: HUMAN_TIMERS.rejoinTurnLong,
  rejoinTurnShort: HUMAN_TIMERS.rejoinTurnShort,
  pingInterval: HUMAN_TIMERS.pingInterval,
  pingTimeout: HUMAN_TIMERS.pingTimeout,
});

const PACES = { human: HUMAN_TIMERS, fast: FAST_TIMERS };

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
};

const CHOICES = {
  via: ['signup', 'message'],
  form: ['string', 'object'],
  bidOrder: ['together', 'sequential'],
  scoreOrder: ['seat', 'reverse'],
};

// Applies `changes` to `target` with the types of `defaults`; returns a list of problems.
function applyChanges(target, defaults, changes) {
  const problems = [];
  for (const [name, value] of Object.entries(changes)) {
    if (!(name in defaults)) {
      problems.push(`unknown name ${name}`);
    } else if (typeof defaults[name] === 'number') {
      const number = Number(value);
      if (!Number.isFinite(number) || number < (name === 'dealer' ? -1 : 0)) {
        problems.push(`${name} needs a number, got ${JSON.stringify(value)}`);
      } else target[name] = Math.floor(number);
    } else if (typeof defaults[name] === 'boolean') {
      if (typeof value === 'boolean') target[name] = value;
      else if (value === 'true' || value === 'false') target[name] = value === 'true';
      else problems.push(`${name} needs true or false`);
    } else if (CHOICES[name] && !CHOICES[name].includes(String(value))) {
      problems.push(`${name} is one of ${CHOICES[name].join(', ')}`);
    } else {
      target[name] = String(value);
    }
  }
  return problems;
}

function createConfig({ pace = 'human', demo = false } = {}) {
  const timers = { ...(PACES[pace] || HUMAN_TIMERS) };
  const settings = { ...DEFAULT_SETTINGS };
  if (demo) {
    Object.assign(settings, { forgiving: true, jitter: true, awayAfter: 0 });
    timers.lockIn = 2000;
  }
  return { timers, settings };
}

function seconds(ms) {
  return Math.ceil(ms / 1000);
}

module.exports = { HUMAN_TIMERS, PACES, DEFAULT_SETTINGS, applyChanges, createConfig, seconds };
