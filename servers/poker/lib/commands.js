'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the Poker table's.

const control = require('../../common/control');
const records = require('./records');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function needsTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

const COMMANDS = {
  ...control.faultCommands(),
  // Any message: {"name": NAME, "record": {...}} in the Poker envelope, or "message" as it stands;
  // "event" sends it on another event than its name.
  push(game, { name, record = {}, message, event: on }) {
    const missing = needsClient(game);
    if (missing) return missing;
    if (message && typeof message === 'object') {
      const event = message.data && message.data.en;
      if (typeof event !== 'string') return { error: 'a message needs "data"."en"' };
      game.link.send(message, on || event);
      return {};
    }
    if (typeof name !== 'string') return { error: 'push needs "name" and may give "record", or "message"' };
    game.link.send(records.message(name, record), on || name);
    return {};
  },
  // The running table's rejoin snapshot sent as a REJOIN message.
  rejoin(game) {
    const problem = needsClient(game) || needsTable(game);
    if (problem) return problem;
    const snapshot = game.rejoinSnapshot();
    game.link.send(records.message('REJOIN', snapshot));
    return { tableState: snapshot.tableState };
  },
  // The held next hand starts now.
  next: (game) => needsTable(game) || (game.table.nextHand() ? {} : { error: 'no hand is over' }),
  // The road held at `pauseAt` goes on.
  resume(game) {
    const problem = needsTable(game);
    if (problem) return problem;
    const steps = game.table.resume();
    return steps < 0 ? { error: 'the table is not paused' } : { steps };
  },
  start: (game) => needsTable(game) || (game.table.releaseStart() ? {} : { error: 'the round timer is not held' }),
  // Another seat leaves the table.
  leave(game, { seatIndex }) {
    const problem = needsTable(game);
    if (problem) return problem;
    return game.table.leave(Number(seatIndex)) ? {} : { error: 'no player at that seat' };
  },
  popup(game, fields) {
    const data = {
      popupType: 'commonPopup', title: 'Notice', message: 'A message of the server', buttonCounts: 2,
      button_text: ['Exit', 'OK'], button_methods: ['ExitBtnClick', 'OkBtn'], ...fields,
    };
    for (const key of Object.keys(data)) if (data[key] === null) delete data[key];
    return needsClient(game) || (game.link.send(records.message('SHOW_POPUP', data)), {});
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected, signUps: game.signUps }),
};

module.exports = { COMMANDS };
