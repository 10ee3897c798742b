'use strict';
// What the client sends: one Socket.IO event per request whose one argument is the JSON text
// {"data":{...}}, with an acknowledgement. `readRequest` decodes it and lists every difference
// from the request's members: a missing, extra or repeated key, another order, a wrong JSON type,
// a missing acknowledgement, an argument count other than one.

// The host-mode sign-up's members in order, with their JSON types; "variant" comes a second time
// after "mode" on the all-in-or-fold tables.
const SIGNUP_HEAD = [
  ['acessToken', 'string'], ['isUseBot', 'bool'], ['lobbyId', 'string'], ['gameId', 'string'], ['minPlayer', 'string'],
  ['profilePicture', 'string'], ['noOfPlayer', 'string'], ['userName', 'string'], ['userId', 'string'], ['isFTUE', 'bool'],
  ['fromBack', 'bool'], ['inPlay', 'bool'], ['enterAmount', 'number'], ['stakesAmount', 'number'],
  ['maxEntryFee', 'number'], ['projectType', 'string'], ['gameModeId', 'string'], ['latitude', 'int'],
  ['longitude', 'int'], ['variant', 'string'], ['balance', 'int'], ['mode', 'string'],
];
const SIGNUP_TAIL = [['limitType', 'string'], ['deviceId', 'string']];

const FIELDS = {
  HEART_BEAT: [],
  CHECK: [],
  FOLD: [],
  SWITCH_TABLE: [],
  CALL: [['amount', 'number']],
  RAISE: [['amount', 'number']],
  ALLIN: [['amount', 'number']],
  LEAVE_TABLE: [['tableId', 'string']],
  PREVIOUS_GAME_HISTORY: [['tableId', 'string']],
  SEND_MESSAGE_TABLE: [['emojiNumber', 'int'], ['message', 'string'], ['isSticker', 'bool'], ['receiverSeatIndex', 'int'],
    ['stickerNumber', 'int'], ['receiverUserID', 'string']],
  AUTO_CHECKMARK: [['userId', 'string'], ['tableId', 'string'], ['isCheckFoldMark', 'bool'], ['isCheckMark', 'bool'],
    ['isCallMark', 'bool'], ['isCheckCallAnyMark', 'bool']],
};

function typeOf(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'list';
  if (typeof value === 'boolean') return 'bool';
  if (typeof value === 'number') return Number.isInteger(value) ? 'int' : 'number';
  return typeof value;
}

// The members of the object under "data", in the order written, each with its parsed value;
// repeated keys are all kept. Null when the text is not {"data":{...}}.
function membersInOrder(text) {
  let whole;
  try {
    whole = JSON.parse(text);
  } catch (error) {
    return null;
  }
  if (!whole || typeof whole !== 'object' || !whole.data || typeof whole.data !== 'object' || Array.isArray(whole.data)) return null;
  const start = text.indexOf('{', text.indexOf('"data"') + 6);
  const members = [];
  let i = start + 1;
  const skipSpace = () => { while (/\s/.test(text[i])) i += 1; };
  const readString = () => {
    const from = i;
    i += 1;
    while (text[i] !== '"') i += text[i] === '\\' ? 2 : 1;
    i += 1;
    return JSON.parse(text.slice(from, i));
  };
  const skipValue = () => {
    const from = i;
    if (text[i] === '"') { readString(); return text.slice(from, i); }
    if (text[i] === '{' || text[i] === '[') {
      let depth = 0;
      do {
        if (text[i] === '"') { readString(); continue; }
        if (text[i] === '{' || text[i] === '[') depth += 1;
        if (text[i] === '}' || text[i] === ']') depth -= 1;
        i += 1;
      } while (depth > 0);
      return text.slice(from, i);
    }
    while (i < text.length && !/[,}\]\s]/.test(text[i])) i += 1;
    return text.slice(from, i);
  };
  skipSpace();
  while (text[i] !== '}') {
    skipSpace();
    const key = readString();
    skipSpace();
    i += 1; // ':'
    skipSpace();
    const raw = skipValue();
    members.push([key, JSON.parse(raw)]);
    skipSpace();
    if (text[i] === ',') i += 1;
    skipSpace();
  }
  return members;
}

function compare(members, expected, problems) {
  const n = Math.max(members.length, expected.length);
  for (let k = 0; k < n; k += 1) {
    const got = members[k];
    const want = expected[k];
    if (!got) { problems.push(`member ${k + 1}: ${want[0]} missing`); continue; }
    if (!want) { problems.push(`member ${k + 1}: ${got[0]} extra`); continue; }
    if (got[0] !== want[0]) { problems.push(`member ${k + 1}: ${got[0]} where ${want[0]} belongs`); continue; }
    const actual = typeOf(got[1]);
    const ok = actual === want[1] || (want[1] === 'number' && actual === 'int');
    if (!ok) problems.push(`${want[0]}: ${actual} where ${want[1]} belongs`);
  }
}

function expectedSignUp(members) {
  const aif = members.filter(([key]) => key === 'variant').length > 1;
  return [...SIGNUP_HEAD, ...(aif ? [['variant', 'string']] : []), ...SIGNUP_TAIL];
}

// {data, members, raw, ack, problems}: `data` the parsed object (a repeated key's last value).
function readRequest(name, args) {
  const problems = [];
  const ack = typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
  const values = ack ? args.slice(0, -1) : args;
  if (!ack) problems.push('no acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  if (typeof raw !== 'string') {
    problems.push(`argument: ${typeOf(raw)} where a JSON text belongs`);
    return { data: {}, members: [], raw, ack, problems };
  }
  const members = membersInOrder(raw);
  if (!members) {
    problems.push('argument: not the text of {"data":{...}}');
    return { data: {}, members: [], raw, ack, problems };
  }
  const data = Object.fromEntries(members);
  if (name === 'SIGNUP') {
    if (!('totalPlayers' in data)) compare(members, expectedSignUp(members), problems);
  } else if (FIELDS[name]) {
    compare(members, FIELDS[name], problems);
  }
  return { data, members, raw, ack, problems };
}

module.exports = { readRequest, membersInOrder, SIGNUP_HEAD, SIGNUP_TAIL };
