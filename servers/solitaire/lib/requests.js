'use strict';
// What the client sends: one Socket.IO event per request, one JSON text argument {"data": {...}}
// ({"EVENT": NAME, "data": {...}} for four of them) and no acknowledgement. `readRequest` decodes
// it and lists every difference from the request's members: a missing or extra key, another
// order, a wrong JSON type, an acknowledgement asked for.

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

function typeOf(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'list';
  if (typeof value === 'boolean') return 'bool';
  if (typeof value === 'number') return Number.isInteger(value) ? 'int' : 'number';
  return typeof value;
}

function check(value, shape, path, problems) {
  if (typeof shape === 'string') {
    const actual = typeOf(value);
    if (!(actual === shape || (shape === 'number' && actual === 'int'))) problems.push(`${path}: ${actual} where ${shape} belongs`);
    return;
  }
  if (Array.isArray(shape)) {
    if (!Array.isArray(value)) {
      problems.push(`${path}: ${typeOf(value)} where a list belongs`);
      return;
    }
    value.forEach((item, i) => check(item, shape[0], `${path}[${i}]`, problems));
    return;
  }
  if (typeOf(value) !== 'object') {
    problems.push(`${path}: ${typeOf(value)} where a record belongs`);
    return;
  }
  const want = Object.keys(shape);
  const have = Object.keys(value);
  for (const key of want) if (!(key in value)) problems.push(`${path}.${key}: missing`);
  for (const key of have) if (!(key in shape)) problems.push(`${path}.${key}: not a member`);
  const common = have.filter((k) => k in shape);
  if (common.join(',') !== want.filter((k) => k in value).join(',')) problems.push(`${path}: members in another order (${have.join(',')})`);
  for (const key of common) check(value[key], shape[key], `${path}.${key}`, problems);
}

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
  if (FIELDS[name]) check(envelope.data, FIELDS[name], 'data', problems);
  return { data, envelope, raw, ack, problems };
}

module.exports = { readRequest, FIELDS, CARD };
