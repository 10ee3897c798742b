'use strict';
// Every delay of the online Teen Patti server, in milliseconds, and its settings (the shared
// rules of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

const HUMAN_TIMERS = {
  joinGap: 300, // the buy-in answer → JOIN_LOBBY and START_GAME_TIMER_INFO
  heartbeatSlow: 0, // an extra wait before every heartbeat answer (the "slow" fault mode has its own)
  leaveAnswer: 0, // LEAVE_LOBBY → its answer
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  answer: 'fresh', // the sign-up answer: fresh, ftue (with FTUEDATA) or reconnection (with the snapshot)
  blockPopup: false, // a refused sign-up (--signup refuse:CODE) blocks the client's error popup
  hbReply: 'ack', // a heartbeat is answered by its acknowledgement, or by a HEART_BEAT message ("message")
  chipFails: false, // the SELECT_AVAILABLE_CHIP answer is a failure
  leaveFails: false, // the LEAVE_LOBBY answer is a failure
  probeStatus: 200, // what GET /ping answers (the reachability probe)
  probeDelay: 0, // ms before that answer
  probeNever: false, // GET /ping is never answered
  timer: 5, // START_GAME_TIMER_INFO's seconds
  locking: false, // START_GAME_TIMER_INFO's isLockingPeriod
  entryFee: 100, // the sign-up answer's entryFee
  wallet: 1500, // the sign-up answer's tolviWallet
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { answer: ['fresh', 'ftue', 'reconnection'], hbReply: ['ack', 'message'] },
  demo: {
    usage: 'human pace: a sign-up, the buy-in and the seat at a table with its round countdown',
    settings: {},
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges };
