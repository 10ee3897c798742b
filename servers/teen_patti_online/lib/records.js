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
    message: '', ftueMessage: [], CONFIG_NUMBER_OF_DEAL_CARD_ON_START_HAND: 3, communityCardVisible: false,
    lastHandRequired: true, switchTableRequired: true, rebuyRequired: true, H2H: false, gameMode: 'cash',
    oneVsOneMode: false, NUMBER_OF_OPEN_CARD_CUMMINITY_CARD: 0,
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

function failure(message, blockPopup = false, errrCode = '500') {
  return { error: true, blockPopup, message, errrCode };
}

module.exports = { BUY_IN_INFO, buyInRows, rebuyInfo, CONFIG_MESSAGES, ownPlayer, snapshot, signUpAnswer, timerDetail, failure, tableSettings };
