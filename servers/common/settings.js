'use strict';
// A scripted server's delays (milliseconds, by name) and settings (by name), and the two paces
// and the demo every server offers. The command line sets the starting values, the stdin commands
// "timers" and "set" change them; a change applies to what is armed after it.
//
// A game describes its tables once:
//   const TABLES = {
//     humanTimers: { joinGap: 800, turn: 30000, ... },  // the human pace
//     keepHuman: ['turn', ...],        // timers that stay human at the fast pace (the client's turns)
//     defaultSettings: { seat: 0, jitter: false, ... },
//     choices: { form: ['string', 'object'] },  // settings that take one of a few texts
//     minimum: { dealer: -1 },          // number settings that may go below 0
//     demo: { settings: { jitter: true }, timers: { lockIn: 2000 } },
//   };

const FAST_MS = 10;

// The fast pace: every delay 10 ms (0 stays 0) but the `keepHuman` ones, so that a test driving
// the client's seat is never raced by a time-out.
function fastTimers(humanTimers, keepHuman = []) {
  const fast = Object.fromEntries(Object.entries(humanTimers).map(([name, ms]) => [name, ms === 0 ? 0 : FAST_MS]));
  for (const name of keepHuman) fast[name] = humanTimers[name];
  return fast;
}

// Applies `changes` to `target` with the types of `defaults`; returns a list of problems (a
// change with a problem is not applied). Numbers are floored and at least `minimum[name]` (0).
function applyChanges(target, defaults, changes, { choices = {}, minimum = {} } = {}) {
  const problems = [];
  for (const [name, value] of Object.entries(changes)) {
    if (!(name in defaults)) {
      problems.push(`unknown name ${name}`);
    } else if (typeof defaults[name] === 'number') {
      const number = Number(value);
      if (!Number.isFinite(number) || number < (name in minimum ? minimum[name] : 0)) {
        problems.push(`${name} needs a number, got ${JSON.stringify(value)}`);
      } else target[name] = Math.floor(number);
    } else if (typeof defaults[name] === 'boolean') {
      if (typeof value === 'boolean') target[name] = value;
      else if (value === 'true' || value === 'false') target[name] = value === 'true';
      else problems.push(`${name} needs true or false`);
    } else if (choices[name] && !choices[name].includes(String(value))) {
      problems.push(`${name} is one of ${choices[name].join(', ')}`);
    } else {
      target[name] = String(value);
    }
  }
  return problems;
}

// {timers, settings} of a new server: the pace's timers ("human" or "fast"), the default
// settings, and with `demo` the demo values of the tables (always at the human pace).
function createConfig(tables, { pace = 'human', demo = false } = {}) {
  const human = tables.humanTimers;
  const timers = { ...(pace === 'fast' && !demo ? fastTimers(human, tables.keepHuman) : human) };
  const settings = { ...tables.defaultSettings };
  if (demo && tables.demo) {
    Object.assign(settings, tables.demo.settings || {});
    Object.assign(timers, tables.demo.timers || {});
  }
  return { timers, settings };
}

// Seconds in messages: the milliseconds rounded up.
function seconds(ms) {
  return Math.ceil(ms / 1000);
}

module.exports = { FAST_MS, fastTimers, applyChanges, createConfig, seconds };
