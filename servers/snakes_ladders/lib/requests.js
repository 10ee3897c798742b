'use strict';
// The client's requests as they must arrive: one "req" event whose one argument is the JSON text
// {"en": NAME, "data": {...}} with "en" first and no acknowledgement, and each request's members in
// order with their JSON types. `read` returns {name, data, problems}: what differs is listed, the
// request is still taken.

const HOST_SIGNUP = [
  ['acessToken', 'string'], ['userId', 'string'], ['userName', 'string'], ['profilePic', 'string'],
  ['entryFee', 'number'], ['minPlayer', 'integer'], ['noOfPlayer', 'integer'], ['winningAmount', 'decimal'],
  ['gameId', 'string'], ['lobbyId', 'string'], ['isFTUE', 'boolean'], ['gameModeId', 'string'], ['isBot', 'boolean'],
  ['mode', 'boolean'], ['latitude', 'decimal'], ['longitude', 'decimal'], ['token', 'string'],
];
const DEVELOPER_SIGNUP = [
  ['userId', 'string'], ['acessToken', 'string'], ['userName', 'string'], ['userProfile', 'string'],
  ['mobileNumber', 'string'], ['chips', 'integer'], ['token', 'string'], ['bootValue', 'integer'],
  ['playerCount', 'integer'], ['isGameStartFresh', 'boolean'],
];
const FIELDS = {
  MOVE: [['userId', 'string'], ['tableId', 'string'], ['seatIndex', 'integer'], ['pawn', 'integer'], ['moveNumber', 'integer']],
  LEAVE_TABLE: [['userId', 'string'], ['tableId', 'string'], ['playerChooseToExit', 'boolean']],
  WIN_CONFIRMATION: [['userId', 'string']],
  HEART_BEAT: [['tableId', 'string']],
};

function typeOk(value, type) {
  switch (type) {
    case 'string': return typeof value === 'string';
    case 'number': return typeof value === 'number' && Number.isFinite(value);
    case 'integer': return Number.isInteger(value);
    case 'boolean': return typeof value === 'boolean';
    // Invariant decimal text: digits, one optional point, an optional minus sign.
    case 'decimal': return typeof value === 'string' && /^-?\d+(\.\d+)?(E[+-]\d+)?$/.test(value);
    default: return false;
  }
}

function checkFields(data, fields, problems) {
  if (!data || typeof data !== 'object' || Array.isArray(data)) {
    problems.push('data is no object');
    return;
  }
  const keys = Object.keys(data);
  const wanted = fields.map(([key]) => key);
  if (keys.join(',') !== wanted.join(',')) problems.push(`keys ${keys.join(',')} are not ${wanted.join(',')}`);
  for (const [key, type] of fields) {
    if (key in data && !typeOk(data[key], type)) problems.push(`${key} is no ${type}`);
  }
}

function read(argument, asksAck) {
  const problems = [];
  if (asksAck) problems.push('asks for an acknowledgement');
  if (typeof argument !== 'string') return { name: null, data: null, problems: [...problems, 'the argument is no text'] };
  let envelope;
  try {
    envelope = JSON.parse(argument);
  } catch {
    return { name: null, data: null, problems: [...problems, 'the argument is no JSON'] };
  }
  if (!envelope || typeof envelope !== 'object' || typeof envelope.en !== 'string') {
    return { name: null, data: null, problems: [...problems, 'no "en"'] };
  }
  if (Object.keys(envelope).join(',') !== 'en,data') problems.push('the envelope is not {"en","data"} in that order');
  const { en: name, data } = envelope;
  if (name === 'SIGNUP') {
    checkFields(data, data && 'acessToken' in data && Object.keys(data)[0] === 'acessToken' ? HOST_SIGNUP : DEVELOPER_SIGNUP, problems);
  } else if (FIELDS[name]) {
    checkFields(data, FIELDS[name], problems);
  }
  if (name === 'HEART_BEAT' && data && data.tableId !== 'cfdsff') problems.push('HEART_BEAT carries another table id than "cfdsff"');
  return { name, data, problems };
}

module.exports = { read, HOST_SIGNUP, DEVELOPER_SIGNUP };
