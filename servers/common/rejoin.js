'use strict';
// Rejoin snapshot helpers: bringing a new table, unseen, to the state a rejoin test needs, then
// letting it go on live, so that a snapshot is always taken of a real game.
//
// - `playUnseen(table, reached, virtualLength)` plays the table in virtual time with a stand-in
//   for the client's seat (the table's `standIn`; its own moves are then timers of the kind
//   "ownThink") and nothing sent (`muted`), firing its timers in due order at once until
//   `reached(table)` holds; false when the timers ran out first (the game ended). `virtualLength`
//   gives each timer kind its virtual length. The table needs `clock` (clock.js), `muted`,
//   `standIn` and `start()`.
// - `goLive(table, lengthOf)` takes the table back to real time: each pending timer restarts with
//   `lengthOf(entry)` ms, or its kind's real length when that gives undefined; a timer for which
//   it gives null is dropped (the stand-in's pending moves always are).
// - `secondsLeft(clock, id)`: a running timer's time left in whole seconds, rounded up (0 when it
//   is not running), as snapshots carry it.

const { seconds } = require('./settings');

function playUnseen(table, reached, virtualLength) {
  table.muted = true;
  table.standIn = true;
  table.clock.startVirtual(virtualLength);
  table.start();
  const done = table.clock.runUntil(() => reached(table));
  table.muted = false;
  table.standIn = false;
  return done;
}

function goLive(table, lengthOf = () => undefined) {
  table.clock.startReal((entry) => (entry.kind === 'ownThink' ? null : lengthOf(entry)));
}

function secondsLeft(clock, id) {
  return id === null || id === undefined ? 0 : seconds(clock.remaining(id));
}

module.exports = { playUnseen, goLive, secondsLeft };
