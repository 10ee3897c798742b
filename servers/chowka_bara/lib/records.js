'use strict';
// The server's messages: {"en": NAME, "Data": {...}} with the members the client's records
// declare, in their order, spellings kept ("diseNumberArr", "diseRolledCount", "winResopnse").

function message(en, Data) {
  return { en, Data };
}

function pawnsArray(seat) {
  return seat.pawns.map((p) => ({ pawnNumber: p.pawnNumber, pawnPosition: p.tile + 1, pawnPositionNew: p.tile + 1 }));
}

function playersArray(table) {
  return table.seats.filter((s) => s.seated).map((s) => ({
    userId: s.userId, userName: s.userName, userProfile: s.userProfile, seatIndex: s.seat, timeOut: s.timeOut,
    extraTimer: 0, moveLeft: 0, isLeave: s.left, pawnsArray: pawnsArray(s), rejoin: 0, winResopnse: false, kill: s.kill,
    multipleDiceNumber: [], mode: false, killAddTime: 0,
  }));
}

function signUp({ userId, userName, userProfile, playerCount, socketId, tableId }) {
  return message('SIGNUP', { userId, userName, userProfile, mobileNumber: 0, chips: 500, token: '', playerCount, socketId, tableId });
}

function table(en, t) {
  return message(en, {
    tableId: t.id, bootValue: 10, currentTurn: 0, turnStartAt: t.startedAt, diseNumber: 0, maxPlayers: t.size,
    baseTurnTimerValue: t.turnSeconds(), extraTurnTimerValue: t.extraSeconds(), totalMoves: 0, playersArray: playersArray(t),
    isGameStart: false, isWinning: false, isLeaveLock: false,
  });
}

function newUser(seat) {
  return message('NEW_USER', {
    userId: seat.userId, userName: seat.userName, userProfile: seat.userProfile, seatIndex: seat.seat, timeOut: 0, score: 0,
    extraTimer: 0, moveLeft: 0, isLeave: false, pawnsArray: pawnsArray(seat), rejoin: 0, winResopnse: false, kill: false,
    multipleDiceNumber: [],
  });
}

function turnInfo(t, { remaining }) {
  const turn = t.turn;
  return message('TURN_INFO', {
    currentTurn: turn.seat, totalTime: t.turnSeconds(), remainingTime: remaining, diseNumber: 0, isExtraTurn: false,
    diseNumberArr: turn.throws.slice(), kill: t.seatOf(turn.seat).kill, diseRolledCount: turn.made,
  });
}

function extraTime(t) {
  const turn = t.turn;
  return message('EXTRA_TIME', {
    currentTurn: turn.seat, totalTime: t.extraSeconds(), remainingTime: t.extraSeconds(), diseNumber: 0,
    diseNumberArr: turn.throws.slice(), diseRolledCount: turn.made,
  });
}

function diceAnimation(t, { four, eight }) {
  const turn = t.turn;
  return message('DICE_ANIMATION_STARTED', {
    currentTurn: turn.seat, totalTime: t.turnSeconds(), remainingTime: t.turnSeconds(), diseNumber: turn.throws[turn.made - 1],
    diseNumberArr: turn.throws.slice(), isExtraTurn: false, diseRolledCount: turn.made,
    pawnsArray: pawnsArray(t.seatOf(turn.seat)), numberFour: four, numberEight: eight,
  });
}

function move({ seat, pawn, from, to, moveNumber, victim, kill }) {
  return message('MOVE', {
    seatIndex: seat, pawn, userMoveLeft: 0, score: 0, pawnPosition: from + 1, isKill: victim !== null,
    killSeatIndex: victim ? victim.seat : 0, killPawnNumber: victim ? victim.pawnNumber : 0, bonusPoint: 0, killScore: 0,
    addPawnCutPoint: false, scoreDifference: 0, allUserScore: [], moveNumber, pawnPositionNew: to + 1, kill,
  });
}

function turnMissed(seat) {
  return message('TURN_MISSED', { seatIndex: seat.seat, userMoveLeft: 0, timeOut: seat.timeOut, allUserScore: [] });
}

function alert(seatIndex, text, throwOut) {
  return message('ALERT', { seatIndex, Message: text, throw: throwOut });
}

function rejoin(t) {
  const turn = t.turn;
  return message('REJOIN_TABLE', {
    tableId: t.id, bootValue: 10, currentTurn: turn ? turn.seat : 0, turnStartAt: t.startedAt, diseNumber: 0,
    diseNumberArr: turn ? turn.throws.slice() : [], maxPlayers: t.size, baseTurnTimerValue: t.turnSeconds(),
    extraTurnTimerValue: t.extraSeconds(), totalMoves: 0, playersArray: playersArray(t),
    isGameStart: t.phase === 'playing' || t.phase === 'ended', isWinning: t.phase === 'ended', isLeaveLock: false,
    iskill: turn ? t.seatOf(turn.seat).kill : false, diseRolledCount: turn ? turn.made : 0,
  });
}

function winner(t, winAmount) {
  const ranked = t.seats.filter((s) => s.seated).slice().sort((a, b) => {
    if (a.seat === t.winnerSeat) return -1;
    if (b.seat === t.winnerSeat) return 1;
    return b.pawns.filter((p) => p.finished).length - a.pawns.filter((p) => p.finished).length || a.seat - b.seat;
  });
  return message('WINNER_DECLARE', {
    isDraw: false, winAmount, lossAmount: 0,
    WinningArray: ranked.map((s) => ({
      userId: s.userId, userName: s.userName, seatIndex: s.seat, isWinner: s.seat === t.winnerSeat, isLeave: s.left,
      userProfile: s.userProfile,
    })),
  });
}

const nameOnly = (en) => message(en, {});
const leave = (seat) => message('LEAVE_TABLE', { seatIndex: seat.seat, userId: seat.userId });
const gameStart = (seconds) => message('GAME_START', { Message: 'Game starts', timer: seconds });
const collectBoot = () => message('COLLECT_BOOT', { Message: 'Entry fee collected', bootValue: 10 });

module.exports = {
  message, pawnsArray, playersArray, signUp, table, newUser, turnInfo, extraTime, diceAnimation, move, turnMissed, alert,
  rejoin, winner, nameOnly, leave, gameStart, collectBoot,
};
