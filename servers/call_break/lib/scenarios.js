'use strict';
// The scenarios a new table is made for. "main" and "two" start a fresh four- or two-seat game.
// Each "rejoin-<state>" plays a four-seat game in virtual time, with bots for every seat, until
// the table is in that state, and answers the sign-up with the table's rejoin snapshot; the game
// then goes on live from there (common/rejoin.js). "rejoin-popup" offers an older running game
// first.

const rejoin = require('../../common/rejoin');

const TWO_SEATS = 'two';
const OLDER_GAME = 'rejoin-popup';
// The older game the client returns to from the rejoin popup is in this state.
const OLDER_GAME_STATE = 'rejoin-turn-long';

function ownTurnInTrick(table) {
  return table.phase === 'playing' && table.turnSeat === table.owner.seat && table.tricksDone >= 2 &&
    (table.trick.length > 0 || table.tricksDone >= 11);
}

// `reached` is tested after every step; `ownThink` is the virtual time the client's seat, played
// by a stand-in, takes for a move (bots take 10, the other steps 1); `lengths` gives other timers
// their virtual length; `ownLeft` names the timer that gives the client's running turn its time
// left once the table is live.
const CANNED = {
  'rejoin-waiting': { reached: (t) => t.phase === 'roundTimer' },
  'rejoin-lock-in': { lengths: { roundTimer: 20, lockIn: 10 }, reached: (t) => t.phase === 'lockIn' },
  'rejoin-not-full': { reached: (t) => t.phase === 'joining' && t.seatedCount() === 2 },
  'rejoin-bid-pending': {
    ownThink: 15,
    reached: (t) => t.phase === 'bidding' && !t.owner.hasBid && t.bidCount() >= 1,
  },
  'rejoin-bid-made': {
    ownThink: 5,
    reached: (t) => t.phase === 'bidding' && t.owner.hasBid && t.bidCount() < t.size,
  },
  'rejoin-turn-long': { reached: ownTurnInTrick, ownLeft: 'rejoinTurnLong' },
  'rejoin-turn-short': { reached: ownTurnInTrick, ownLeft: 'rejoinTurnShort' },
  'rejoin-other-turn': {
    reached: (t) => t.phase === 'playing' && t.turnSeat >= 0 && t.turnSeat !== t.owner.seat && t.trick.length > 0,
  },
  'rejoin-last-card': {
    reached: (t) => t.phase === 'playing' && t.turnSeat === t.owner.seat && t.owner.hand.length === 1,
  },
  'rejoin-status-flag': {
    reached: (t) => t.phase === 'joining',
    notice: {
      title: 'Table closed',
      message: 'You were disconnected while the table was waiting for players, so your seat was given up.',
      reason: '',
      type: 'DisconnectOnWaitingState',
    },
  },
};

const NAMES = ['main', TWO_SEATS, ...Object.keys(CANNED), OLDER_GAME];

function isScenario(name) {
  return NAMES.includes(name);
}

function isCanned(name) {
  return Object.prototype.hasOwnProperty.call(CANNED, name);
}

function tableSize(name) {
  return name === TWO_SEATS ? 2 : 4;
}

// Turns never run out: every seat moves before its time is up. No lock-in unless asked for.
const VIRTUAL_LENGTHS = { turn: 1e9, bidTurn: 1e9, botBid: 10, botThrow: 10, joinGap: 10, lockIn: 0 };

function virtualLength(kind, canned) {
  if (kind === 'ownThink') return canned.ownThink || 15;
  const lengths = { ...VIRTUAL_LENGTHS, ...canned.lengths };
  return kind in lengths ? lengths[kind] : 1;
}

// Plays a new table unseen, in virtual time and with a stand-in for the client, until
// `reached(table)` holds; false when the game ended first.
function playUnseen(table, reached, canned = {}) {
  return rejoin.playUnseen(table, reached, (kind) => virtualLength(kind, canned));
}

// Plays the table, unseen, to the scenario's state and makes it live. Returns {reached, notice}.
function bringToState(table, name) {
  const canned = CANNED[name];
  const reached = playUnseen(table, canned.reached, canned);
  rejoin.goLive(table, (entry) => {
    const ownTurn = entry.id === table.phaseTimer && table.turnSeat === table.owner.seat;
    return ownTurn && canned.ownLeft ? table.timers[canned.ownLeft] : undefined;
  });
  return { reached, notice: canned.notice || null };
}

// The client's record in the older running game, as REJOIN_POPUP carries it.
function olderGameRecord(signUp, settings, overrides = {}) {
  const text = (value, fallback) => (typeof value === 'string' ? value : fallback);
  return {
    acessToken: overrides.token || settings.oldToken,
    minPlayer: '4',
    noOfPlayer: '4',
    lobbyId: 'lobby-older-game',
    isUseBot: true,
    entryFee: '20',
    moneyMode: text(signUp.moneyMode, 'cash'),
    totalRound: 3,
    winningAmount: '72',
    userName: text(signUp.userName, 'You'),
    userId: overrides.userId || text(signUp.userId, 'guest'),
    profilePic: text(signUp.profilePic, ''),
    gameId: text(signUp.gameId, 'callbreak'),
    isFTUE: false,
    fromBack: true,
    deviceId: text(signUp.deviceId, ''),
  };
}

module.exports = {
  NAMES, OLDER_GAME, OLDER_GAME_STATE, isScenario, isCanned, tableSize, playUnseen, bringToState, olderGameRecord,
};
