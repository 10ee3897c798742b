'use strict';
// The control channel: one JSON command a line on stdin, {"cmd": NAME, ...}, each answered by one
// stdout line {"ok": true|false, "cmd": NAME, ...}.

const readline = require('readline');
const output = require('./output');
const records = require('./records');
const { applyChanges, HUMAN_TIMERS, DEFAULT_SETTINGS } = require('./settings');

const HEARTBEAT_MODES = ['message', 'ack', 'event', 'slow', 'hold', 'silent'];
const SIGNUP_MODES = ['answer', 'delay', 'never', 'popup'];

function needsClient(game) {
  return game.link.connected ? null : { error: 'no client connected' };
}

function needsTable(game) {
  return game.table && game.table.live() ? null : { error: 'no table' };
}

function sendIt(game, message, event) {
  return needsClient(game) || (game.link.send(message, event || message.en), {});
}

const COMMANDS = {
  push(game, { message, event }) {
    if (!message || typeof message !== 'object') return { error: 'push needs "message" {"en": NAME, ...} and may name "event"' };
    const name = event || message.en;
    if (typeof name !== 'string') return { error: 'push needs an event name ("event" or the message\'s "en")' };
    return sendIt(game, message, name);
  },
  emit(game, { event, args }) {
    if (typeof event !== 'string' || !Array.isArray(args)) return { error: 'emit needs "event" and "args" [...]' };
    return game.link.emitRaw(event, args) ? {} : { error: 'no client connected' };
  },
  heartbeat(game, { mode, ms = 0, release }) {
    if (release) return { released: game.releaseHeartbeats() };
    if (!HEARTBEAT_MODES.includes(mode)) return { error: `mode is one of ${HEARTBEAT_MODES.join(', ')}` };
    game.heartbeat = { mode, ms: Number(ms) || 0 };
    return { heartbeat: game.heartbeat };
  },
  signup(game, { mode, ms = 0, count = -1 }) {
    if (!SIGNUP_MODES.includes(mode)) return { error: `mode is one of ${SIGNUP_MODES.join(', ')}` };
    game.signUpMode = { mode, ms: Number(ms) || 0, count: Number(count) };
    return { signup: game.signUpMode };
  },
  reject(game, { count = 1, message = 'not authorized', code = 401, content = 'The server refused the connection' }) {
    game.rejection = { count: Number(count), message, code, content };
    return { reject: game.rejection };
  },
  drop: (game) => (game.dropTransport() ? {} : { error: 'no client connected' }),
  disconnect: (game) => (game.disconnectClient() ? {} : { error: 'no client connected' }),
  // The live table's snapshot as a RE_JOIN message.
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
  timers(game, changes) {
    const problems = applyChanges(game.timers, HUMAN_TIMERS, changes);
    return problems.length ? { error: problems.join('; ') } : { timers: game.timers };
  },
  set(game, changes) {
    const problems = applyChanges(game.settings, DEFAULT_SETTINGS, changes);
    return problems.length ? { error: problems.join('; ') } : { settings: game.settings };
  },
  // Ends the game now: the client or the bot wins, or a draw.
  finish(game, { winner = 'client', draw = false }) {
    const problem = needsTable(game);
    if (problem) return problem;
    const table = game.table;
    table.finish(winner === 'bot' ? table.bot : table.owner, Boolean(draw), 'command');
    return {};
  },
  state: (game) => ({ state: game.table ? game.table.summary() : null, connected: game.link.connected }),
  quit() {
    setImmediate(() => process.exit(0));
    return {};
  },
};

function run(game, textLine) {
  let command;
  try {
    command = JSON.parse(textLine);
  } catch (error) {
    output.line({ ok: false, error: `not JSON: ${error.message}` });
    return;
  }
  const { cmd, ...fields } = command && typeof command === 'object' ? command : {};
  const handler = typeof cmd === 'string' && Object.prototype.hasOwnProperty.call(COMMANDS, cmd) ? COMMANDS[cmd] : null;
  if (!handler) {
    output.line({ ok: false, cmd: cmd === undefined ? null : cmd, error: `commands: ${Object.keys(COMMANDS).join(', ')}` });
    return;
  }
  let result;
  try {
    result = handler(game, fields) || {};
  } catch (failure) {
    result = { error: failure.message };
  }
  const { error, ...answer } = result;
  output.line(error ? { ok: false, cmd, error } : { ok: true, cmd, ...answer });
}

function listen(stream, game) {
  const lines = readline.createInterface({ input: stream, terminal: false });
  lines.on('line', (textLine) => {
    if (textLine.trim() !== '') run(game, textLine);
  });
}

module.exports = { run, listen, COMMANDS };
