/*
 * Converts a rejoin snapshot into the same records that live turn, round end and winner messages
 * use, so the table can handle both alike. Each converter walks the players through ownFirst,
 * which puts the local player's entry at the front whatever the snapshot's order.
 */
#include "dominoes_reconnection_records.h"

#include <cmath>
#include <sstream>

namespace Dominoes {

namespace {

// The local player's detail first, then the others'.
template <typename F>
void ownFirst(const std::vector<PlayerDetail>& details, const std::string& me, F&& each) {
  // Two passes keep the snapshot's order among the others; if no id matches, every entry is passed
  // as not own.
  for (const PlayerDetail& d : details) {
    if (d.userId == me) each(d, true);
  }
  for (const PlayerDetail& d : details) {
    if (d.userId != me) each(d, false);
  }
}

}  // namespace

// Whole amounts lose their fraction: 250.0 gives "250" and 12.5 gives "12.5". The 1e15 bound keeps
// the cast within long long; 1e15 itself goes through the stream and gives "1e+15".
std::string plainDecimal(double value) {
  if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  std::ostringstream text;
  text.precision(15);
  text << value;
  return text.str();
}

UserTurnStarted DominoesReconnectionUserTurn::LoadTurn(const GAMETABLEINFO& table, const std::string& me) {
  UserTurnStarted turn;
  ownFirst(table.playerDetail, me, [&](const PlayerDetail& d, bool own) {
    UserTurnStartDatum entry;
    // Each entry gets one less than the snapshot's timer, so 12 becomes 11.
    entry.time = table.currentTurnTimer - 1;
    entry.boneYard = table.boneYard;
    entry.board = table.board;
    // Only the entry of the player on turn gets currentTurn and its moves: the tiles themselves
    // for the own player, just their number for the other.
    if (d.isTurn) {
      entry.currentTurn = own ? me : d.userId;
      if (own) entry.movePiles = d.movePiles;
      else entry.movePilesLength = d.movePilesLength;
      turn.isBufferTime = d.isBufferTime;
      turn.BufferTime = d.BufferTime;
    }
    entry.userId = d.userId;
    entry.point = d.totalPoint;
    entry.pileLength = d.currentPilesLength;
    turn.userTurnStartData.push_back(std::move(entry));
  });
  turn.gameRemainingTime = table.remainingRoundTimer;
  return turn;
}

RoundEndEvent DominoesReconnectionRoundEnd::SetRoundEndData(const std::vector<PlayerDetail>& details,
                                                             const std::string& me) {
  RoundEndEvent roundEnd;
  ownFirst(details, me, [&](const PlayerDetail& d, bool) {
    roundEnd.roundScoreData.push_back({d.userId, d.roundPoint, d.totalPoint});
  });
  // A fixed value, since the player details passed in carry no start time.
  roundEnd.nextRoundStartTime = 100;
  return roundEnd;
}

WinnerDeclare DominoesReconnectionWinnerDeclare::SetWinnerDeclareData(const GAMETABLEINFO& table, const std::string& me) {
  WinnerDeclare result;
  ownFirst(table.playerDetail, me, [&](const PlayerDetail& d, bool) {
    result.winnerDeclareData.push_back({d.userId, d.totalPoint, d.isWin, d.isTie, plainDecimal(d.winningAmount)});
  });
  return result;
}

}  // namespace Dominoes
