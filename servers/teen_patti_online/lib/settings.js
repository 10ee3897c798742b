'use strict';
// Every delay of the online Teen Patti server, in milliseconds, and its settings (the shared
// rules of timers, settings, paces and the demo are in common/settings.js).

const common = require('../../common/settings');

const HUMAN_TIMERS = {
  joinGap: 300, // the buy-in answer → JOIN_LOBBY and START_GAME_TIMER_INFO
  heartbeatSlow: 0, // an extra wait before every heartbeat answer (the "slow" fault mode has its own)
  leaveAnswer: 0, // LEAVE_LOBBY → its answer
  handStart: 5000, // START_GAME_TIMER_INFO → the hand (with the autoStart setting)
  step: 500, // between the messages of one step (boot → dealer → deal, an action → the next turn)
  deal: 2500, // OPEN_ONE_CARD → the first turn (the client's deal)
  botThink: 1500, // a bot's turn → its action
  sideShowReveal: 6000, // SIDESHOW_ACCEPTED → SIDESHOW_WINNER (the client's six seconds of reveal)
  afterWinner: 4000, // WINNER → WAITING_FOR_OTHER
  nextHand: 1000, // WAITING_FOR_OTHER → the next countdown
  ownTurn: 20000, // the client's turn → the server's CHAAL for it (with the autoPlay setting)
  pingInterval: 25000, // Engine.IO ping interval
  pingTimeout: 20000, // Engine.IO ping timeout
};

const DEFAULT_SETTINGS = {
  answer: 'fresh', // the sign-up answer: fresh, ftue (with FTUEDATA) or reconnection (with the snapshot)
  ftueOnce: false, // with answer ftue: only the first sign-up carries FTUEDATA, later ones are fresh
  blockPopup: false, // a refused sign-up (--signup refuse:CODE) blocks the client's error popup
  hbReply: 'ack', // a heartbeat is answered by its acknowledgement, or by a HEART_BEAT message ("message")
  chipFails: false, // the SELECT_AVAILABLE_CHIP answer is a failure
  leaveFails: false, // the LEAVE_LOBBY answer is a failure
  buyInRows: 3, // buy-in rows offered: 3 (min, mid, max), 2 (min, max), 1 (min) or 0 (none)
  rebuyInfoFails: false, // the GET_REBUY_INFO answer is a failure
  rebuyFails: false, // the REBUY answer is a failure
  reBuyAllowed: true, // the REBUY answer's reBuyAllowed
  sitInFails: false, // the SITIN answer is a failure
  sitOutFails: false, // the SITOUT answer is a failure
  switchFails: false, // the SWITCH_TABLE answer is a failure
  restartFails: false, // the RESTART_GAME answer is a failure
  rematchFails: false, // the REMATCH answer is a failure
  rematchAnswer: 'accept', // the opponent accepts a rematch ("accept") or never answers ("none")
  rejoinBuyIn: false, // a rejoin's own record asks for a buy-in (buyInAllowed)
  communityOpen: 0, // community-card slots the table opens after the deal (0: a table without them)
  lastHandFails: false, // the MULTIPLE_LAST_HAND answer is a failure
  lastHandsMade: 0, // MULTIPLE_LAST_HAND answers with this many made-up hands (0: the hands played, at most five)
  lastHandCards: 3, // cards in each made-up hand's rows (4 or more: a hostile hand)
  probeStatus: 200, // what GET /ping answers (the reachability probe)
  probeDelay: 0, // ms before that answer
  probeNever: false, // GET /ping is never answered
  timer: 5, // START_GAME_TIMER_INFO's seconds
  locking: false, // START_GAME_TIMER_INFO's isLockingPeriod
  entryFee: 100, // the sign-up answer's entryFee
  wallet: 1500, // the sign-up answer's tolviWallet
  logHeartbeats: false, // the heartbeat requests get their stdout lines too
  autoStart: false, // the countdown starts the hand by itself (else the "start" command does)
  ownSeat: 2, // the client's seat index
  bots: 3, // bots on the seats after the client's
  botFolds: 2, // the first N bots pack at their first turn
  rounds: 2, // turns every live player takes before the end (the show at two left)
  boot: 10, // the boot of every seat
  openOne: false, // OPEN_ONE_CARD opens the client's first card
  turnTime: 20, // seconds of every turn
  raiseSteps: 3, // raise steps of the client's turn
  sideShowAnswer: 'accept', // the asked bot accepts or rejects ("reject")
  botSideShow: false, // the bot after the client asks the client for a side show
  hands: 99, // hands before the table stops after WAITING_FOR_OTHER
  seed: 1, // the deck's seed
  rejoinTimer: false, // a rejoin while waiting carries the countdown
  autoPlay: false, // the server plays CHAAL for the client when its turn runs out (timer ownTurn)
  leaveAfterGame: false, // after the last hand the server sends LEAVED for the client (which then quits)
  resultAfterGame: false, // after the last hand RESULT_SCREEN ends the battle (its winner first; bots=1 for a head-to-head)
  battleTime: 20, // that screen's countdown and rematch window, in seconds (time and totalTime alike)
};

const TABLES = {
  humanTimers: HUMAN_TIMERS,
  keepHuman: ['pingInterval', 'pingTimeout', 'ownTurn'],
  defaultSettings: DEFAULT_SETTINGS,
  choices: { answer: ['fresh', 'ftue', 'reconnection'], hbReply: ['ack', 'message'], sideShowAnswer: ['accept', 'reject'], rematchAnswer: ['accept', 'none'] },
  demo: {
    usage: 'human pace: a sign-up, the buy-in, a table with three bots and hand after hand',
    settings: { autoStart: true },
  },
};

function applyChanges(target, defaults, changes) {
  return common.applyChanges(target, defaults, changes, TABLES);
}

module.exports = { HUMAN_TIMERS, DEFAULT_SETTINGS, TABLES, applyChanges };
