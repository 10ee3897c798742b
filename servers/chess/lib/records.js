'use strict';
// The messages the Chess server sends, {"en": NAME, "data": {...}, "message": text}, with the
// members the client reads (docs/chess_server.md lists them).

const { WHITE } = require('./rules');

function message(en, data, text = '') {
  return { en, data, message: text };
}

function colourText(colour) {
  return colour === WHITE ? 'WHITE' : 'BLACK';
}

function square(p) {
  return { x: p.x, y: p.y };
}

// The piece-on-square records in their three field orders.
function squareTypeColour(p) {
  return { x: p.x, y: p.y, piecetype: p.piecetype, teamcolor: p.teamcolor, PieceID: p.PieceID };
}
function squareColourType(p) {
  return { x: p.x, y: p.y, teamcolor: p.teamcolor, piecetype: p.piecetype, PieceID: p.PieceID };
}
function typeColourSquare(p) {
  return { piecetype: p.piecetype, teamcolor: p.teamcolor, PieceID: p.PieceID, x: p.x, y: p.y };
}

function boardEntries(board) {
  return board.pieces.map((p) => ({
    uniqueId: p.uniqueId, piecetype: p.piecetype, teamcolor: p.teamcolor, PieceID: p.PieceID, x: p.x, y: p.y,
  }));
}

function playerList(table) {
  return table.seats.map((seat) => ({
    userId: seat.userId, userName: seat.userName, seatIndex: seat.seatIndex, color: colourText(seat.colour),
    userProfile: seat.userProfile,
  }));
}

function signUp(user, table, mode, token) {
  return message('SIGN_UP', {
    userId: user.userId, userName: user.userName, userProfile: user.userProfile, mobileNumber: user.mobileNumber || 0,
    socketId: user.socketId || '', gameWon: 0, gameLoss: 0, gameDraw: 0, totalGamePlay: 0, WinStreak: 0,
    version: '1', isRobot: 'false', isReMatch: false, tableId: table ? table.id : '', token,
    gameId: user.gameId || '', lobbyId: user.lobbyId || '', latitude: '0', longitude: '0', balance: 500,
    winningAmount: 0, minPlayer: 2, noOfPlayer: 2, isFTUE: false, entryFee: user.entryFee || 0,
    projectType: 'TOLVI1', gameModeId: '', mode,
  });
}

function selectTable(table) {
  const white = table.board.killCount(0);
  const black = table.board.killCount(1);
  return message('SELECT_TABLE', {
    _id: table.id, entryFee: Math.trunc(table.entryFee), playerList: playerList(table), pawns: [], white: [], black: [],
    WhiteKillCount: white, BlackKillCount: black, lastPosition: [], currentTurn: '', waitingTag: '', winner: [],
    board: boardEntries(table.board), rematchCount: 0, anyPlayerDisconnect: false, lastPlayerCheck: [],
    EnPassantKill: [], turnStartAt: 0, rematchTableId: '', MatchMakingTimer: table.matchMakingSeconds,
    kingInCheck: false, globalStartTime: 0, total_Moves: table.moves, globalTimer: table.globalSeconds,
    total_Time: table.turnSeconds,
  });
}

function turnInfo(table, seat, { kingInCheck, checkKing, exchange, lastMove }) {
  const other = table.other(seat);
  return message('TURN_INFO', {
    Name: seat.userName, userId: seat.userId, TableId: table.id, colorType: colourText(seat.colour),
    totalKillPawn: table.board.captured.map(typeColourSquare), TurnCount: table.turnCount, Timeout: seat.misses,
    UserTime: table.turnSeconds, RemainingTime: Math.ceil(seat.clockMs / 1000),
    PeiceMoved: lastMove ? [squareColourType({ ...lastMove.piece, ...lastMove.to })] : [],
    kingInCheck: Boolean(kingInCheck), isExchange: Boolean(exchange),
    cheakposition: checkKing ? typeColourSquare(checkKing) : { piecetype: 0, teamcolor: 0, PieceID: 0, x: 0, y: 0 },
    exchangePostion: exchange ? squareColourType(exchange) : { x: 0, y: 0, teamcolor: 0, piecetype: 0, PieceID: 0 },
    lastPeice: lastMove ? [squareColourType({ ...lastMove.piece, ...lastMove.from })] : [],
    remainingMoves: seat.movesLeft, total_Time: table.turnSeconds, oppositeRemainingMoves: other.movesLeft,
  });
}

function checkMove(table, seat, move) {
  return message('CHECK_MOVE', {
    isCheckMoves: true, isCastle: Boolean(move.castle), isKill: Boolean(move.captured),
    castlePostion: move.castle ? [squareTypeColour({ ...move.castle.rook, ...move.castle.to })] : [],
    currentMove: {
      userId: seat.userId, tableId: table.id, target_position: square(move.to), piecetype: move.piece.piecetype,
      teamcolor: move.piece.teamcolor, PieceID: move.piece.PieceID,
    },
    peiceKilled: move.captured ? squareColourType(move.captured) : { x: 0, y: 0, teamcolor: 0, piecetype: 0, PieceID: 0 },
    WhiteKillCount: table.board.killCount(0), BlackKillCount: table.board.killCount(1), totalScore: seat.score,
    remainingMoves: seat.movesLeft,
  });
}

function winning(table, first, second, draw, isLeave) {
  const entry = (seat, winner) => ({
    rank: winner ? '1' : '2', name: seat.userName, playerId: seat.userId, ProfilePic: seat.userProfile,
    Price: winner || draw ? table.prize(draw) : table.entryFee, isWinner: Boolean(winner && !draw), score: seat.score,
  });
  return message('WINNING', {
    en: 'WINNING', PLAYER1: entry(first, true), PLAYER2: entry(second, false), rematchTimer: 10, Draw: Boolean(draw),
    isLeave: Boolean(isLeave),
  });
}

function rejoin(table, seat) {
  const other = table.other(seat);
  const turnSeat = table.turnSeat();
  const checked = turnSeat && table.board.inCheck(turnSeat.colour) ? table.board.king(turnSeat.colour) : null;
  const last = table.lastMove;
  return message('RE_JOIN', {
    en: 'RE_JOIN',
    playerGamePlay: {
      _id: seat.userId, userId: seat.userId, userName: seat.userName, seatIndex: seat.seatIndex, isWinner: 'false',
      isLeave: 'false', isDisconnect: 'false', colorType: colourText(seat.colour), turnCount: table.turnCount,
      timeout: seat.misses, totalKillPawn: [], state: table.phase, lastMoves: [], isCastle1: false, isCastle2: false,
      isCastle3: false, remainingTime: Math.ceil(seat.clockMs / 1000), exchangeCount: [], mode: table.mode,
    },
    tablegamePlay: {
      _id: table.id, entryFee: Math.trunc(table.entryFee), playerList: playerList(table), pawns: [],
      white: table.board.captured.filter((p) => p.teamcolor === 0).map(typeColourSquare),
      black: table.board.captured.filter((p) => p.teamcolor === 1).map(typeColourSquare), position: [], lastPosition: [],
      totalKillPawn: table.board.captured.map(typeColourSquare), currentTurn: turnSeat ? turnSeat.userId : '',
      waitingTag: '', winner: [], board: boardEntries(table.board), rematchCount: 0, anyPlayerDisconnect: false,
      playWithRobot: true, kingCheck: Boolean(checked), lastPlayerCheck: [], lastMoveEvent: [], turnStartAt: 0,
      createdAt: 0, updatedAt: 0, MatchMakingTimer: table.matchMakingSeconds, WhiteKillCount: table.board.killCount(0),
      BlackKillCount: table.board.killCount(1),
      cheakposition: checked ? typeColourSquare(checked) : { piecetype: 0, teamcolor: 0, PieceID: 0, x: 0, y: 0 },
      lastAction: last ? square(last.from) : { x: 0, y: 0 }, newAction: last ? square(last.to) : { x: 0, y: 0 },
      total_Time: table.turnSeconds,
    },
    RemainingTime: {
      currentTurn: turnSeat ? turnSeat.userId : '', currentUserColor: turnSeat ? colourText(turnSeat.colour) : 'WHITE',
      currentUserTime: table.turnSecondsLeft(), GameStartTimer: table.startSecondsLeft(), RemainingMoves: seat.movesLeft,
      OpponentRemainingMoves: other.movesLeft, yourScore: seat.score, opponentScore: other.score,
      selfGlobalTime: Math.ceil(seat.clockMs / 1000), opponentGlobalTime: Math.ceil(other.clockMs / 1000),
      rematchTimer: 0,
    },
    exchangeData: {},
  });
}

module.exports = {
  message, colourText, square, squareTypeColour, squareColourType, typeColourSquare, boardEntries, playerList, signUp,
  selectTable, turnInfo, checkMove, winning, rejoin,
};
