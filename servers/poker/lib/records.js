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

// The table state a rejoin names for the table's phase.
const TABLE_STATES = {
  waiting: 'WAITING_FOR_PLAYERS', roundTimer: 'ROUND_TIMER_STARTED', lockIn: 'LOCK_IN_PERIOD',
  dealing: 'START_DEALING_CARD', turns: 'ROUND_STARTED', handOver: 'WINNER_DECLARED',
};

// The running table as a rejoin snapshot for the client at `ownSeat`: the players with their
// last actions (only the client's own cards), the board, the pots, the turn with the client's
// legal actions, and the client's automatic-action marks.
function rejoinTableInfo(table, { autoActionData = {}, now = table.now() } = {}) {
  const hand = table.hand && table.phase !== 'dealing' && table.phase !== 'lockIn' && table.phase !== 'roundTimer'
    ? table.hand : null;
  const own = table.player(table.ownSeat);
  const left = (until) => String(Math.max(0, Math.ceil(((until || now) - now) / 1000)));
  const inHand = (p) => Boolean(p.cards) && p.inHand !== false;
  const o = hand && own && inHand(own) && !own.folded ? hand.options(own) : null;
  const turnSeat = hand && hand.turnSeat !== null && !hand.over ? hand.turnSeat : -1;
  const board = hand ? hand.board : [];
  const collected = hand ? hand.collected : 0;
  return {
    isRejoin: true, bootValue: table.bootValue, myUserID: table.owner.userId, mainPot: collected,
    sidePot: hand && collected > 0 ? hand.collectedPots.map((p) => p.amount) : [],
    currentRound: 1, userTurnTimer: 15, seatIndex: table.ownSeat, roundTableId: `round-${table.id}`, tableId: table.id,
    tableState: TABLE_STATES[table.phase] || 'WAITING_FOR_PLAYERS', limitType: table.limitType, mode: table.mode,
    variant: table.variant, iswinningreceived: table.phase === 'handOver' && Boolean(table.winnerDelivered), totalPlayers: table.seated().length, maxPlayers: 6,
    communityCurrentCards: board, boardCardIndex: board.map((c, k) => k),
    currentTurn: turnSeat,
    dealerPlayer: table.dealerSeat ?? -1, bigBlindPlayer: table.bigBlindSeat ?? -1, smallBlindPlayer: table.smallBlindSeat ?? -1,
    currentTurnTimer: turnSeat >= 0 ? Number(left(hand.turnEndsAt)) : 0, potValue: collected,
    gameStartTimer: left(table.phaseEndsAt), lockMessage: '',
    playarDetail: table.seated().map((p) => ({
      ...playerRejoin(p, table),
      userStatus: inHand(p) ? (p.folded ? 'fold' : 'playing') : 'watching',
      playingStatus: inHand(p) ? (p.lastAction || '') : '',
      currentCards: p === own && inHand(p) ? p.cards : [],
    })),
    playButtonActive: o ? o.buttons : { allIn: false, raise: false, call: false, check: false, fold: false },
    lastCallAmount: own ? own.bet || 0 : 0, raiseStartWith: o ? o.raiseStart : 0, maxRaiseAmount: o ? o.maxRaise : 0,
    needToCallAmount: o ? o.toCall : 0, autoActionData, isExitButtonDisable: table.phase === 'lockIn',
    tempCollectedAmount: hand ? hand.pot() : (table.pot || 0),
  };
}

module.exports = { message, CARDS, HOLE_CARDS, signUp, gameTableInfo, playarDetail, playerRejoin, seat, rejoinTableInfo, TABLE_STATES };
