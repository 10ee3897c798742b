'use strict';
// The messages the server sends, {"en": NAME, "data": {...}} on the event of the same name, and
// the records inside them in the field order the client reads.

function message(en, data, extra = {}) {
  return { en, data, ...extra };
}

function seat(player) {
  return {
    _id: player.userId, userId: player.userId, username: player.userName, profilePicture: player.profilePic || '',
    seatIndex: player.seatIndex, userStatus: player.status || 'PLAYING', gameScore: player.score || 0,
  };
}

function signUp(user, table) {
  const data = {
    signupResponse: {
      _id: user.userId, un: user.userName, pp: user.profilePic, socketid: user.socketId, tableId: table.id,
      gameId: user.gameId, lobbyId: user.lobbyId, chips: user.chips, isPlay: false, isRobot: false,
      entryFee: Math.round(table.entryFee), maximumSeat: table.maximumSeat, maxTableCreateLimit: 1, gamePoolType: table.poolType,
      dealType: table.dealType, rummyType: table.rummyType,
    },
    gameTableInfoData: [{
      tableId: table.id, seatIndex: table.ownSeatIndex(), gameType: table.rummyType, maximumSeat: table.maximumSeat,
      minimumSeat: 2, entryFee: Math.round(table.entryFee), activePlayers: table.players.length, gameStartTimer: 5, turnTimer: 30,
      tableState: table.state, closedDeck: [], opendDeck: [], turnCount: 0, dealerPlayer: table.dealer,
      declareingPlayer: '', validDeclaredPlayer: '', validDeclaredPlayerSI: -1,
      playersDetail: table.players.map((p) => ({ ...seat(p), inGame: true })), playersCount: table.playersCount(),
    }],
    reconnect: false,
  };
  return message('SIGN_UP', data, { userId: user.userId, tableId: table.id });
}

function joinTable(table, own) {
  return message('JOIN_TABLE', {
    selfPlayerData: seat(own),
    tableInfo: {
      isRejoin: false, totalRounds: table.totalRounds, isFTUE: false, bootAmount: table.entryFee, potValue: 0,
      winPrice: table.winPrice(), userTurnTimer: 30, winningScores: [table.poolType || 0], roundTableId: table.id,
      tableId: table.id, totalPlayers: table.players.length, maxPlayers: table.maximumSeat, currentRound: table.round,
      seats: table.players.map(seat), totalUserSeconderyTimer: 15, tableState: table.state, dealerPlayer: table.dealer,
      trumpCard: [], opendDeck: [], finishDeck: [], closedDeck: [], currentTurnSeatIndex: -1, totalTurnTime: 30,
      timer: 0, isSeconderyTimer: false, isRemainSeconderyTurns: false, currentTurnUserId: '',
    },
  });
}

module.exports = { message, seat, signUp, joinTable };
