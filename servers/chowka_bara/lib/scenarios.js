'use strict';
// The tables a test can ask for (setting "scenario", command "scenario"):
// - main: every token on its start tile, the seats filled as "fill" says.
// - race: the same seats with every token near the centre and every seat able to enter the inner
//   ring, so that a whole game takes a few turns. The table messages carry the positions, but a
//   client places tokens only from a snapshot, so the countdown's end sends REJOIN_TABLE before
//   the first turn.
// - rejoin-gathering: the client's sign-up finds its table still gathering (one bot seated);
//   the answer is the sign-up and a REJOIN_TABLE snapshot with "isGameStart" false.
// - rejoin-running: the sign-up finds a running game on the client's turn, two throws made,
//   its tokens at positions 1, 9, 20 (the inner ring) and 25 (home), a missed turn on its pips,
//   the entry arrow open; the answer carries the snapshot, and the turn goes on.

const NAMES = ['main', 'race', 'rejoin-gathering', 'rejoin-running'];

const isScenario = (name) => NAMES.includes(name);
const isRejoin = (name) => name.startsWith('rejoin-');

// Positions (1 to 25) by seat for the race.
const RACE = [21, 22, 23, 24];

function prepare(table, name) {
  if (name === 'race') {
    table.snapshotAtStart = true;
    for (const seat of table.seats) {
      seat.kill = true;
      seat.pawns.forEach((p, i) => { p.tile = RACE[i] - 1; });
    }
    return;
  }
  if (name === 'rejoin-gathering') {
    table.phase = 'gathering';
    const bot = table.seats.find((s) => s.isBot);
    if (bot) bot.seated = true;
    return;
  }
  if (name === 'rejoin-running') {
    for (const seat of table.seats) seat.seated = true;
    table.phase = 'playing';
    const own = table.owner;
    own.kill = true;
    own.timeOut = 1;
    [1, 9, 20, 25].forEach((position, i) => {
      own.pawns[i].tile = position - 1;
      own.pawns[i].finished = position === 25;
    });
    table.seats.filter((s) => s.isBot).forEach((s, k) => {
      s.pawns[0].tile = 3 + k;
      s.pawns[1].tile = 12;
    });
    table.turn = { seat: own.seat, throws: [4, 2], made: 2, used: [false, false], moving: false, deadline: null, extra: false, act: null };
    table.armTurnClock(table.timers.rejoinTurn);
  }
}

module.exports = { NAMES, isScenario, isRejoin, prepare };
