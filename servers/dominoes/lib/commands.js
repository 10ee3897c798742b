'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the Dominoes table's.

const control = require('../../common/control');
const records = require('./records');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function sendIt(game, message) {
  return needsClient(game) || (game.link.send(message), {});
}

const COMMANDS = {
  ...control.faultCommands(),
  // Any message: {"cmd":"push","en":NAME,"data":{...}}.
  push(game, { en, data = {} }) {
    if (typeof en !== 'string') return { error: 'push needs "en" (the event) and may give "data"' };
    return sendIt(game, records.message(en, data));
  },
  popup(game, { popupType = 'commonPopup', message = 'A message of the server', action = 'quit', isPopup = true }) {
    return sendIt(game, records.message('SHOW_POPUP', { isPopup, popupType, message, action }));
  },
  // Heartbeat replies are kept until released.
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  seat: (game) => (game.seatOpponent() ? {} : { error: 'no table with a free seat' }),
  start: (game) => (game.releaseStart() ? {} : { error: 'no table waiting for its start' }),
  deal: (game) => (game.releaseDeal() ? {} : { error: 'no table waiting for its first deal' }),
  // The bot's next move now (with holdBot, its moves wait for this).
  bot: (game) => (game.botMove() ? {} : { error: 'not the bot\'s turn' }),
  // LEAVE_TABLE for a seat ("own" or "opponent").
  leave(game, { who = 'opponent', isTurnMissExpire = false }) {
    const table = game.table;
    if (!table) return { error: 'no table' };
    const seatIndex = who === 'own' ? table.clientSeat : 1 - table.clientSeat;
    return sendIt(game, records.message('LEAVE_TABLE', { seatIndex, playerLeave: true, isTurnMissExpire, msg: 'left' }));
  },
  // The client's running turn times out now (as `turnTimeout` would after `turnTime`).
  expire: (game) => (game.expireTurn() ? {} : { error: 'not the client\'s turn' }),
  // The game's result now, from the totals; {"tie": true} ties it.
  winner: (game, { tie = false }) => (game.declareWinner({ tie: Boolean(tie) }) ? {} : { error: 'no game in play' }),
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    // The running table's target too, so a test can end a game at a chosen round.
    if (game.table && 'winningScores' in changes) game.table.winningScores = game.settings.winningScores;
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  state: (game) => ({ state: game.table ? { id: game.table.id, state: game.table.state, seat: game.table.clientSeat } : null, connected: game.link.connected }),
};

module.exports = { COMMANDS };
