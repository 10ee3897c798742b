'use strict';
// The scripted Tambola server's delays (milliseconds) and settings, in the tables of
// common/settings.js.

const HUMAN_TIMERS = {
  joinGap: 800, // between the JOIN_TABLE messages of the players who join
  waiting: 10000, // the waiting time of a new table (its total_Time)
  countdown: 5000, // GAME_START's countdown; its "timer" is this in whole seconds, rounded up
  interim: 2000, // the end of the countdown to the first ball
  ball: 5000, // a ball's time on screen (its "timer"), the gap to the next ball
  botThink: 700, // a bot's time from holding a pattern to claiming it
  winGap: 1500, // the full house to WINNING
  leaveGap: 3000, // WINNING to the server's own LEAVE_TABLE with leaveAfterGame
  pingInterval: 25000,
  pingTimeout: 20000,
};

const SCENARIOS = ['main', 'rejoin-waiting', 'rejoin-countdown', 'rejoin-play', 'rejoin-win'];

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
  startTable: true, // a sign-up starts a table; off, it is only answered
  entryFee: 10, // a ticket's cost when the sign-up names none
  seed: 1,
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { claims: ['judge', 'refuse'] },
  shorthands: { '--seed': 'seed' },
  demo: {
    usage: 'human pace, five bots, a 20 s waiting time and 4 s balls',
    settings: { bots: 5 },
    timers: { waiting: 20000, ball: 4000 },
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, SCENARIOS, TABLES };
