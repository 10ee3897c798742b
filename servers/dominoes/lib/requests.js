'use strict';
// What the client sends: one Socket.IO event per request, one JSON text argument {"data": {...}},
// an acknowledgement only with SIGNUP. `readRequest` decodes it and lists every difference from
// the request's fields: a missing or extra key, another order, a wrong JSON type, an
// acknowledgement asked or missing.
const { checkShape } = require('../../common/shapes');

const HOST_SIGNUP = {
  acessToken: 'string', minPlayer: 'string', noOfPlayer: 'string', lobbyId: 'string', isUseBot: 'bool',
  entryFee: 'string', moneyMode: 'string', totalRound: 'int', winningAmount: 'string', userName: 'string',
  userId: 'string', profilePic: 'string', gameId: 'string', isFTUE: 'bool', isPlay: 'bool', latitude: 'string',
  longitude: 'string', projectType: 'string', gameModeId: 'string', fromBack: 'bool', deviceId: 'string',
};
const DEVELOPER_SIGNUP = {
  minPlayer: 'string', noOfPlayer: 'string', lobbyId: 'string', entryFee: 'string', moneyMode: 'string',
  totalRound: 'int', winningAmount: 'string', userName: 'string', userId: 'string', profilePic: 'string',
  gameId: 'string', isFTUE: 'bool', fromBack: 'bool', deviceId: 'string', isPlay: 'bool',
};

const FIELDS = {
  USER_THROW_PILE: { oldPile: 'string', newPile: 'string', connectPile: 'string', position: 'string' },
  USER_PICK_PILE: { pickPileIndex: 'int', userId: 'string', tableId: 'string', currentRound: 'int' },
  LEAVE_TABLE: { tableId: 'string' },
  HEART_BEAT: { tovik: 'string' },
};

function shapeOf(name, data) {
  if (name === 'SIGNUP') return data && 'acessToken' in data ? HOST_SIGNUP : DEVELOPER_SIGNUP;
  if (name === 'USER_THROW_PILE' && data && !('connectPile' in data)) {
    const { connectPile, ...rest } = FIELDS.USER_THROW_PILE;
    return rest;
  }
  return FIELDS[name];
}

// {data, raw, ack, problems} of one request event.
function readRequest(name, args) {
  const problems = [];
  const last = args.length > 0 ? args[args.length - 1] : undefined;
  const ack = typeof last === 'function' ? last : null;
  const values = ack ? args.slice(0, -1) : args;
  if (name === 'SIGNUP' && !ack) problems.push('no acknowledgement asked');
  if (name !== 'SIGNUP' && ack) problems.push('an acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  let envelope = {};
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
  } else {
    try {
      envelope = JSON.parse(raw) || {};
    } catch (error) {
      problems.push(`the argument is no JSON: ${error.message}`);
    }
  }
  const keys = Object.keys(envelope);
  if (keys.join(',') !== 'data') problems.push(`envelope keys ${keys.join(',')} where data belongs`);
  const data = typeof envelope.data === 'object' && envelope.data !== null ? envelope.data : {};
  const shape = shapeOf(name, data);
  if (shape) checkShape(envelope.data, shape, 'data', problems);
  return { data, raw, ack, problems };
}

module.exports = { readRequest, FIELDS, HOST_SIGNUP, DEVELOPER_SIGNUP };
