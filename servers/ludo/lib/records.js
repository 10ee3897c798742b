'use strict';
// The inner messages and acknowledgements the Ludo server sends, in the client's record shapes.
// Every message goes out as the text {"data": inner} on the event named by its "en".

function metrics(table, userId) {
  return { uuid: '', ctst: '', srct: String(Date.now()), srpt: Date.now(), crst: '', userId: userId || '', apkVersion: 0, tableId: table ? table.id : '' };
}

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
        isExtraTime: false, diceValue: table ? table.dice : 0, isDiceAnimated: table ? table.rolled : false,
      },
      turnTimer: table ? Math.ceil(table.timers.turn / 1000) : 0,
      extraTimer: 0,
      gameTimer: table ? table.gameTimerLeft() : 0,
      mainGameTimer: table ? table.mainTimerLeft() : 0,
      isSix: table ? table.dice === 6 : false,
      sixCount: table ? table.sixCount : 0,
      userTurnCount: table ? table.turnCount : 0,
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
      extraTimer: 0,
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
      tokenPosition: table.seats.map((p) => ({ seatIndex: p.seat, tokenDetails: [...p.tokens] })), userTurnCount: table.turnCount,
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
const leaveTableMessage = (seat) => ({ en: 'LEAVE_TABLE', data: { playerSeatIndex: seat, userSelfLeave: true } });

function leaveAnswer(table, seat, success) {
  return { data: { success, error: success ? null : 'no table', playerSeatIndex: seat }, metrics: metrics(table, ''), userId: '', tableId: table ? table.id : '' };
}

function battleFinish(table) {
  const best = Math.max(...table.seats.map((p) => p.score));
  const winners = table.seats.filter((p) => p.score === best).length;
  return {
    en: 'BATTLE_FINISH',
    data: {
      showResultOnAlert: '',
      payload: {
        players: table.seats.map((p) => ({
          userId: p.userId, username: p.username, seatIndex: p.seat, isPlaying: !p.left, avatar: p.avatar, score: p.score,
          winAmount: p.score === best ? Number(table.winningAmount) / winners || 0 : 0,
          winType: p.score !== best ? 'lost' : winners > 1 ? 'tie' : 'win',
        })),
      },
    },
  };
}

// The HEART_BEAT answer (and message) echoes the ping's number.
const heartBeat = (nid) => ({ en: 'HEART_BEAT', data: { Nid: nid } });

module.exports = {
  connectionSuccess, signUpAnswer, joinTable, gameTimerStart, mainGameTimerStart, userTurnStart, diceAnimation, moveToken,
  turnMissed, leaveTableMessage, leaveAnswer, battleFinish, heartBeat,
};
