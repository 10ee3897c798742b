'use strict';
// Seat bots: the automatic players a scripted table seats beside the client, and the pace they
// think at. What a bot plays is the game's own (its bots module); when it moves is this.
//
// - `seatPeople({size, ownSeat, owner, names})`: one person per seat, the client's `owner` at
//   `ownSeat`, bots elsewhere named in turn from `names` with user ids "bot-1", "bot-2", ...
//   (and no picture).
// - `Pace`: the k-th bot move of a burst waits k thinking times; with jitter on (read at each
//   move, so a "set" applies at once) each wait is 0.75 to 1.25 of that, from the table's own
//   random source so that a seed replays a run exactly.

const { createRng } = require('./random');

function seatPeople({ size, ownSeat, owner, names }) {
  const people = [];
  let bot = 0;
  for (let seat = 0; seat < size; seat += 1) {
    if (seat === ownSeat) {
      people.push({ ...owner, isBot: false });
      continue;
    }
    people.push({ userId: `bot-${bot + 1}`, username: names[bot % names.length], profilePicture: '', isBot: true });
    bot += 1;
  }
  return people;
}

class Pace {
  // `jitter()` says whether thinking times vary now; `seed` seeds the pace's random source.
  constructor({ jitter, seed }) {
    this.jitter = jitter;
    this.rng = createRng(seed);
  }

  factor(k) {
    return k * (this.jitter() ? 0.75 + 0.5 * this.rng() : 1);
  }
}

module.exports = { seatPeople, Pace };
