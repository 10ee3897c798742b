'use strict';
// What a client request should look like: the argument is one JSON text {"data": {...}} whose
// data holds exactly the request's keys, in order, with their JSON types. `problems` lists every
// difference, so a test can ask for none.

const SHAPES = {
  SIGN_UP: [
    ['userId', 'string'], ['userName', 'string'], ['userProfile', 'string'], ['entryFee', 'number'],
    ['ticket', 'string'], ['token', 'string'], ['lobbyId', 'string'], ['gameId', 'string'],
    ['isFTUE', 'boolean'], ['projectType', 'string'], ['gameModeId', 'string'],
  ],
  SELECT_NUMBER: [['tno', 'integer'], ['sno', 'integer']],
  PATTERN: [['ticketNumber', 'integer'], ['type', 'string']],
  CLAIM_TOUCH: [['ticketNumber', 'integer']],
  LEAVE_TABLE: [],
  PLAYERLIST: [],
  HB: [],
};

const EMPTY_DATA = '{"data":{}}';

function typeOf(value) {
  if (Number.isInteger(value)) return 'integer';
  return typeof value;
}

// {data, problems} of one request argument.
function inspect(name, args) {
  const problems = [];
  if (args.length !== 1) problems.push(`${args.length} arguments (one expected)`);
  const raw = args[0];
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
    return { data: null, raw, problems };
  }
  let parsed;
  try {
    parsed = JSON.parse(raw);
  } catch (error) {
    problems.push('the argument is not JSON');
    return { data: null, raw, problems };
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) {
    problems.push('the argument is no object');
    return { data: null, raw, problems };
  }
  const outer = Object.keys(parsed);
  if (outer.length !== 1 || outer[0] !== 'data') problems.push(`envelope keys ${JSON.stringify(outer)} (only "data")`);
  const data = parsed.data && typeof parsed.data === 'object' ? parsed.data : {};
  const shape = SHAPES[name];
  if (!shape) {
    problems.push(`${name} is no request of the game`);
    return { data, raw, problems };
  }
  const keys = Object.keys(data);
  const expected = shape.map(([key]) => key);
  if (JSON.stringify(keys) !== JSON.stringify(expected)) problems.push(`keys ${JSON.stringify(keys)}, expected ${JSON.stringify(expected)}`);
  for (const [key, type] of shape) {
    if (!(key in data)) continue;
    const actual = typeOf(data[key]);
    const fits = type === 'number' ? typeof data[key] === 'number' : actual === type;
    if (!fits) problems.push(`${key} is ${actual}, expected ${type}`);
  }
  if (shape.length === 0 && raw !== EMPTY_DATA) problems.push(`the text is ${raw.slice(0, 60)}, expected ${EMPTY_DATA}`);
  return { data, raw, problems };
}

module.exports = { inspect, SHAPES };
