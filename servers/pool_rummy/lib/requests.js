'use strict';
// What the client sends: one Socket.IO event per request, one JSON text argument. The envelope's
// first member is "en" or "eventName" by request (or none: {"data": {...}}); only SIGN_UP and
// SWITCH_TABLE ask for an acknowledgement. `readRequest` decodes one and lists every difference
// from the request's fields: a missing or extra key, another order, a wrong JSON type, an
// acknowledgement asked or missing.
const { checkShape } = require('../../common/shapes');

const TABLE = { userId: 'string', tableId: 'string', currentRound: 'int' };
const CARDS = { userId: 'string', tableId: 'string', currentRound: 'int', cards: ['string'] };

const FIELDS = {
  SIGN_UP: {
    accessToken: 'string', minPlayer: 'int', noOfPlayer: 'int', lobbyId: 'string', isUseBot: 'bool', entryFee: 'string',
    moneyMode: 'string', totalRound: 'int', userName: 'string', rummyType: 'string', userId: 'string',
    profilePic: 'string', gameId: 'string', isFTUE: 'bool', latitude: 'string', longitude: 'string', fromBack: 'bool',
    gamePoolType: 'string', dealType: 'string', platformCommission: 'number', isSplit: 'bool', gameModeId: 'string',
    inPlay: 'bool', maximumSeat: 'int', deviceId: 'string', balance: 'int', bootAmount: 'int', isBot: 'bool',
  },
  HEART_BEAT: { heartBeat: 'string' },
  DISCARD_CARD: CARDS,
  GROUP_CARDS: CARDS,
  END_DRAG: { ...CARDS, destinationGroupIndex: 'int', cardIndexInGroup: 'int' },
  PICK_CARD_FROM_OPEN_DECK: TABLE,
  PICK_CARD_FROM_CLOSE_DECK: TABLE,
  CARDS_IN_SORTS: TABLE,
  SHOW_OPENDECK_CARDS: TABLE,
  FINISH_TIMER_STARTED: { ...TABLE, finishCard: ['string'] },
  DECLARE: { userId: 'string', currentRound: 'int', tableId: 'string' },
  LEAVE_TABLE: TABLE,
  LAST_DEAL: TABLE,
  SETTING_MENU_GAME_TABLE_INFO: TABLE,
  REJOIN_OR_NEW_GAME: { isRejoin: 'bool', signUpData: 'string' },
  DROP_ROUND: { ...TABLE, poolType: 'int' },
  MANUAL_SPLIT_AMOUNT: TABLE,
  SPLIT_AMOUNT: { ...TABLE, isSplitAmount: 'bool' },
  SCORE_CARD: TABLE,
  SWITCH_TABLE: TABLE,
  REJOIN_GAME_AGAIN: TABLE,
};

// The envelope's first member: "en", "eventName" or none.
const KEY = {
  SIGN_UP: 'en', HEART_BEAT: 'en', MANUAL_SPLIT_AMOUNT: 'en', SPLIT_AMOUNT: 'en', CARDS_IN_SORTS: 'en', DECLARE: 'en',
  LEAVE_TABLE: 'en', FINISH_TIMER_STARTED: 'eventName', DROP_ROUND: 'eventName', END_DRAG: 'eventName',
};
const ACKED = new Set(['SIGN_UP', 'SWITCH_TABLE']);



// {data, envelope, raw, ack, problems} of one request event.
function readRequest(name, args) {
  const problems = [];
  const last = args.length > 0 ? args[args.length - 1] : undefined;
  const ack = typeof last === 'function' ? last : null;
  const values = ack ? args.slice(0, -1) : args;
  if (ACKED.has(name) && !ack) problems.push('no acknowledgement asked');
  if (!ACKED.has(name) && ack) problems.push('an acknowledgement asked');
  if (values.length !== 1) problems.push(`${values.length} arguments where one belongs`);
  const raw = values[0];
  let envelope = {};
  if (typeof raw !== 'string') {
    problems.push('the argument is no JSON text');
  } else {
    try {
      envelope = JSON.parse(raw);
    } catch (error) {
      problems.push(`the argument is no JSON: ${error.message}`);
    }
  }
  if (!envelope || typeof envelope !== 'object') envelope = {};
  const key = KEY[name];
  const want = key ? `${key},data` : 'data';
  const keys = Object.keys(envelope);
  if (keys.join(',') !== want) problems.push(`envelope keys ${keys.join(',')} where ${want} belong`);
  if (key && envelope[key] !== name) problems.push(`${key} is ${JSON.stringify(envelope[key])}`);
  const data = typeof envelope.data === 'object' && envelope.data !== null ? envelope.data : {};
  if (FIELDS[name]) checkShape(envelope.data, FIELDS[name], 'data', problems);
  else problems.push('not a request of the game');
  return { data, envelope, raw, ack, problems };
}

module.exports = { readRequest, FIELDS };
