'use strict';
// What the server checks of a request: one argument, a JSON text {"data": {...}} (RESHUFFLE and
// HAMMER begin with "en": ""), and the keys of each body in order with their types.

const { checkShape } = require('../../common/shapes');

const CELL = { row: 'int', column: 'int' };
const TABLE = { userId: 'string', tableId: 'string' };
const SIGN_UP = {
  accessToken: 'string', minPlayer: 'int', noOfPlayer: 'int', isUseBot: 'bool', entryFee: 'number', moneyMode: 'string',
  totalRound: 'int', gameBoard: 'int', movePerRound: 'int', userId: 'string', userName: 'string', profilePic: 'string',
  lobbyId: 'string', gameId: 'string', isFTUE: 'bool', gameModeId: 'string', latitude: 'string', longitude: 'string',
  winningAmount: 'string', deviceId: 'string', rake: 'string', boosterType: 'string', projectType: 'string',
};

const SHAPES = {
  SIGNUP: { data: SIGN_UP },
  HEART_BEAT: { data: { brelin: 'string' } },
  MOVE: { data: { ...TABLE, selected_piece: 'int', from: CELL, to: CELL } },
  LEAVE_TABLE: { data: TABLE },
  RESHUFFLE: { en: 'string', data: TABLE },
  HAMMER: { en: 'string', data: { ...TABLE, hammerPosition: CELL } },
  PRE_HAMMER_CLICK: { data: { ...TABLE, isHammerClick: 'bool' } },
  BOOSTER_ACTIVATES: { data: TABLE },
  HINTS: { data: TABLE },
};

// {data, raw, ack, problems}: the body, the argument as received, the acknowledgement callback.
function inspect(name, args) {
  const problems = [];
  const ack = typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
  const values = ack ? args.slice(0, -1) : args;
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  let parsed = null;
  if (typeof raw !== 'string') {
    problems.push(`the argument is ${typeof raw}, not a JSON text`);
  } else {
    try {
      parsed = JSON.parse(raw);
    } catch (error) {
      problems.push(`the argument is no JSON: ${error.message}`);
    }
  }
  if (parsed !== null && SHAPES[name]) checkShape(parsed, SHAPES[name], name, problems);
  const data = parsed && typeof parsed === 'object' && parsed.data && typeof parsed.data === 'object' ? parsed.data : null;
  return { data, raw, ack, problems };
}

module.exports = { inspect, SHAPES };
