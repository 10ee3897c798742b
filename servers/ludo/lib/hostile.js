'use strict';
// The game's own hostile messages, beside the shared table (common/hostile.js): each is a message
// the client must check before it uses it. Each {name, event, args} goes out as the server's own
// messages do: the text {"data": inner} on the event of the inner message's name.

function wrapped(event, inner) {
  return { event, args: [JSON.stringify({ data: inner })] };
}

function gameHostile() {
  const entries = [
    ['HEART_BEAT with a Nid that is no number', 'HEART_BEAT', { en: 'HEART_BEAT', data: { Nid: 'seven' } }],
    ['HEART_BEAT without data', 'HEART_BEAT', { en: 'HEART_BEAT' }],
    ['argument without data', 'MOVE_TOKEN', null],
    ['USER_TURN_START of the wrong types', 'USER_TURN_START', { en: 'USER_TURN_START', data: { startTurnSeatIndex: 'zero', diceValue: [6], movesLeft: {}, tokenPosition: 'none' } }],
    ['JOIN_TABLE with a text for playerInfo', 'JOIN_TABLE', { en: 'JOIN_TABLE', data: { playerInfo: 'nobody', maxPlayerCount: 'two' } }],
    ['TIE_BREAKER with one entry', 'TIE_BREAKER', { en: 'TIE_BREAKER', data: { winnerIndex: 0, isCancelToken: false, userData: [{ seatIndex: 0, furthestToken: 30, tokenIndex: 1 }] } }],
    ['TIE_BREAKER naming seat 9', 'TIE_BREAKER', { en: 'TIE_BREAKER', data: { winnerIndex: 9, isCancelToken: true, userData: [{ seatIndex: 9, furthestToken: 30, tokenIndex: 1 }, { seatIndex: 0, furthestToken: 20, tokenIndex: 0 }] } }],
    ['en on another event', 'EMOJI', { en: 'NOT_LUDO', data: {} }],
    ['lower-case en', 'USER_TURN_START', { en: 'user_turn_start', data: {} }],
  ];
  return entries.map(([name, event, inner]) => (inner === null ? { name, event, args: [JSON.stringify({ notData: {} })] } : { name, ...wrapped(event, inner) }));
}

module.exports = { gameHostile };
