'use strict';
// The Poker wire: every message is one event named by "data"."en" whose one argument is the JSON
// text {"data":{"en":NAME,...}}. SIGNUP, GAME_TABLE_INFO, REJOIN, PREVIOUS_GAME_HISTORY and
// AUTO_TURN carry their record beside "en"; every other message carries it in "data"."data".

const BESIDE = new Set(['SIGNUP', 'GAME_TABLE_INFO', 'REJOIN', 'PREVIOUS_GAME_HISTORY', 'AUTO_TURN']);

function message(name, record = {}) {
  if (BESIDE.has(name)) return { data: { en: name, ...record } };
  return { data: { en: name, data: record } };
}

const SUITS = ['S', 'H', 'D', 'C'];
const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', 'T', 'J', 'Q', 'K', 'A'];
// The 52 card texts: rank then suit ("AS", "TD", "2C").
const CARDS = SUITS.flatMap((suit) => RANKS.map((rank) => `${rank}${suit}`));

const HOLE_CARDS = { texas: 2, omaha: 4, omahaFive: 5 };

// Mode, limit and variant of a sign-up's members ("variant" may come twice: the last one wins).
function seat(player) {
  return {
    _id: `seat-${player.seatIndex}`, userId: player.userId, username: player.username, profilePicture: player.profilePicture,
    seatIndex: player.seatIndex, userStatus: player.userStatus, balance: player.balance,
  };
}

function signUp(user) {
  return {
    _id: `u-${user.userId}`, isFTUE: false, inPlay: true, username: user.userName, deviceId: user.deviceId,
    lobbyId: user.lobbyId, gameId: 1, balance: 100, userId: user.userId, profilePicture: user.profilePicture,
    authToken: user.token, fromBack: user.fromBack, isBot: false, createdAt: '2026-01-01T00:00:00.000Z',
    updatedAt: '2026-01-01T00:00:00.000Z', socketId: user.socketId, enterAmount: 20, stakesAmount: 1, mode: user.mode,
  };
}

function gameTableInfo(table) {
  return {
    isRejoin: false, totalRounds: 0, isFTUE: false, bootValue: table.bootValue, potValue: 0, winPrice: 0,
    userTurnTimer: '15', roundTableId: `round-${table.id}`, tableId: table.id, totalPlayers: table.players.length,
    maxPlayers: 6, seats: table.players.filter((p) => p.seated).map(seat), seatIndex: table.ownSeat,
  };
}

function playarDetail(player) {
  return {
    seatIndex: player.seatIndex, userId: player.userId, username: player.username, profilePicture: player.profilePicture,
    userStatus: player.userStatus, balance: player.balance,
  };
}

function playerRejoin(player, table) {
  return {
    _id: `seat-${player.seatIndex}`, userObjectId: `u-${player.userId}`, userId: player.userId, username: player.username,
    profilePicture: player.profilePicture, roundTableId: `round-${table.id}`, seatIndex: player.seatIndex,
    balance: player.balance, lastCallAmount: player.bet || 0, userStatus: player.userStatus,
    playingStatus: player.playingStatus || 'playing', isFirstTurn: false, socketId: '', currentCards: player.cards || [],
    turnTimeout: 0, isBot: player.isBot, isLeft: false, isAuto: false, isTurn: false, isPlayerCardReceived: Boolean(player.cards),
  };
}

module.exports = { message, CARDS, HOLE_CARDS, signUp, gameTableInfo, playarDetail, playerRejoin, seat };
