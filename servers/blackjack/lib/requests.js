'use strict';
// The client's requests: one Socket.IO event per request with one argument, the JSON text
// {"data": {fields}}, no acknowledgement. Each request is checked against the fields, order and
// JSON types the client must send; what differs is reported as "problems" on its stdout line.

const SIGNUP_FIELDS = [
  ['userId', 'text'], ['deviceId', 'text'], ['playerName', 'text'], ['profilePic', 'text'], ['maxPlayer', 'int'],
  ['bootValue', 'number'], ['maxAmount', 'number'], ['minAmount', 'number'], ['lobbyId', 'text'],
  ['accessToken', 'text'], ['gameId', 'text'], ['isFTUE', 'bool'], ['isAlredyPlaying', 'bool'],
  ['isAnyRunningGame', 'bool'], ['longitude', 'decimal'], ['latitude', 'decimal'], ['projectType', 'text'],
  ['gameModeId', 'text'], ['winningAmount', 'number'], ['moneyMode', 'text'],
];

const PLAYER = [['tableId', 'text'], ['userId', 'text']];

const REQUEST_FIELDS = {
  SIGNUP: SIGNUP_FIELDS,
  HEART_BEAT: [['message', 'text']],
  SHOW_ONE_CARD: [['tableId', 'text'], ['userId', 'text'], ['cards', 'text']],
  HIT: PLAYER,
  STAND: PLAYER,
  FOLD: PLAYER,
  LEAVE_TABLE: PLAYER,
  SWITCH_TABLE: PLAYER,
  PREVIOUS_HISTORY: [['tableId', 'text']],
  EMOJIES: [['tableId', 'text'], ['userId', 'text'], ['emojieNo', 'int']],
};

const DECIMAL = /^-?\d+(\.\d+)?(E[+-]\d+)?$/;

function typeProblem(name, kind, value) {
  switch (kind) {
    case 'bool': return typeof value === 'boolean' ? null : `${name} is not a JSON boolean`;
    case 'int': return Number.isInteger(value) ? null : `${name} is not a JSON integer`;
    case 'number': return typeof value === 'number' ? null : `${name} is not a JSON number`;
    case 'text': return typeof value === 'string' ? null : `${name} is not a JSON string`;
    case 'decimal':
      if (typeof value !== 'string') return `${name} is not a JSON string`;
      return value === '' || DECIMAL.test(value) ? null : `${name} is not decimal text: ${JSON.stringify(value)}`;
    default: return null;
  }
}

function fieldProblems(name, data) {
  const fields = REQUEST_FIELDS[name];
  if (!fields) return [`${name} is not a request of the game`];
  const problems = [];
  for (const [key, kind] of fields) {
    if (!(key in data)) problems.push(`${key} is missing`);
    else {
      const problem = typeProblem(key, kind, data[key]);
      if (problem) problems.push(problem);
    }
  }
  const expected = fields.map(([key]) => key);
  const got = Object.keys(data);
  const extra = got.filter((key) => !expected.includes(key));
  if (extra.length) problems.push(`unexpected fields ${extra.join(', ')}`);
  if (!extra.length && got.join(',') !== expected.join(',') && problems.length === 0) problems.push('fields out of order');
  return problems;
}

// {data, raw, problems} of one request's arguments.
function readRequest(name, args) {
  const problems = [];
  if (args.length !== 1) problems.push(`${args.length} arguments instead of one`);
  const raw = args[0];
  if (typeof raw === 'function') return { data: {}, raw: null, problems: ['asks for an acknowledgement', ...problems] };
  if (typeof raw !== 'string') return { data: {}, raw: null, problems: ['the argument is not JSON text', ...problems] };
  let parsed;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return { data: {}, raw, problems: ['the argument is not JSON', ...problems] };
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed) || Object.keys(parsed).join(',') !== 'data' ||
      !parsed.data || typeof parsed.data !== 'object') {
    return { data: {}, raw, problems: ['the argument is not {"data": {...}}', ...problems] };
  }
  if (args.some((a) => typeof a === 'function')) problems.push('asks for an acknowledgement');
  return { data: parsed.data, raw, problems: [...problems, ...fieldProblems(name, parsed.data)] };
}

module.exports = { readRequest, REQUEST_FIELDS };
