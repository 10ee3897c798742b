'use strict';
// The inner messages and acknowledgements the Ludo server sends, in the client's record shapes.
// Every message goes out as the text {"data": inner} on the event named by its "en".

function metrics(table, userId) {
  return { uuid: '', ctst: '', srct: String(Date.now()), srpt: Date.now(), crst: '', userId: userId || '', apkVersion: 0, tableId: table ? table.id : '' };
}

// The client's extra time in seconds; 0 without it.
const extraSeconds = (table) => (table.settings.extraTime ? Math.ceil(table.timers.extraTime / 1000) : 0);

// The turn counter: in NUMBER the numbers the player has used (its place in its 24 numbers, which
// the client's move list indexes), otherwise the table's turns.
const turnCount = (table, player) => (table.mode === 'NUMBER' ? 24 - player.movesLeft : table.turnCount);

const connectionSuccess = () => ({ en: 'CONNECTION_SUCCESS', data: {} });

function playerInfo(table) {
  return table.seats.filter((p) => !p.left).map((p) => ({
    seatIndex: p.seat, userId: p.userId, username: p.username, avatar: p.avatar, tokenDetails: [...p.tokens],
    score: p.score, missedTurnCount: p.missed, highestToken: Math.max(...p.tokens), remainingTimer: 0,
  }));
}

// The SIGNUP or RECONNECTION answer: a fresh seat, or (with `snapshot`) the running table.
function signUpAnswer(table, userId, snapshot) {
  const own = table ? table.client() : null;
  return {
    data: {
      isAbleToReconnect: Boolean(snapshot),
      roomName: table ? table.id : '',
      activePlayer: table ? table.seats.filter((p) => !p.left).length : 0,
      numberOfPlayers: table ? table.size : 0,
      tableState: table ? table.tableState() : 'WAITING_FOR_PLAYERS',
      leftPlayerInfo: [],
      playerInfo: table ? playerInfo(table) : [],
      movesLeft: own ? own.movesLeft : 0,
      thisPlayerSeatIndex: own ? own.seat : 0,
      playerMoves: own ? [...own.moves] : [],
      userTurnDetails: {
        currentTurnSeatIndex: table ? table.turnSeat : 0, isExtraTurn: false, remainingTimer: table ? table.turnSecondsLeft() : 0,
        isExtraTime: table ? table.inExtraTime : false, diceValue: table ? table.dice : 0, isDiceAnimated: table ? table.rolled : false,
      },
      turnTimer: table ? Math.ceil(table.timers.turn / 1000) : 0,
      extraTimer: table ? extraSeconds(table) : 0,
      gameTimer: table ? table.gameTimerLeft() : 0,
      mainGameTimer: table ? table.mainTimerLeft() : 0,
      isSix: table ? table.dice === 6 : false,
      sixCount: table ? table.sixCount : 0,
      userTurnCount: table ? turnCount(table, own) : 0,
      gameType: table ? table.mode : '',
    },
    metrics: metrics(table, userId),
    userId,
    tableId: table ? table.id : '',
  };
}

function joinTable(table, seated) {
  const own = table.client();
  return {
    en: 'JOIN_TABLE',
    data: {
      playerInfo: seated.map((p) => ({ playerSeatIndex: p.seat, userId: p.userId, username: p.username, userProfile: p.avatar })),
      thisPlayerSeatIndex: own.seat,
      turnTimer: Math.ceil(table.timers.turn / 1000),
      extraTimer: extraSeconds(table),
      playerMoves: [...own.moves],
      tableId: table.id,
      queueKey: `queue-${table.mode}`,
      maxPlayerCount: table.size,
      winningAmount: table.winningAmount,
    },
    metrics: { srpt: Date.now(), tableId: table.id, userId: own.userId },
    userId: own.userId,
    tableId: table.id,
  };
}

const gameTimerStart = (seconds) => ({ en: 'GAME_TIMER_START', data: { waitingTimer: seconds } });
const mainGameTimerStart = (seconds) => ({ en: 'MAIN_GAME_TIMER_START', data: { waitingTimer: seconds } });

function userTurnStart(table) {
  const player = table.seatOf(table.turnSeat);
  return {
    en: 'USER_TURN_START',
    data: {
      startTurnSeatIndex: table.turnSeat, diceValue: table.dice, isExtraTurn: false, movesLeft: player.movesLeft,
      tokenPosition: table.seats.map((p) => ({ seatIndex: p.seat, tokenDetails: [...p.tokens] })), userTurnCount: turnCount(table, player),
    },
  };
}

