'use strict';
// What the server checks of a request: one argument, a JSON text {"en": the event's name,
// "data": {...}}, and for the sign-up its 19 keys in order with their types.

const SIGN_UP_KEYS = [
  ['userId', 'string'], ['projectType', 'string'], ['userName', 'string'], ['mobileNumber', 'integer'], ['chips', 'integer'],
  ['isOpenFirstTime', 'boolean'], ['profilePic', 'string'], ['acessToken', 'string'], ['entryFee', 'integer'],
  ['minPlayer', 'integer'], ['noOfPlayer', 'integer'], ['winningAmount', 'number'], ['gameId', 'string'],
  ['lobbyId', 'string'], ['isFTUE', 'boolean'], ['latitude', 'integer'], ['longitude', 'integer'],
  ['gameModeName', 'string'], ['gameModeId', 'string'],
];

const TABLE_KEYS = ['userId', 'tableId', 'seatIndex'];
const CELL_KEYS = [...TABLE_KEYS, 'selectedBall'];
const KEYS = {
  HEART_BEAT: ['userId'],
  WIN_CONFIRMATION: ['userId'],
  SELECT_BALL: CELL_KEYS, SELECT_FREE_DAUB: CELL_KEYS, SELECT_GOLDEN_BALL: CELL_KEYS, SELECT_DOUBLE_SCORE: CELL_KEYS,
  GOLDEN_BALL_FROM_FOUR: CELL_KEYS,
  DOUBLE_SCORE: TABLE_KEYS, EXTRA_TIME: TABLE_KEYS, FREE_DAUB: TABLE_KEYS, GOLDEN_BALL: TABLE_KEYS, BINGO: TABLE_KEYS,
  LEAVE_TABLE: TABLE_KEYS,
};

function typeOf(value) {
  if (Number.isInteger(value)) return 'integer';
  return typeof value;
}

function inspect(name, args) {
  const problems = [];
  if (args.length !== 1) problems.push(`${args.length} arguments`);
  const raw = args[0];
  if (typeof raw !== 'string') return { data: null, raw: null, problems: [...problems, 'the argument is no text'] };
  let message;
  try {
    message = JSON.parse(raw);
  } catch {
    return { data: null, raw, problems: [...problems, 'the argument is no JSON'] };
  }
  if (!message || typeof message !== 'object') return { data: null, raw, problems: [...problems, 'no object'] };
  if (Object.keys(message).join() !== 'en,data') problems.push(`envelope keys ${Object.keys(message).join()}`);
  if (message.en !== name) problems.push(`"en" ${JSON.stringify(message.en)} on the event ${name}`);
  const data = message.data && typeof message.data === 'object' ? message.data : null;
  if (!data) return { data: null, raw, problems: [...problems, 'no "data" object'] };
  if (name === 'SIGNUP') {
    const keys = Object.keys(data);
    if (keys.join() !== SIGN_UP_KEYS.map(([k]) => k).join()) problems.push(`sign-up keys ${keys.join()}`);
    for (const [key, type] of SIGN_UP_KEYS) {
      const actual = typeOf(data[key]);
      if (!(actual === type || (type === 'number' && actual === 'integer'))) problems.push(`${key} is ${actual}, not ${type}`);
    }
  } else if (KEYS[name] && Object.keys(data).join() !== KEYS[name].join()) {
    problems.push(`keys ${Object.keys(data).join()}`);
  }
  return { data, raw, problems };
}

module.exports = { inspect, SIGN_UP_KEYS };
