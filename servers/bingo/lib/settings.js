'use strict';
// The scripted Bingo server's delays (milliseconds) and settings, in the tables of
// common/settings.js.

const HUMAN_TIMERS = {
  joinGap: 1500, // the client's JOIN_TABLE to the opponent's NEW_USER and second JOIN_TABLE
  startGap: 1000, // the opponent's arrival to GAME_START
  countdown: 3000, // GAME_START to the first ball; its "timer" is this in whole seconds, rounded up
  ball: 6000, // a ball's time on screen (its totalTime), the gap to the next ball
  winGap: 1500, // the last ball's end to TIME_OVER and SCORE_BOARD
  boardGap: 2500, // SCORE_BOARD to WINNER_DECLARE
  pingInterval: 25000,
  pingTimeout: 20000,
};

const DEFAULT_SETTINGS = {
  balls: 30, // balls called in a match
  matchSeconds: 180, // the match clock (JOIN_TABLE's totalTime)
  opponent: true, // a bot joins the client's table; off, the client waits alone
  tableId: '', // the next table's id; empty makes one
  echoToken: false, // the sign-up answer echoes the request's token under "token" and "acessToken"
  startTable: true, // a sign-up starts a table; off, it is only answered
  seed: 1,
  botPoints: 0, // the bot's points at every ball
  bingoPoints: 50, // a claimed line
  wrongClaim: 10, // taken for a claim without a line
  ownFirst: true, // the client's entry first in WINNER_DECLARE
  rejoin: true, // a sign-up of the same player while the match is open answers with REJOIN
  barStep: 0, // percent of the power bar a good daub fills (0: powers off)
  powers: 'FreeDaub|GoldenBall|DoubleScore|ExtraTime', // the powers granted, in turn ('|' between names)
  powerSeconds: 10, // the power timer of the free daub, the golden ball and the timed double score
  goldenChoices: 4, // golden balls offered
  doubleScoreTimed: true, // the double score runs with its timer
  extraSeconds: 10, // the extra time's seconds
  powerPoints: 30, // a cell picked under a power (twice under the double score)
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: {},
  shorthands: { '--seed': 'seed' },
  demo: {
    usage: 'human pace, a bot opponent, 30 balls of 6 s',
    settings: { botPoints: 12, barStep: 50 },
    timers: {},
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES };
