'use strict';
// The messages of the Blackjack server: {"eventName": NAME, "data": {...}} with the client's key
// spellings ("colletedAmount", "selctedcardSum", "winnigAmount", "looser", "seatindex").

const message = (eventName, data) => ({ eventName, data });

function signUp(table, player) {
  return message('SIGNUP', {
    tableId: table.id,
    playerName: player.playerName,
    userId: player.userId,
    deviceId: '',
    profilePic: player.profilePic,
    accessToken: player.accessToken,
    balance: player.chips,
    bootValue: table.boot,
    maxAmount: player.chips,
    minAmount: 0,
    socketId: '',
    lobbyId: player.lobbyId,
    IsGameRunningStatus: table.phase !== 'waiting',
    latitude: '0',
    longitude: '0',
    projectType: '',
    gameId: '',
    gameModeId: '',
    maxPlayer: table.size,
    isFTUE: false,
  });
}

function playerList(table) {
  return table.seated().map((p) => ({
    playerName: p.playerName,
    userId: p.userId,
    profilePic: p.profilePic,
    maxAmount: p.chips,
    seatIndex: p.seat,
    isleave: p.left,
    userStatus: p.status,
    isDisconnect: !p.connected,
  }));
}

function roundInfo(table, state, gameTimer = 0) {
  return {
    tableId: table.id,
    playerList: playerList(table),
    currentTurn: 0,
    maxPlayer: 6,
    totalPlayer: table.seated().length,
    bootValue: table.boot,
    colletedAmount: table.pot,
    state,
    balance: table.owner.chips,
    gameTimer,
  };
}

const joinTable = (table) => message('JOIN_TABLE', roundInfo(table, 'WAITING_FOR_PLAYER'));
const activePlayer = (table, gameTimer) => message('ACTIVE_PLAYER', roundInfo(table, 'ROUND_TIMER_STARTED', gameTimer));
const tableLock = (table) => message('TABLE_LOCK', { tableId: table.id });

function collectBootValue(table) {
  return message('COLLECT_BOOT_VALUE', {
    tableId: table.id,
    colletedAmount: table.pot,
    playerData: table.playing().map((p) => ({
      tableId: table.id,
      profilePic: p.profilePic,
      userId: p.userId,
      playerName: p.playerName,
      maxAmount: p.chips,
      bootValue: table.boot,
      spedAmount: table.boot,
      seatIndex: p.seat,
      selectedCard: '',
      sumOfCard: 0,
    })),
  });
}

// The client sees its own two keys and total only.
function cardDistribute(table) {
  return message('CARD_DISTRIBUTE', {
    CardData: table.playing().map((p) => ({
      userId: p.userId,
      playerName: p.playerName,
      cardkey: p === table.owner ? p.cards.slice(0, 2) : [],
      seatIndex: p.seat,
      sumOfCard: p === table.owner ? p.total() : 0,
    })),
  });
}

const globalRoundTimerStart = (timer) => message('GLOBAL_ROUND_TIMER_START', { timer, Round: 1 });

function selectedCard(table, player) {
  return message('SELECTED_CARD', {
    tableId: table.id,
    userId: player.userId,
    selctedcard: player.shown,
    selctedcardSum: player.shownValue(),
    sumOfCard: player.total(),
  });
}

function showOneCard(table) {
  return message('SHOW_ONE_CARD', {
    tableId: table.id,
    playerResData: table.playing().map((p) => ({
      userId: p.userId,
      seatIndex: p.seat,
      card: p.shown,
      opponentSum: p.visibleTotal(),
      sumOfCard: p === table.owner ? p.total() : 0,
    })),
  });
}

function userTurnTimer(table, timer) {
  return message('USER_TURN_TIMER', { timer, seatIndex: table.owner.seat, userId: table.owner.userId });
}

// HIT, STAND, BUST, STAND_ACTION, FOLD and (with its card) HIT_ACTION.
function action(name, table, player, fields = {}) {
  return message(name, {
    userId: player.userId,
    tableId: table.id,
    seatIndex: player.seat,
    sumOfCard: player === table.owner ? player.total() : 0,
    status: player.status,
    OneCard: '',
    opponentSum: player.visibleTotal(),
    ...fields,
  });
}

function winner(player, amount, isBust) {
  return {
    userId: player.userId,
    seatIndex: player.seat,
    sumOfCard: player.total(),
    winnigAmount: amount,
    userStatus: 'WINNER',
    maxAmount: player.chips,
    cards: player.cards.slice(),
    playerName: player.playerName,
    profilePic: player.profilePic,
    isBust,
  };
}

function looser(player, lostAmount) {
  return {
    userId: player.userId,
    seatIndex: player.seat,
    sumOfCard: player.total(),
    userStatus: player.status,
    maxAmount: player.chips,
    cards: player.cards.slice(),
    playerName: player.playerName,
    profilePic: player.profilePic,
    isleave: player.left,
    isDisconnect: !player.connected,
    lostAmount,
    isSwitch: false,
  };
}

const winning = (result) => message('WINNING', { winner: result.winner, looser: result.looser, iswin: result.winner.length > 0 });

function userWallet(player) {
  return message('USER_WALLET', { userBalance: { userId: player.userId, walletbalance: player.chips, seatIndex: player.seat } });
}

function leaveTable(table, player, isAppkill) {
  return message('LEAVE_TABLE', { userId: player.userId, tableId: table.id, seatindex: player.seat, status: 'LEAVE', isAppkill });
}

const previousHistory = (history) => message('PREVIOUS_HISTORY', {
  isHistory: history !== null,
  history: history || { winner: [], looser: [], totalPot: 0 },
});

const emojies = (player, emojieNo) => message('EMOJIES', { userId: player.userId, seatIndex: player.seat, emojieNo });
const alertPopup = (msg) => message('ALERT_POPUP', { msg });
const errorPopup = (msg) => message('ERROR_POPUP', { msg });
const heartBeat = () => message('HEART_BEAT', { message: 'PONG' });
const switchTable = (table, player) => message('SWITCH_TABLE', { tableId: table.id, userId: player.userId });

module.exports = {
  message, signUp, roundInfo, joinTable, activePlayer, tableLock, collectBootValue, cardDistribute,
  globalRoundTimerStart, selectedCard, showOneCard, userTurnTimer, action, winner, looser, winning, userWallet,
  leaveTable, previousHistory, emojies, alertPopup, errorPopup, heartBeat, switchTable,
};
