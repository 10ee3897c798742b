'use strict';
// The client's requests: one Socket.IO event per request with one argument, the JSON text
// {"data": {fields}}. Each request is checked against the fields, order and JSON types the client
// must send; what differs is reported as "problems" on the request's stdout line.

const SIGNUP_FIELDS = [
  ['isAlredyPlaying', 'bool'], ['acessToken', 'text'], ['minPlayer', 'decimal'],
  ['noOfPlayer', 'decimal'], ['lobbyId', 'text'], ['isUseBot', 'bool'], ['entryFee', 'decimal'],
  ['moneyMode', 'text'], ['totalRound', 'int'], ['winningAmount', 'decimal'], ['userName', 'text'],
  ['userId', 'text'], ['profilePic', 'text'], ['gameId', 'text'], ['isFTUE', 'bool'],
  ['fromBack', 'bool'], ['deviceId', 'text'], ['isPlay', 'bool'], ['latitude', 'decimal'],
  ['longitude', 'decimal'], ['gameModeId', 'text'],
];

const REQUEST_FIELDS = {
  SIGNUP: SIGNUP_FIELDS,
  REJOIN_OR_NEW_GAME: SIGNUP_FIELDS,
  HEART_BEAT: [],
  USER_BID: [['seatIndex', 'int'], ['bid', 'int']],
  USER_THROW_CARD: [['seatIndex', 'int'], ['card', 'text']],
  SHOW_SCORE_BOARD: [['tableId', 'text']],
  LEAVE_TABLE: [['tableId', 'text'], ['isLeaveFromScoreBoard', 'bool'], ['flag', 'empty']],
  BACK_IN_GAME_PLAYING: [],
  GTI_INFO: [['userId', 'text']],
  HELP: [['userId', 'text']],
};

const DECIMAL = /^-?\d+(\.\d+)?$/;

// A text field may be null (an absent value of the host configuration); numbers and flags may not.
function typeProblem(name, kind, value) {
  switch (kind) {
    case 'bool':
      return typeof value === 'boolean' ? null : `${name} is not a JSON boolean`;
    case 'int':
      return Number.isInteger(value) ? null : `${name} is not a JSON integer`;
    case 'text':
      return value === null || typeof value === 'string' ? null : `${name} is not a JSON string`;
    case 'decimal':
      if (typeof value !== 'string') return `${name} is not a JSON string`;
      return DECIMAL.test(value) ? null : `${name} is not plain decimal text: ${JSON.stringify(value)}`;
    case 'empty':
      return value === '' ? null : `${name} is not the empty text`;
    default:
      return null;
  }
}

function fieldProblems(name, data) {
  const fields = REQUEST_FIELDS[name];
  if (!fields) return [`${name} is not a request of the game`];
  const problems = [];
  const expected = fields.map(([key]) => key);
  const got = Object.keys(data);
  for (const [key, kind] of fields) {
    if (!(key in data)) problems.push(`${key} is missing`);
    else {
      const problem = typeProblem(key, kind, data[key]);
      if (problem) problems.push(problem);
    }
  }
  for (const key of got) if (!expected.includes(key)) problems.push(`${key} is not a field of ${name}`);
  const common = got.filter((key) => expected.includes(key));
  const order = expected.filter((key) => got.includes(key));
  if (common.join() !== order.join()) problems.push(`field order differs: ${common.join(',')}`);
  return problems;
}

// Reads the arguments of one request event. Returns {data, raw, ack, argc, problems}; `data` is
// the request's "data" object, or {} when it cannot be read (its fields are then not checked).
function readRequest(name, args) {
  const ack = args.length > 0 && typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
  const values = ack ? args.slice(0, -1) : args;
  const out = { data: {}, raw: null, ack, argc: values.length, problems: [] };
  if (values.length !== 1) out.problems.push(`expected one argument, got ${values.length}`);
  if (!ack) out.problems.push('no acknowledgement asked');
  const first = values[0];
  let envelope;
  if (typeof first === 'string') {
    out.raw = first;
    try {
      envelope = JSON.parse(first);
    } catch (error) {
      out.problems.push(`the argument does not parse: ${error.message}`);
    }
  } else {
    out.problems.push('the argument is not JSON text');
    out.raw = first === undefined ? null : JSON.stringify(first);
    envelope = first;
  }
  const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
  if (envelope === undefined) return out;
  if (!isObject(envelope) || Object.keys(envelope).join() !== 'data' || !isObject(envelope.data)) {
    out.problems.push('the envelope is not {"data": {...}}');
  }
  if (isObject(envelope) && isObject(envelope.data)) {
    out.data = envelope.data;
    out.problems.push(...fieldProblems(name, out.data));
  }
  return out;
}

module.exports = { REQUEST_FIELDS, readRequest, fieldProblems };
