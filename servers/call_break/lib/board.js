'use strict';
// The score board record (WINNER_DECLARE and the SHOW_SCORE_BOARD answer) of a table.

const { decimalText } = require('./records');
const { tenthsToPoints } = require('./rules');

// Seat order, or the reverse when the settings ask for it (the client must map by "seatIndex").
function boardOrder(table) {
  const players = table.players.slice();
  return table.settings.scoreOrder === 'reverse' ? players.reverse() : players;
}

// `winners`: empty after an ordinary round, one seat for the game's winner, several for a tie.
function scoreBoard(table, { timer, winners, nextRound }) {
  const order = boardOrder(table);
  const single = winners.length === 1 ? winners[0] : -1;
  return {
    timer,
    winner: winners.slice(),
    roundScoreHistory: {
      total: order.map((player) => ({ totalPoint: tenthsToPoints(player.totalTenths), seatIndex: player.seat })),
      scores: table.history.map((round) => ({
        title: round.title,
        score: order.map((player) => ({ roundPoint: tenthsToPoints(round.tenths[player.seat]), seatIndex: player.seat })),
      })),
      users: order.map((player) => ({
        username: player.username,
        profilePicture: player.profilePicture,
        seatIndex: player.seat,
        userStatus: player.away ? 'away' : 'playing',
      })),
    },
    winningAmount: single < 0 ? [] : order.map((player) => ({
      seatIndex: player.seat,
      userId: player.userId,
      winningAmount: decimalText(player.seat === single ? table.winningAmount : 0),
    })),
    roundTableId: table.roundTableId(),
    nextRound,
  };
}

module.exports = { scoreBoard };
