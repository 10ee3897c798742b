'use strict';
// The messages of the Dominoes server: {en, data} objects whose `en` is the Socket.IO event and
// whose `data` goes out as the JSON text of the event's one argument {"data": text}; the sign-up
// answer is the acknowledgement's one text.

function message(en, data) {
  return { en, data };
}

function seat(player, seatIndex) {
  if (!player) return { _id: '', seatIndex };
  return { _id: `seat-${seatIndex}`, userId: player.userId, username: player.userName, profilePicture: player.picture, seatIndex };
}

// The sign-up answer for `user` at `table` (a new table unless `rejoin`).
function signUpAnswer(user, table, { rejoin = false } = {}) {
  const seats = [0, 1].map((i) => seat(table.seats[i], i));
  const info = {
    isRejoin: rejoin, isFTUE: false, bootValue: table.bootValue, userTurnTimer: 30, winningScores: table.winningScores,
    entryFee: table.bootValue, roundTableId: `${table.id}-r1`, tableId: table.id, totalPlayers: 2, totalRound: 5,
    currentRound: table.round, winningAmount: '18', noOfPlayer: '2',
    seats: table.oneSeat ? [seats[table.clientSeat]] : seats,
    seatIndex: table.clientSeat, tableState: table.state, currentTurn: 0, currentTurnTimer: 0, remainingRoundTimer: 0,
    arrangeTablePiles: [], massage: '', playerDetail: [], board: 0, boneYardIndex: [], boneYard: 14, isPause: false,
  };
  return { en: 'SIGNUP', data: { SIGNUP: { _id: `u-${user.userId}`, userId: user.userId, username: user.userName, balance: 100 }, GAME_TABLE_INFO: info } };
}

// The rejoin answer: the running table's snapshot for `user`.
function rejoinAnswer(user, table, { turnTime }) {
  const answer = signUpAnswer(user, table, { rejoin: true });
  const info = answer.data.GAME_TABLE_INFO;
  const play = table.play;
  const finished = table.state === 'WINNER_DECLARED' || table.state === 'TIE_ROUND';
  info.currentRound = table.state === 'ROUND_WINNER_DECLARED' && play ? play.round : table.round;
  // Before the first deal: both players with empty hands, no plays, every button filled.
  if (play) {
    info.arrangeTablePiles = play.plays.map((p) => ({ ...p }));
    info.boneYardIndex = play.boneyard.flatMap((tile, index) => (tile === null ? [] : [{ index }]));
    info.boneYard = play.left();
    info.board = play.board.total();
    info.currentTurnTimer = turnTime;
  } else {
    info.boneYardIndex = [...Array(14).keys()].map((index) => ({ index }));
  }
  info.remainingRoundTimer = 600;
  const scores = table.scores || {};
  info.playerDetail = [0, 1].map((seatIndex) => {
    const player = table.seats[seatIndex];
    const detail = playerDetail(player, seatIndex);
    const id = player.userId;
    const hand = play ? play.hands[id] || [] : [];
    const playing = table.state === 'ROUND_STARTED' && play && !play.over && play.turn === id;
    const movePiles = playing ? play.playable(id).map((name) => name.replace('-', ',')) : [];
    const won = finished && (table.winner === null || table.winner === id);
    Object.assign(detail, {
      totalPoint: scores[id] || 0, roundPoint: (table.roundPoints || {})[id] || 0,
      currentPiles: id === user.userId ? hand.slice() : [], currentPilesLength: hand.length, isTurn: Boolean(playing),
      movePiles: id === user.userId ? movePiles : [], movePilesLength: movePiles.length,
      isWin: won, isTie: finished && table.winner === null, winningAmount: won ? 18 : 0, isLeft: table.left === id,
    });
    return detail;
  });
  return answer;
}

function playerDetail(player, seatIndex) {
  return {
    _id: `pd-${seatIndex}`, userObjectId: `uo-${player.userId}`, userId: player.userId, totalPoint: 0, roundPoint: 0,
    username: player.userName, profilePicture: player.picture, roundTableId: '', userStatus: 'PLAYING', socketId: '',
    seatIndex, isFirstTurn: false, turnTimeout: 0, currentPiles: [], isTurn: false, isWin: false, isTie: false,
    winningAmount: 0, isLeft: false, currentPilesLength: 7, movePiles: [], movePilesLength: 0, isBufferTime: false, BufferTime: 0,
  };
}

// Every event of the game, in the client's order.
const EVENTS = ['SIGNUP', 'JOIN_TABLE', 'ROUND_TIMER_STARTED', 'LOCK_IN_PERIOD', 'SHOW_MY_PILES', 'USER_TURN_STARTED',
  'USER_THROW_PILE', 'USER_PICK_PILE', 'WIN_OF_ROUND', 'USER_GET_BONUS', 'WINNER_DECLARE', 'LEAVE_TABLE', 'SHOW_POPUP',
  'HEART_BEAT', 'GAME_PAUSE_RESUME_TIMER'];

module.exports = {
  rejoinAnswer, message, signUpAnswer, playerDetail, EVENTS };