function diceAnimation(table) {
  return {
    en: 'DICE_ANIMATION_STARTED',
    data: { startTurnSeatIndex: table.turnSeat, diceValue: table.dice, autoMove: false, isExtraTurn: false, autoMoveToken: 0, isSix: table.dice === 6, sixCount: table.sixCount },
  };
}

function moveToken(table, token, value, capture) {
  return {
    en: 'MOVE_TOKEN',
    data: {
      tokenMove: token, movementValue: value, isCapturedToken: Boolean(capture), capturedTokenIndex: capture ? capture.token : 0,
      capturedSeatIndex: capture ? capture.seat : 0,
      updatedScore: table.seats.map((p) => ({ seatIndex: p.seat, score: p.score })), isExtraScore: false, extraScorePlayerIndex: 0,
      extraScore: 0, captureTokenDecScore: capture ? capture.lost : 0, killedTokenHomePosition: 0,
      playerFurthestTokenIndex: table.seats.map((p) => ({ seatIndex: p.seat, highestToken: Math.max(...p.tokens) })),
    },
  };
}

const turnMissed = (seat, count) => ({ en: 'TURN_MISSED', data: { playerSeatIndex: seat, totalTurnMissCounter: count, remainingTimer: 0 } });
const leaveTableMessage = (seat, self = true) => ({ en: 'LEAVE_TABLE', data: { playerSeatIndex: seat, userSelfLeave: self } });

function extraTimeStart(table, remaining) {
  return {
    en: 'USER_EXTRA_TIME_START',
    data: { startTurnSeatIndex: table.turnSeat, diceValue: table.dice, resumeTimeStamp: Date.now(), remainingTimer: remaining },
  };
}

const tieBreaker = (winnerIndex, userData, isCancelToken) => ({ en: 'TIE_BREAKER', data: { winnerIndex, isCancelToken, userData } });

// The answer to a look at a token: the squares it walked so far.
const scoreCheck = (seat, token, score) => ({ en: 'SCORE_CHECK', data: { score, tokenIndex: token, seatIndex: seat } });

// A "commonPopup" with `buttons` buttons (the allow-listed methods first), colours unless `plain`.
function commonPopup(buttons, plain) {
  const methods = ['OnClickExit', 'ClosePopup', 'OnClickExit'];
  const texts = ['EXIT', 'OK', 'LATER'];
  const colours = ['red', 'green', 'red'];
  const n = Math.max(0, Math.min(3, buttons));
  return {
    en: 'SHOW_POPUP',
    data: {
      isPopup: true, popupType: 'commonPopup', title: 'Notice', message: 'The table will close soon.', buttonCounts: n,
      button_text: texts.slice(0, n), ...(plain ? {} : { button_color: colours.slice(0, n) }), button_methods: methods.slice(0, n),
      showLoader: false, action: '',
    },
  };
}

function leaveAnswer(table, seat, success) {
  return { data: { success, error: success ? null : 'no table', playerSeatIndex: seat }, metrics: metrics(table, ''), userId: '', tableId: table ? table.id : '' };
}

function battleFinish(table) {
  const final = (p) => p.score + (p.seat === table.tieWinner ? 5 : 0);
  const best = Math.max(...table.seats.map(final));
  const winners = table.seats.filter((p) => final(p) === best).length;
  return {
    en: 'BATTLE_FINISH',
    data: {
      showResultOnAlert: '',
      payload: {
        players: table.seats.map((p) => ({
          userId: p.userId, username: p.username, seatIndex: p.seat, isPlaying: !p.left, avatar: p.avatar, score: final(p),
          winAmount: final(p) === best ? Number(table.winningAmount) / winners || 0 : 0,
          winType: final(p) !== best ? 'lost' : winners > 1 ? 'tie' : 'win',
        })),
      },
    },
  };
}

// The HEART_BEAT answer (and message) echoes the ping's number.
const heartBeat = (nid) => ({ en: 'HEART_BEAT', data: { Nid: nid } });

module.exports = {
  connectionSuccess, signUpAnswer, joinTable, gameTimerStart, mainGameTimerStart, userTurnStart, diceAnimation, moveToken,
  turnMissed, leaveTableMessage, leaveAnswer, battleFinish, heartBeat, extraTimeStart, tieBreaker, scoreCheck, commonPopup,
};
