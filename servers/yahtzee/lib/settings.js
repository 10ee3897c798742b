'use strict';
// The scripted Yahtzee server's delays (milliseconds) and settings, in the tables of
// common/settings.js.

const HUMAN_TIMERS = {
  joinGap: 1500, // the client's one-entry JOIN_TABLE to the opponent's arrival
  startGap: 500, // the opponent's arrival to GAME_TIME and GAME_START_COUNT_DOWN
  search: 30000, // without an opponent: the search's length, then MATCH_NOT_FOUND
  countdown: 5000, // GAME_START_COUNT_DOWN to the match's start (its "time" in whole seconds)
  match: 300000, // the match clock: its end sends the result
  resultGap: 1000, // the leave's answer, or both sheets' thirteenth round, to the result
  botRound: 15000, // the bot opponent's rounds, one OPPONENT_SCORE each
  alert: -1, // the match's start to ONE_MINUTE_ALERT; -1: 60 s before the clock ends
  pingInterval: 25000,
  pingTimeout: 20000,
};

const DEFAULT_SETTINGS = {
  opponent: true, // a bot opponent joins; off, the search ends in MATCH_NOT_FOUND
  searchSeconds: 30, // WAITING_PLAYER_TIMER's "timer"
  countdownSeconds: -1, // GAME_START_COUNT_DOWN's "time"; -1: the countdown timer in seconds
  matchSeconds: 300, // GAME_TIME's "game_play_time"
  result: 'win', // the client's result: win, loss, tie, or score (by the sheets' totals)
  opponentPlays: true, // the bot scores a round every botRound
  yahtzeeRolls: '', // the client's rolls (counted from 1 in the match, comma-separated) that give five of a kind
  upperFaces: false, // rounds 1 to 6: the client's rolls give five of the round's number, the bot four of its own in that row
  ownFirst: true, // the client's entry first in the result's list
  quoted: 'JOIN_TABLE', // message names (comma-separated) whose text goes wrapped in double quotes
  answerLeave: true, // LEAVE_TABLE is answered with LEAVE_TABLE_RESPONSE
  opponentName: 'Robodice', // the bot's name
  opponentPic: '', // the bot's picture link
  ownPic: '', // the picture link the answers give the client (empty: the sign-up's)
  tableId: '', // the next table's id; empty makes one
  seed: 1,
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout', 'match', 'search', 'botRound', 'alert'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { result: ['win', 'loss', 'tie', 'score'] },
  shorthands: { '--seed': 'seed' },
  demo: {
    usage: 'human pace, a bot opponent that scores a round every 15 s, a 5-minute match won on the totals',
    settings: { result: 'score' },
    timers: {},
  },
};

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES };
