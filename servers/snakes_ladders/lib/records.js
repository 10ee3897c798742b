'use strict';
// The messages of the protocol as the server sends them: {"en": NAME, "Data": payload}, with the
// client's spellings ("diseNumber", "diseNumberArray", "WinningArray", "Message").

function message(en, Data) {
  return { en, Data };
}

function pawnsOf(person) {
  return person.pawns.map((pawnPosition, i) => ({ pawnNumber: i + 1, pawnPosition }));
}

function player(person, seatIndex) {
  return {
    userId: person.userId,
    userName: person.userName,
    seatIndex,
    timeOut: person.timeOut,
    score: person.score,
    extraTimer: 0,
    moveLeft: person.movesLeft,
    isLeave: person.left,
    userProfile: person.userProfile,
    pawnsArray: pawnsOf(person),
  };
}

function tableRecord(table, seats) {
  return {
    tableId: table.id,
    bootValue: table.entryFee,
    currentTurn: table.turnSeat,
    turnStartAt: 0,
    maxPlayers: table.size,
    diceNumber: 0,
    baseTurnTimerValue: table.turnSeconds(),
    extraTurnTimerValue: table.extraSeconds(),
    totalMoves: table.totalMoves,
    gameBoardNo: table.board,
    playersArray: seats.map((seat) => player(table.seats[seat - 1], seat)),
    mode: table.mode,
  };
}

function allUserScore(table) {
  const scores = table.seats.map((person, i) => ({ score: person.score, seatIndex: i + 1 }));
  // The list always has four entries; the places without a seat are marked -1.
  while (scores.length < 4) scores.push({ score: 0, seatIndex: -1 });
  return scores;
}

const records = {
  signUp: (user) => message('SIGNUP', {
    userId: user.userId, userName: user.userName, userProfile: user.userProfile, mobileNumber: 900000001, chips: 0,
    token: 1, socketId: user.socketId || '', tableId: user.tableId || '',
  }),
  createTable: (table, seats) => message('CREATE_TABLE', tableRecord(table, seats)),
  joinTable: (table, seats) => message('JOIN_TABLE', tableRecord(table, seats)),
  newUser: (table, seat) => message('NEW_USER', player(table.seats[seat - 1], seat)),
  tableLock: (table) => message('TABLE_LOCK', { tableId: table.id }),
  gameStart: (seconds) => message('GAME_START', { timer: seconds }),
  turnInfo: (table, remainingTime) => message('TURN_INFO', {
    currentTurn: table.turnSeat, totalTime: table.turnSeconds(), remainingTime, diseNumber: table.dice,
    isExtraTurn: table.extraTurn, diseNumberArray: table.shownDice(),
  }),
  extraTime: (table, remainingTime) => message('EXTRA_TIME', {
    currentTurn: table.turnSeat, totalTime: table.extraSeconds(), diseNumber: table.dice, remainingTime,
    diseNumberArray: table.shownDice(),
  }),
  move: (table, move) => message('MOVE', {
    seatIndex: move.seat, pawn: move.pawn, userMoveLeft: table.seats[move.seat - 1].movesLeft,
    score: table.seats[move.seat - 1].score, pawnPosition: move.end, isLadder: move.ladder, isSnake: move.snake,
    isKill: move.kill !== null, killSeatIndex: move.kill ? move.kill.seat : 0, killPawnNumber: move.kill ? move.kill.pawn : 0,
    killScore: move.kill ? move.killScore : 0, bonusPoint: move.bonus, scoreDifference: move.difference,
    allUserScore: allUserScore(table),
  }),
  turnMissed: (table, seat) => message('TURN_MISSED', {
    seatIndex: seat, userMoveLeft: table.seats[seat - 1].movesLeft, score: table.seats[seat - 1].score,
    timeOut: table.seats[seat - 1].timeOut, allUserScore: allUserScore(table),
  }),
  turnPass: (seat) => message('TURN_PASS', { seatIndex: seat }),
  winnerDeclare: (table, rows, isDraw) => message('WINNER_DECLARE', {
    winAmount: table.winAmount, lossAmount: 0, isDraw, WinningArray: rows,
  }),
  leaveTable: (seat, userId, playerChooseToExit) => message('LEAVE_TABLE', { seatIndex: seat, userId, playerChooseToExit }),
  alert: (seat, text) => message('ALERT', { seatIndex: seat, Message: text }),
  rejoinTable: (table) => {
    const record = tableRecord(table, table.seats.map((_, i) => i + 1));
    delete record.mode;
    delete record.diceNumber;
    record.diseNumber = table.dice;
    return message('REJOIN_TABLE', record);
  },
  heartBeat: () => message('HEART_BEAT', {}),
  showPopup: (fields) => message('SHOW_POPUP', {
    isPopup: true, popupType: 'commonPopup', title: 'Server message', message: 'The server says hello.', buttonCounts: 1,
    button_text: ['Exit'], button_color: ['red'], button_methods: ['ExitBtnClick'], ...fields,
  }),
};

module.exports = { ...records, message, player, allUserScore };
