'use strict';
// The bodies the online Teen Patti server sends: every message is one Socket.IO event named after
// the message, its one argument the record's JSON text (no envelope, no name inside).

const BUY_IN_INFO = [
  { amount: 100, message: 'Min' },
  { amount: 500, message: 'Mid' },
  { amount: 1000, message: 'Max' },
];

const CONFIG_MESSAGES = {
  leaveConfirmation: 'Do you really want to leave the table?',
  sitOutConfirmation: 'Sit out from the next hand?',
  sitoutAndPackConfirmation: 'Sitting out now packs your cards. Sit out?',
  leaveConfirmationFromDoubleup: 'Leave the double-up table?',
};

// The buy-in rows the table offers: the three above, or the first and the last, or only the first,
// or none (a hostile table).
function buyInRows(count) {
  if (count >= 3) return BUY_IN_INFO;
  if (count === 2) return [BUY_IN_INFO[0], BUY_IN_INFO[2]];
  if (count === 1) return [BUY_IN_INFO[0]];
  return [];
}

// The sign-up answer's data record as a rebuy info and LOW_BALANCE_ALERT carry it: the rows, the
// wallet left and the chips at the table.
function rebuyInfo(user, settings, exitTime = false) {
  return { buyInInfo: buyInRows(settings.buyInRows), tolviWallet: settings.wallet - user.chips, availableChips: user.chips,
    reconnection: false, entryFee: settings.entryFee, configMessages: CONFIG_MESSAGES, isLowBalanceAlertExitTime: exitTime,
    handId: '' };
}

function ownPlayer(user, seatIndex = 0) {
  return {
    entityId: user.playerId, userName: user.userName, seatIndex, profilePicture: user.profilePicture, icon: '',
    availableChips: user.chips, lastCallAmount: 0, winningAmount: 0, type: '', priority: 0, winner: false,
    delaer: false, card: [], highLightPlayerCard: [], highLightCommunityCard: [], threeCardString: '', handStrength: 0,
    allIn: false, raiseAllIn: false, isFold: false, isBlind: false, isSitOut: false, reBuyAllowed: true, isSitIn: false,
    cardDealed: false, openOpenCardRecived: false, buyInAllowed: false, inactive: false, isEnableLastHand: false,
    isBootCollected: false, isPlayingThisRound: false,
  };
}

function timerDetail(settings) {
  return { timer: settings.timer, isLockingPeriod: settings.locking, isRestart: false, message: 'The next hand starts in $ s' };
}

// The table snapshot (TCP_SelectChipsSliderData).
function snapshot(user, settings, tableId) {
  const me = ownPlayer(user, settings.ownSeat);
  return {
    tableGamePlay: {
      stakes_amount: 10, playerList: [me], collectedChips: 0, entityId: tableId, timeStemp: '', playerId: user.playerId,
      handId: `${tableId}-1`, avtarUrl: '', isBootCollected: false, communityCard: [], tableState: 'WAITING', dealerId: '',
      rakeInfo: { minBuyIn: 100, maxBuyIn: 1000, rakeCap: 50, twoPlayerRakePercentage: 2.5, rakePercentage: 5, minPlayer: 2,
        maxPlayer: 6, tableStack: '~5/~10', players: '2-6' },
      reDealAmount: 0,
    },
    playerGamePlay: { playerId: user.playerId, userId: user.userId, tableId, seatIndex: settings.ownSeat, entityId: user.playerId,
      threeCardString: '', card: [], availableChips: user.chips, buyInAllowed: false },
    buyInInfo: buyInRows(settings.buyInRows),
    timerDetail: timerDetail(settings),
    tolviWallet: settings.wallet - user.chips,
    message: '', ftueMessage: [], CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND: 3, communityCardVisible: settings.communityOpen > 0,
    lastHandRequired: true, switchTableRequired: true, rebuyRequired: true, H2H: false, gameMode: 'cash',
    oneVsOneMode: false, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: settings.communityOpen,
  };
}

// The snapshot's members that say what this table offers.
function tableSettings() {
  return { ftueMessage: [], CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND: 3, communityCardVisible: false, lastHandRequired: true,
    switchTableRequired: true, rebuyRequired: true, H2H: false, gameMode: 'cash', oneVsOneMode: false,
    NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: 0 };
}

function signUpAnswer(user, settings, tableId) {
  const data = {
    buyInInfo: buyInRows(settings.buyInRows), tolviWallet: settings.wallet, availableChips: 0, reconnection: false,
    entryFee: settings.entryFee, configMessages: CONFIG_MESSAGES, isLowBalanceAlertExitTime: false, handId: '',
  };
  if (settings.answer === 'ftue') data.FTUEDATA = { data: snapshot(user, settings, `${tableId}-ftue`) };
  if (settings.answer === 'reconnection') Object.assign(data, snapshot(user, settings, tableId), { reconnection: true });
  return { error: false, data };
}

// Made-up last hand number `n` (1 is the oldest): the client (`ownId`), who wins 100 for a bet of
// 40 in the first hand, and "Player_B"; odd hands have the client's row after B's. `cards` per row.
function lastHand(n, ownId, cards = 3) {
  const faces = ['S-1', 'H-13', 'D-12', 'C-11', 'S-10', 'H-9'];
  const row = (id, name, seatIndex, bet, win, dealer) => ({
    ...ownPlayer({ playerId: id, userName: name, profilePicture: '', chips: 500 + win - bet }, seatIndex),
    lastCallAmount: bet, winningAmount: win, winner: win > 0, delaer: dealer, card: faces.slice(0, cards),
    highLightPlayerCard: faces.slice(0, 2), priority: 2, type: 'Pair',
  });
  const own = row(ownId, 'You', 2, 40, n === 1 ? 100 : 0, true);
  const other = row('bot-1', 'Player_B', 3, 40 + n, n === 1 ? 0 : 40 + n, false);
  return { tableGamePlay: { playerList: n % 2 ? [other, own] : [own, other], playerId: ownId, handId: `hand-${n}`,
    timeStemp: `2026-12-28 20:0${n}`, communityCard: [], collectedChips: 0 }, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: 0 };
}

function failure(message, blockPopup = false, errrCode = '500') {
  return { error: true, blockPopup, message, errrCode };
}

module.exports = { lastHand, BUY_IN_INFO, buyInRows, rebuyInfo, CONFIG_MESSAGES, ownPlayer, snapshot, signUpAnswer, timerDetail, failure, tableSettings };
