'use strict';
// The client's requests as the server reads them: each one argument, a JSON text, with an
// acknowledgement; the members each request must carry with their JSON types. A request that
// differs is printed with its "problems" (the tests read them) and still handled when it can be.

const METRICS = { uuid: 'string', ctst: 'string', srct: 'string', srpt: 'string', crst: 'string', userId: 'string', apkVersion: 'number', tableId: 'string' };

const SHAPES = {
  SIGNUP: {
    data: {
      acessToken: 'string', minPlayer: 'number', maxPlayer: 'number', lobbyId: 'string', gameId: 'string', userId: 'string',
      username: 'string', userProfile: 'string', entryFee: 'string', winningAmount: 'string', isUseBot: 'boolean', isFTUE: 'boolean',
      deviceId: 'string', gameType: 'string', projectType: 'string', gameModeId: 'string', gameModeName: 'string', tokenColor: 'string',
    },
  },
  RECONNECTION: { metrics: METRICS, data: { roomName: 'string', userId: 'string' } },
  LEAVE_TABLE: { metrics: METRICS, data: { userSelfLeave: 'boolean' } },
  DICE_ANIMATION_STARTED: { metrics: METRICS },
  MOVE_TOKEN: { data: { tokenMove: 'number', flashMove: 'boolean' } },
  SCORE_CHECK: { metrics: METRICS, data: { userID: 'string', seatIndex: 'number', tokenIndex: 'number' } },
  EMOJI: { en: 'string', data: { userId: 'string', tableId: 'string', emoji: 'number', message: 'string' } },
  HEART_BEAT: { metrics: METRICS, data: { Nid: 'number' } },
};

// The developer sign-up has its own members.
const DEVELOPER_SIGNUP = {
  data: { lobbyId: 'string', winning_amount: 'number', username: 'string', userId: 'string', maxPlayer: 'number', userProfile: 'string', entryFee: 'number', gameType: 'string' },
};

function check(value, shape, path, problems) {
  if (typeof shape === 'string') {
    if (typeof value !== shape) problems.push(`${path} is ${value === null ? 'null' : typeof value}, not ${shape}`);
    return;
  }
  if (!value || typeof value !== 'object' || Array.isArray(value)) {
    problems.push(`${path} is not an object`);
    return;
  }
  const expected = Object.keys(shape);
  const given = Object.keys(value);
  if (given.join(',') !== expected.join(',')) problems.push(`${path} members ${given.join(',')} (expected ${expected.join(',')})`);
  for (const key of expected) if (key in value) check(value[key], shape[key], `${path}.${key}`, problems);
}

function read(name, argument, hasAck) {
  const problems = [];
  if (!hasAck) problems.push('no acknowledgement asked');
  if (typeof argument !== 'string') return { name, body: null, problems: [...problems, 'the argument is not a JSON text'] };
  let body;
  try {
    body = JSON.parse(argument);
  } catch {
    return { name, body: null, problems: [...problems, 'the argument is no JSON'] };
  }
  const shape = name === 'SIGNUP' && body && body.data && 'winning_amount' in body.data ? DEVELOPER_SIGNUP : SHAPES[name];
  if (shape) check(body, shape, name, problems);
  return { name, body, problems };
}

module.exports = { read, SHAPES };
