'use strict';
// What the client sends: one Socket.IO event per request, one JSON text argument {"data": {...}}
// ({"EVENT": NAME, "data": {...}} for four of them) and no acknowledgement. `readRequest` decodes
// it and lists every difference from the request's members: a missing or extra key, another
// order, a wrong JSON type, an acknowledgement asked for.
const { checkShape } = require('../../common/shapes');

const CARD = { cardName: 'string', isFaceup: 'bool' };

// The members of each request's data, in order, with their JSON types ({...} a record, [x] a list).
const FIELDS = {
  SIGNUP: {
    acessToken: 'string', gameId: 'string', lobbyId: 'string', userId: 'string', username: 'string', entryFee: 'int',
    profilePic: 'string', minPlayer: 'int', noOfPlayer: 'int', isFTUE: 'bool', winningAmount: 'string',
    projectType: 'string', gameModeId: 'string', gameModeName: 'string', latitude: 'string', longitude: 'string',
  },
  HEART_BEATS: { PlayerAlive: 'bool' },
  PLAYING_CARD: {
    tableId: 'string', userId: 'string', multipleCardOpen: 'bool', isMultiple: 'bool', from: 'string', to: 'string',
    selectedCard: 'string', previousCard: 'bool',
  },
  AUTO_MOVE_CARD: {
    userId: 'string', tableId: 'string', selectedCard: 'string', cardPosition: 'string', multipleCardOpen: 'bool',
    previousCard: 'bool', isMultiple: 'bool',
  },
  UNDO_CARD: { undoClick: 'bool', tableId: 'string', userId: 'string' },
  AUTO_PLAY_BUTTON: { userId: 'string', tableId: 'string', autoPlayButton: 'bool' },
  LEAVE_TABLE: { userId: 'string', tableId: 'string', seatIndex: 'int' },
  SUBMIT_SCORE_POPUP: { clickSubmitScore: 'bool', userId: 'string', tableId: 'string' },
  SAVE_USER_POPUP: { saveUser: 'bool', userId: 'string', tableId: 'string' },
  SINGLE_USER_POPUP: { saveUser: 'bool', userId: 'string', tableId: 'string' },
  EMOJI: { tableId: 'string', userId: 'string', emoji: 'int' },
  THEME: { tableId: 'string', userId: 'string', theme: 'int' },
};

// The requests whose envelope names them under "EVENT" ahead of "data".
const NAMED = new Set(['LEAVE_TABLE', 'SUBMIT_SCORE_POPUP', 'SAVE_USER_POPUP', 'SINGLE_USER_POPUP']);



// {data, envelope, raw, ack, problems} of one request event.
function readRequest(name, args) {
  const problems = [];
  const last = args.length > 0 ? args[args.length - 1] : undefined;
  const ack = typeof last === 'function' ? last : null;
  const values = ack ? args.slice(0, -1) : args;
  if (ack) problems.push('an acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  let envelope = {};
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
    envelope = raw && typeof raw === 'object' ? raw : {};
  } else {
    try {
      envelope = JSON.parse(raw);
    } catch (error) {
      problems.push(`the argument is no JSON: ${error.message}`);
    }
  }
  if (!envelope || typeof envelope !== 'object' || Array.isArray(envelope)) envelope = {};
  const keys = Object.keys(envelope);
  const wanted = NAMED.has(name) ? 'EVENT,data' : 'data';
  if (keys.join(',') !== wanted) problems.push(`envelope keys ${keys.join(',')} where ${wanted} belong`);
  if (NAMED.has(name) && typeof envelope.EVENT !== 'string') problems.push('EVENT is no text');
  const data = typeof envelope.data === 'object' && envelope.data !== null ? envelope.data : {};
  if (FIELDS[name]) checkShape(envelope.data, FIELDS[name], 'data', problems);
  return { data, envelope, raw, ack, problems };
}

module.exports = { readRequest, FIELDS, CARD };
