'use strict';
// The client's requests: each the one JSON text argument of the event "req",
// {"en": NAME, "data": {...}} ({"en": "HEART_BEAT", "Data": {...}} for the heartbeat). Each is
// checked against the members, order and JSON types the client must send; what differs is
// reported as "problems" on the request's stdout line.

const SIGNUP_FIELDS = [
  ['acessToken', 'text'], ['userId', 'text'], ['userName', 'text'], ['userProfile', 'text'], ['bootValue', 'double'],
  ['minPlayer', 'int'], ['playerCount', 'int'], ['winningAmount', 'text'], ['gameId', 'text'], ['lobbyId', 'text'],
  ['isFTUE', 'bool'], ['projectType', 'text'], ['token', 'text'], ['mode', 'bool'], ['mobileNumber', 'double'],
  ['gameModeId', 'text'], ['latitude', 'text'], ['longitude', 'text'], ['moneyMode', 'text'],
];

const REQUEST_FIELDS = {
  SIGNUP: SIGNUP_FIELDS,
  HEART_BEAT: [['SocketId', 'text']],
  MOVE: [['userId', 'text'], ['tableId', 'text'], ['seatIndex', 'int'], ['pawn', 'int'], ['moveNumber', 'int']],
  LEAVE_TABLE: [['userId', 'text'], ['tableId', 'text'], ['playerChooseToExit', 'bool']],
  TURN_PASS: [['seatIndex', 'text'], ['tableId', 'text']],
  DICE_ANIMATION_STARTED: [['tableId', 'text']],
  WIN_CONFIRMATION: [['SocketId', 'text'], ['userId', 'text']],
};

function typeProblem(name, kind, value) {
  switch (kind) {
    case 'bool':
      return typeof value === 'boolean' ? null : `${name} is not a JSON boolean`;
    case 'int':
    case 'double':
      return typeof value === 'number' ? null : `${name} is not a JSON number`;
    case 'text':
      return value === null || typeof value === 'string' ? null : `${name} is not a JSON string or null`;
    default:
      return null;
  }
}

// {name, data, raw, problems} of one "req" event's arguments.
function readRequest(args) {
  const raw = args[0];
  const problems = [];
  if (args.length !== 1) problems.push(`${args.length} arguments, one expected`);
  if (typeof raw !== 'string') return { name: null, data: {}, raw: null, problems: [...problems, 'the argument is not a JSON text'] };
  let message;
  try {
    message = JSON.parse(raw);
  } catch (error) {
    return { name: null, data: {}, raw, problems: [...problems, `not JSON: ${error.message}`] };
  }
  if (!message || typeof message !== 'object') return { name: null, data: {}, raw, problems: [...problems, 'not a JSON object'] };
  const keys = Object.keys(message);
  const name = typeof message.en === 'string' ? message.en : null;
  const payloadKey = name === 'HEART_BEAT' ? 'Data' : 'data';
  if (keys[0] !== 'en') problems.push('"en" is not the first member');
  if (keys[1] !== payloadKey) problems.push(`the payload is not under "${payloadKey}"`);
  const data = message[payloadKey] && typeof message[payloadKey] === 'object' ? message[payloadKey] : {};
  const fields = REQUEST_FIELDS[name];
  if (!fields) return { name, data, raw, problems: [...problems, `${name} is not a request of the game`] };
  const expected = fields.map(([key]) => key);
  if (JSON.stringify(Object.keys(data)) !== JSON.stringify(expected)) problems.push(`members ${Object.keys(data).join(',')} differ from ${expected.join(',')}`);
  for (const [key, kind] of fields) {
    const problem = typeProblem(key, kind, data[key]);
    if (problem) problems.push(problem);
  }
  if (name === 'SIGNUP') {
    for (const key of ['bootValue', 'mobileNumber']) {
      if (typeof data[key] === 'number' && !/\.\d/.test(raw.slice(raw.indexOf(`"${key}":`)).split(/[,}]/)[0])) {
        problems.push(`${key} is written without a decimal point`);
      }
    }
  }
  return { name, data, raw, problems };
}

module.exports = { readRequest, REQUEST_FIELDS };
