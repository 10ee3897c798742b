'use strict';
// The stdin commands: the shared fault commands (heartbeat, signup, reject, drop, disconnect,
// emit, hostile, quit) and the game's own.

const { faultCommands, needsClient } = require('../../common/control');
const records = require('./records');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

function liveTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

const COMMANDS = {
  ...faultCommands(),
  // Any message, sent as the server sends its own.
  push(game, { message }) {
    if (!message || typeof message !== 'object' || typeof message.en !== 'string') return { error: 'push needs "message" {"en", "Data"}' };
    return needsClient(game) || (game.send(message), {});
  },
  // The live table's snapshot as REJOIN_TABLE (brings the client's board back in line).
  rejoin: (game) => liveTable(game) || needsClient(game) || (game.rejoin(game.table), {}),
  alert(game, { message }) {
    if (!game.table) return { error: 'no table' };
    game.send(records.alert(game.table.ownSeat, typeof message === 'string' ? message : 'You are removed from the table.'));
    return {};
  },
  popup(game, fields) {
    return needsClient(game) || (game.send(records.showPopup(fields)), {});
  },
  // A bot leaves the table (LEAVE_TABLE, "playerChooseToExit" true).
  leave(game, { seat }) {
    const missing = liveTable(game);
    if (missing) return missing;
    const person = game.table.seats[Number(seat) - 1];
    if (!person || !person.isBot) return { error: 'seat needs a bot\'s seat' };
    return game.table.seatLeaves(Number(seat)) ? {} : { error: 'that seat left already' };
  },
  // Fires the table's pending timers of one kind (all without a kind) at once.
  release(game, { kind }) {
    if (!game.table) return { error: 'no table' };
    return { fired: game.table.release(kind) };
  },
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
