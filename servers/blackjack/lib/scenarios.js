'use strict';
// The scenarios a new table is made for. "main" starts a fresh table. Each "rejoin-<state>" plays
// a table in virtual time, with a stand-in for the client's seat, until it is in that state, and
// answers the sign-up with the table's rejoin snapshot; the game then goes on live from there
// (common/rejoin.js).

const rejoin = require('../../common/rejoin');

// `reached` is tested after every step; `ownThink` is the virtual time the stand-in takes for a
// move (bots take 10, the other steps 1); `ownChooses` off: the stand-in never picks its card;
// `lengths` gives other timers their virtual length.
const CANNED = {
  'rejoin-waiting': { reached: (t) => t.phase === 'waiting' && t.seated().length >= 2 },
  'rejoin-round-timer': { reached: (t) => t.phase === 'roundTimer' },
  'rejoin-table-lock': { lengths: { roundTimer: 20, lockIn: 10 }, reached: (t) => t.phase === 'lock' },
  'rejoin-boot': { reached: (t) => t.phase === 'boot' },
  'rejoin-deal': { reached: (t) => t.phase === 'deal' },
  'rejoin-choose': {
    ownChooses: false,
    reached: (t) => t.phase === 'choose' && !t.owner.shown && t.playing().some((p) => p.isBot && p.shown),
  },
  'rejoin-choose-chosen': { ownThink: 5, reached: (t) => t.phase === 'choose' && t.owner.shown !== '' },
  'rejoin-turn': {
    ownThink: 15,
    reached: (t) => t.phase === 'turn' && t.turnOpen && !t.owner.acted && t.playing().some((p) => p.isBot && p.acted),
  },
  'rejoin-turn-acted': { ownThink: 5, reached: (t) => t.phase === 'turn' && t.turnOpen && t.owner.acted },
  'rejoin-result': { reached: (t) => t.phase === 'result' },
};

const NAMES = ['main', ...Object.keys(CANNED)];

function isScenario(name) {
  return NAMES.includes(name);
}

function isCanned(name) {
  return Object.prototype.hasOwnProperty.call(CANNED, name);
}

// Turns and the card choice never run out: every seat moves before its time is up.
const VIRTUAL_LENGTHS = { turn: 1e9, cardSelection: 1e9, botThink: 10, botChoose: 10, joinGap: 10, lockIn: 0, botEmoji: 1e9 };

function virtualLength(kind, canned) {
  if (kind === 'ownThink') return canned.ownThink || 15;
  const lengths = { ...VIRTUAL_LENGTHS, ...canned.lengths };
  return kind in lengths ? lengths[kind] : 1;
}

// Plays the table, unseen, to the scenario's state and makes it live. Returns whether it got there.
function bringToState(table, name) {
  const canned = CANNED[name];
  table.ownChooses = canned.ownChooses !== false;
  const reached = rejoin.playUnseen(table, canned.reached, (kind) => virtualLength(kind, canned));
  table.ownChooses = true;
  rejoin.goLive(table);
  return reached;
}

module.exports = { NAMES, isScenario, isCanned, bringToState };
