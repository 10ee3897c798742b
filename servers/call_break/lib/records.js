'use strict';
// The messages the server sends, built field by field with the keys (misspellings included) and
// JSON types the client reads. Each builder returns the message object {"en": NAME, ...}.

const LOCK_IN_MESSAGE = 'The game is about to start: you can no longer leave the table';

function message(en, data) {
  return { en, data };
}

// Money and other decimals travel as plain decimal text: "10", "10.5".
function decimalText(value) {
  return String(Math.round(Number(value) * 100) / 100);
}

// Who sits in a seat, as every seat record starts (or goes on) with it.
function identity(player) {
  return { userId: player.userId, username: player.username, profilePicture: player.profilePicture };
}

function seatRecord(player) {
  return { _id: `seat-${player.userId}`, ...identity(player), seatIndex: player.seat };
}

function playerDetail(player) {
  return { seatIndex: player.seat, ...identity(player) };
}

// The sign-up answer. `tableInfo` is the fresh-seat GAME_TABLE_INFO or a rejoin snapshot;
// `success` is left out unless given.
function signUpAnswer({ user, tableInfo, tableId, success }) {
  const data = {};
  if (success !== undefined) data.success = success;
  data.SIGNUP = { _id: `user-${user.userId}`, userId: user.userId, username: user.username, balance: user.balance };
  data.GAME_TABLE_INFO = tableInfo;
  return { en: 'SIGNUP', data, userId: user.userId, tableId };
}

function signUpRefusal({ code, userId }) {
  return {
    en: 'SIGNUP',
    data: { success: false, error: { errorCode: code, errorMessage: `Sign-up refused (${code})` } },
    userId,
    tableId: '',
  };
}

function gameTableInfo(table, ownSeat) {
  return {
    isRejoin: false,
    isFTUE: false,
    bootValue: decimalText(table.boot),
    potValue: Math.round(table.boot * table.size),
    userTurnTimer: table.turnSeconds(),
    winningScores: table.winningScores(),
    roundTableId: table.roundTableId(),
    tableId: table.id,
    totalPlayers: table.seatedCount(),
    totalRound: table.rounds,
    currentRound: Math.max(1, table.round),
    winnningAmonut: decimalText(table.winningAmount),
    noOfPlayer: String(table.size),
    seats: table.seated().map(seatRecord),
    seatIndex: ownSeat,
  };
}

const builders = {
  joinTable: (totalPlayers, player) => message('JOIN_TABLE', { totalPlayers, playarDetail: playerDetail(player) }),
  lockInPeriod: (msg = LOCK_IN_MESSAGE) => message('LOCK_IN_PERIOD', { msg }),
  roundTimerStarted: (timer) => message('ROUND_TIMER_STARTED', { timer }),
  collectBootValue: (boot, players) => message('COLLECT_BOOT_VALUE', {
    bootValue: decimalText(boot),
    userIds: players.map((player) => player.userId),
    balance: players.map((player) => ({ userId: player.userId, balance: player.balance })),
  }),
  showMyCards: (cards, dealer, currentRound) => message('SHOW_MY_CARDS', { cards, dealer, currentRound }),
  userBidTurnStarted: (seatIndexList, time) => message('USER_BID_TURN_STARTED', { seatIndexList, time }),
  userBidShow: (seatIndex, bid) => message('USER_BID_SHOW', { seatIndex, bid }),
  userTurnStarted: (seatIndex, time, cardSequence, card) =>
    message('USER_TURN_STARTED', { seatIndex, time, cardSequence, card }),
  userThrowCardShow: (seatIndex, card, breakingSpades, turnTimeout) =>
    message('USER_THROW_CARD_SHOW', { seatIndex, card, breakingSpades, turnTimeout }),
  winOfRound: (seatIndex, handCount) => message('WIN_OF_ROUND', { seatIndex, handCount }),
  winnerDeclare: (en, board) => message(en, board),
  leaveTable: (seatIndex, playerLeave, msg) => message('LEAVE_TABLE', { seatIndex, playerLeave, msg }),
  backInGamePlaying: (seatIndex) => message('BACK_IN_GAME_PLAYING', { seatIndex }),
  timeOutLeaveTablePopup: (tital, msg) => message('TIME_OUT_LEAVE_TABLE_POPUP', { tital, msg }),
  rejoin: (snapshot) => ({ en: 'REJOIN', ...snapshot }),
  heartBeat: () => message('HEART_BEAT', {}),
};

const POPUP_DEFAULTS = {
  topToastPopup: { title: '', message: 'A message from the table', buttonCounts: 0 },
  toastPopup: { title: '', message: 'A message from the table', buttonCounts: 0 },
  scoreBoardPopup: { title: '', message: 'Score board is ready', buttonCounts: 0 },
  commonPopup: {
    title: 'Alert',
    message: 'The table needs your answer',
    buttonCounts: 2,
    button_text: ['Exit', 'Reconnect'],
    button_color: ['red', 'green'],
    button_methods: ['ExitBtnClick', 'Reconnect'],
  },
};

// SHOW_POPUP of `popupType`; `overrides` replace any field, and a field given as null is left out
// (a common popup without "button_color", for example). "reason" stands beside "en" and "data".
function showPopup(popupType, overrides = {}) {
  const base = POPUP_DEFAULTS[popupType] || { title: '', message: '', buttonCounts: 0 };
  const data = {
    isPopup: true,
    popupType,
    title: base.title,
    message: base.message,
    buttonCounts: base.buttonCounts,
    button_text: base.button_text || [],
    button_color: base.button_color || [],
    button_methods: base.button_methods || [],
    showLoader: false,
  };
  const { reason, ...fields } = overrides;
  for (const [key, value] of Object.entries(fields)) {
    if (value === null) delete data[key];
    else data[key] = value;
  }
  const out = { en: 'SHOW_POPUP', data };
  if (reason !== undefined) out.reason = reason;
  return out;
}

// REJOIN_POPUP offering the older running game whose player record is `userData`.
function rejoinPopup(userData) {
  return message('REJOIN_POPUP', {
    title: 'Game in progress',
    message: 'You are already playing a game. Join it again or start a new one?',
    button_text: ['Rejoin', 'New Game'],
    rejoinUserData: userData,
  });
}

function tableInfo({ entryFee, rake, rounds, players, userId, tableId }) {
  return {
    en: 'GTI_INFO',
    data: {
      success: true,
      error: null,
      data: {
        entryFee: decimalText(entryFee),
        rake: rake,
        nmberOfRounds: rounds,
        numberOfPlayer: String(players),
        numberOfCard: 52,
      },
    },
    userId,
    tableId,
  };
}

function help() {
  return message('HELP', {
    title: 'How to play Call Break',
    rules: [
      'Each player gets 13 cards and bids how many tricks they will win.',
      'Follow the led suit and beat the highest card of it when you can.',
      'Without the led suit, play a spade; over a spade, play a higher spade when you can.',
      'Spades are trumps. The highest spade, or else the highest card of the led suit, wins.',
      'Making the bid scores the bid plus 0.1 for each extra trick; missing it scores minus the bid.',
    ],
  });
}

// The answer to a request that has no message of its own.
function shortAnswer(name, error) {
  if (!error) return { en: name, data: { success: true } };
  return { en: name, data: { success: false, error: { errorCode: error.code, errorMessage: error.message } } };
}

module.exports = {
  LOCK_IN_MESSAGE,
  decimalText,
  identity,
  signUpAnswer,
  signUpRefusal,
  gameTableInfo,
  ...builders,
  showPopup,
  rejoinPopup,
  tableInfo,
  help,
  shortAnswer,
};
