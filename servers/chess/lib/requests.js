'use strict';
// What the client sends: one Socket.IO event per request, one JSON text argument
// {"en": NAME, "data": {...}} ({"EVENT_NAME": "EMOJI", ...} for the emoji), and an
// acknowledgement. `readRequest` decodes it and lists every difference from the request's fields:
// a missing or extra key, another order, a wrong JSON type, a missing acknowledgement.
const { checkShape } = require('../../common/shapes');

const POSITION = { x: 'int', y: 'int' };
const SQUARE_TYPE_COLOUR = { x: 'int', y: 'int', piecetype: 'int', teamcolor: 'int', PieceID: 'int' };
const SQUARE_COLOUR_TYPE = { x: 'int', y: 'int', teamcolor: 'int', piecetype: 'int', PieceID: 'int' };

// The fields of each request's data, in order, with their JSON types ({...} a record, [x] a list).
const FIELDS = {
  SIGN_UP: {
    userId: 'string', userName: 'string', userEmail: 'string', userProfile: 'string', mobileNumber: 'int',
    token: 'string', entryFee: 'number', chips: 'int', WinningAmount: 'number', mode: 'string', isNewGame: 'bool',
    lobbyId: 'string', gameId: 'string', isFTUE: 'bool', projectType: 'string', winning_amount: 'number',
    minPlayer: 'int', noOfPlayer: 'int', gameModeName: 'string', gameModeId: 'string',
  },
  MOVE: { userId: 'string', tableId: 'string', position: POSITION, piecetype: 'int', teamcolor: 'int', PieceID: 'int' },
  CHECK_MOVE: {
    userId: 'string', tableId: 'string', check_position: POSITION, possible_positions: [POSITION],
    piecetype: 'int', teamcolor: 'int', PieceID: 'int',
  },
  ACTION: {
    userId: 'string', tableId: 'string', last_position: POSITION, new_position: POSITION, piecetype: 'int',
    teamcolor: 'int', PieceID: 'int', lastCastle: [SQUARE_TYPE_COLOUR], newCastle: [SQUARE_TYPE_COLOUR],
  },
  EXCHANGE: { userId: 'string', tableId: 'string', last_position: SQUARE_TYPE_COLOUR, new_position: SQUARE_COLOUR_TYPE },
  REMATCH: { isReMatch: 'bool', userId: 'string', tableId: 'string' },
  WINRES: { playerId: 'string' },
  RETRY: { userId: 'string', tableId: 'string', entryFee: 'int', retry: 'bool', different_pot: 'bool' },
  LEAVE_TABLE: { userId: 'string', tableId: 'string' },
  PLAYER_INFO: { userId: 'string' },
  MISS_TURN: { userId: 'string', tableId: 'string' },
  EMOJI: { sentId: 'string', emoji: 'int', message: 'string' },
  HB: { hb: 'string' },
};



// {data, raw, ack, problems} of one request event.
function readRequest(name, args) {
  const problems = [];
  const last = args.length > 0 ? args[args.length - 1] : undefined;
  const ack = typeof last === 'function' ? last : null;
  const values = ack ? args.slice(0, -1) : args;
  if (!ack) problems.push('no acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  let envelope = null;
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
    envelope = raw && typeof raw === 'object' ? raw : {};
  } else {
    try {
      envelope = JSON.parse(raw);
    } catch (error) {
      problems.push(`the argument is no JSON: ${error.message}`);
      envelope = {};
    }
  }
  const keyName = name === 'EMOJI' ? 'EVENT_NAME' : 'en';
  const keys = Object.keys(envelope || {});
  if (keys.join(',') !== `${keyName},data`) problems.push(`envelope keys ${keys.join(',')} where ${keyName},data belong`);
  if (envelope[keyName] !== name) problems.push(`${keyName} is ${JSON.stringify(envelope[keyName])}`);
  const data = envelope && typeof envelope.data === 'object' && envelope.data !== null ? envelope.data : {};
  if (FIELDS[name]) checkShape(envelope.data, FIELDS[name], 'data', problems);
  return { data, raw, ack, problems };
}

module.exports = { readRequest, FIELDS };
