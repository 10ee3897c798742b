'use strict';
// The stdin commands: the shared ones (common/control.js: heartbeat, signup, reject, drop,
// disconnect, emit, hostile, quit) and the Chess table's.

const control = require('../../common/control');
const records = require('./records');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const { needsClient } = control;

function needsTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

function sendIt(game, message, event) {
  return needsClient(game) || (game.link.send(message, event || message.en), {});
}

const COMMANDS = {
  ...control.faultCommands(),
  // Any message (on its "en" or the event named).
  push(game, { message, event }) {
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} and may name "event"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs an event name ("event" or the message\'s "en")' };
    return sendIt(game, message, name);
  },
  // The next `count` sign-ups are answered by a server popup instead.
  signupPopup(game, { count = 1 }) {
    game.popupSignUps = Number(count) || 0;
    return { count: game.popupSignUps };
  },
  // Heartbeat replies are kept until released.
  hbHold(game, { hold = true }) {
    game.holdHeartbeats = Boolean(hold);
    return { hold: game.holdHeartbeats, released: hold ? 0 : game.releaseHeartbeats() };
  },
  rejoin: (game) => needsClient(game) || needsTable(game) || (game.link.send(records.rejoin(game.table, game.table.owner)), {}),
  seat: (game) => needsTable(game) || (game.table.seatOpponent(), {}),
  start: (game) => needsTable(game) || (game.table.releaseStart() ? {} : { error: 'the table is not in its start countdown' }),
  bot(game) {
    const problem = needsTable(game);
    if (problem) return problem;
    const seat = game.table.turnSeat();
    if (!seat || !seat.isBot) return { error: 'it is not the bot\'s turn' };
    game.table.botTurn(seat);
    return {};
  },
  popup(game, fields) {
    const data = {
      isPopup: true, popupType: 'commonPopup', title: 'Notice', message: 'A message of the server', buttonCounts: 2,
      button_text: ['Exit', 'OK'], button_methods: ['ExitBtnClick', 'HideServer_CommonPopup'], ...fields,
    };
    for (const key of Object.keys(data)) if (data[key] === null) delete data[key];
    return sendIt(game, records.message('SHOW_POPUP', data));
  },
  reason: (game, { reason = 'Your opponent left the match' }) => sendIt(game, records.message('REASON', { reason })),
  alert: (game) => sendIt(game, records.message('POPUP', { Message: 'Something went wrong' })),
  nochips: (game) => sendIt(game, records.message('NOTENOUGHCHIPS', { message: 'Not enough chips' })),
  rematch: (game) => sendIt(game, records.message('REMATCH', {}, 'Rematch')),
  noPlayer(game) {
    const problem = needsTable(game);
    if (problem) return problem;
    return sendIt(game, records.message('NO_PLAYER', { userId: game.table.owner.userId, tableId: game.table.id, entryFee: 10, message: 'No opponent found' }));
  },
  emoji(game, { emoji = 0, message = '' }) {
    const problem = needsTable(game);
    if (problem) return problem;
    return sendIt(game, records.message('EMOJI', { sentId: game.table.bot.userId, emoji, message }));
  },
  missTurn(game, { userId, missTurn = 1 }) {
    const problem = needsTable(game);
    if (problem) return problem;
    return sendIt(game, records.message('MISS_TURN', { userId: userId || game.table.owner.userId, missTurn }));
  },
  updateProfile(game, { name = 'Kabir the Second', picture = '' }) {
    const problem = needsTable(game);
    if (problem) return problem;
    game.table.bot.userName = name;
    game.table.bot.userProfile = picture;
    return sendIt(game, records.message('UPDATE_PROFILE', { en: 'UPDATE_PROFILE', playerList: records.playerList(game.table) }));
  },
  // LEAVE_TABLE for the client ("own") or the opponent.
  leave(game, { who = 'own' }) {
    const user = who === 'own' ? game.user : { userId: 'bot-kabir', userName: 'Kabir' };
    if (!user) return { error: 'nobody signed up' };
    return sendIt(game, records.message('LEAVE_TABLE', { userName: user.userName, userId: user.userId }));
  },
  // Ends the game now: the client or the bot wins, or a draw.
  finish(game, { winner = 'client', draw = false }) {
    const problem = needsTable(game);
    if (problem) return problem;
    const table = game.table;
    table.finish(winner === 'bot' ? table.bot : table.owner, Boolean(draw), 'command');
    return {};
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
