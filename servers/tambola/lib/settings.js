'use strict';
// Timers (milliseconds) and settings of the scripted Tambola server, with their defaults, and the
// rule by which a command or an option changes them.

const HUMAN_TIMERS = {
  joinGap: 800, // between the JOIN_TABLE messages of the players who join
  waiting: 10000, // the waiting time of a new table (its total_Time)
  countdown: 5000, // GAME_START's countdown; its "timer" is this in whole seconds
  interim: 2000, // the end of the countdown to the first ball
  ball: 5000, // a ball's time on screen (its "timer"), the gap to the next ball
  botThink: 700, // a bot's time from holding a pattern to claiming it
  winGap: 1500, // the full house to WINNING
  leaveGap: 3000, // WINNING to the server's own LEAVE_TABLE with leaveAfterGame
  pingInterval: 25000,
  pingTimeout: 20000,
};

const FAST_TIMERS = {
  ...HUMAN_TIMERS,
  joinGap: 30,
  waiting: 400,
  countdown: 1000,
  interim: 50,
  ball: 150,
  botThink: 20,
  winGap: 50,
  leaveGap: 100,
};

const DEFAULT_SETTINGS = {
  bots: 3, // automatic players at the table
  botTickets: 2,
  maxTickets: 6, // the most tickets a sign-up may ask for
  tableId: '', // the next table's id; empty makes one
  noPlayer: false, // the next waiting time ends in NO_PLAYER (no one joins)
  leaveAfterGame: false, // after WINNING the server sends the client away (LEAVE_TABLE leave true)
  leave: true, // the answer to the client's LEAVE_TABLE
  claims: 'judge', // own claims judged, or "refuse": answered with the patterns unchanged
  botClaims: true, // bots claim the patterns their tickets hold
  seed: 1,
  entryFee: 10, // a ticket's cost when the sign-up names none
  startTable: true, // a sign-up starts a table; off, it is only answered
};

function applyChanges(target, defaults, changes) {
  const problems = [];
  for (const [name, value] of Object.entries(changes || {})) {
    if (!Object.prototype.hasOwnProperty.call(defaults, name)) {
      problems.push(`unknown name ${name}`);
      continue;
    }
    const kind = typeof defaults[name];
    let v = value;
    if (kind === 'number') v = Number(value);
    if (kind === 'boolean') v = value === true || value === 'true';
    if (kind === 'number' && !Number.isFinite(v)) {
      problems.push(`${name} needs a number`);
      continue;
    }
    target[name] = v;
  }
  return problems;
}

module.exports = { HUMAN_TIMERS, FAST_TIMERS, DEFAULT_SETTINGS, applyChanges };
