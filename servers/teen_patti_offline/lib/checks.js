'use strict';
// What the client's requests should look like: one JSON text {"en", "data"} whose data holds
// exactly the request's keys, in order, with their JSON types. `problems` lists every difference.

const SIGN_UP = [
  ['accessToken', 'string'], ['minPlayer', 'number'], ['noOfPlayer', 'number'], ['lobbyId', 'string'],
  ['isUseBot', 'boolean'], ['entryFee', 'string'], ['moneyMode', 'string'], ['totalRound', 'number'],
  ['userName', 'string'], ['rummyType', 'string'], ['userId', 'string'], ['profilePic', 'string'],
  ['gameId', 'string'], ['isFTUE', 'boolean'], ['latitude', 'string'], ['longitude', 'string'],
  ['fromBack', 'boolean'], ['gamePoolType', 'string'], ['dealType', 'string'], ['platformCommission', 'number'],
  ['isSplit', 'boolean'], ['gameModeId', 'string'], ['inPlay', 'boolean'], ['maximumSeat', 'number'],
  ['deviceId', 'string'], ['balance', 'number'], ['bootAmount', 'number'], ['isBot', 'boolean'],
];
const HEART_BEAT = [['heartBeat', 'string']];
const SHAPES = { SIGN_UP, HEART_BEAT };
// The en each request carries.
const NAMES = { SIGN_UP: '', HEART_BEAT: 'HEART_BEAT' };
const DECIMAL = /^-?\d+(\.\d+)?(E[+-]?\d+)?$/i;

// {data, raw, ack, problems} of one request's Socket.IO arguments.
function inspect(name, args) {
  const problems = [];
  const last = args[args.length - 1];
  const ack = typeof last === 'function' ? last : null;
  const values = ack ? args.slice(0, -1) : args;
  if (name === 'SIGN_UP' && !ack) problems.push('no acknowledgement asked');
  if (name === 'HEART_BEAT' && ack) problems.push('an acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments (one expected)`);
  const raw = values[0];
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
    return { data: null, raw, ack, problems };
  }
  let parsed;
  try {
    parsed = JSON.parse(raw);
  } catch (error) {
    problems.push('the argument is not JSON');
    return { data: null, raw, ack, problems };
  }
  if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) {
    problems.push('the argument is no object');
    return { data: null, raw, ack, problems };
  }
  const outer = Object.keys(parsed);
  if (JSON.stringify(outer) !== '["en","data"]') problems.push(`envelope keys ${JSON.stringify(outer)} (en, data)`);
  if (parsed.en !== NAMES[name]) problems.push(`en is ${JSON.stringify(parsed.en)}, expected ${JSON.stringify(NAMES[name])}`);
  const data = parsed.data && typeof parsed.data === 'object' ? parsed.data : {};
  const shape = SHAPES[name];
  const keys = Object.keys(data);
  const expected = shape.map(([key]) => key);
  if (JSON.stringify(keys) !== JSON.stringify(expected)) problems.push(`keys ${JSON.stringify(keys)}, expected ${JSON.stringify(expected)}`);
  for (const [key, type] of shape) {
    if (!(key in data)) continue;
    if (typeof data[key] !== type) problems.push(`${key} is ${typeof data[key]}, expected ${type}`);
  }
  if (name === 'SIGN_UP') {
    for (const key of ['entryFee', 'latitude', 'longitude']) {
      if (typeof data[key] === 'string' && !DECIMAL.test(data[key])) problems.push(`${key} "${data[key]}" is no decimal text`);
    }
    if (data.balance !== 5000) problems.push(`balance ${data.balance}, expected 5000`);
    if (data.bootAmount !== 250) problems.push(`bootAmount ${data.bootAmount}, expected 250`);
  }
  if (name === 'HEART_BEAT' && typeof data.heartBeat === 'string' && !/^<<===== HEART_BEAT Count \d+$/.test(data.heartBeat)) {
    problems.push(`heartBeat "${data.heartBeat}"`);
  }
  return { data, raw, ack, problems };
}

module.exports = { inspect, SHAPES };
