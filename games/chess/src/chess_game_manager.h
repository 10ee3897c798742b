#pragma once
// The Chess game manager: the one board and game-flow component of the scene. It holds the
// table's state that the event handling writes (who the local player is, the table, the mode, the
// colours and the turn), sends the game's requests, and runs the board.
//
// Rules:
// - The fields are written by the event receiver in its handlers' order; the board reads them.
// - Every request goes through `SocketConnection::SendToSocket` with an acknowledgement that is
//   only logged.
// - MOVE replies carry no id: the manager counts the MOVE requests since the last sign-up and
//   the replies, and only the reply to the newest request marks targets and is kept for
//   CHECK_MOVE. The server answers every MOVE, in order.

#include <string>
#include <vector>

#include "chess_message_records.h"
#include "chess_table.h"
#include "tolvi/core/single_component.h"

namespace Quick_Classic {

class ChessPlayerController;

class ChessGameManager
    : public tolvi::core::SingleComponent<ChessGameManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static ChessGameManager* instance() { return current(); }

  // ---- the table's state ----
  std::string selfUserId;
  std::string selfUserNameText;
  std::string tableId;
  std::string selectedMode;  // "quick" or "classic"
  int selfUserColor = kWhite;
  int selfSeatIndex = -1;
  int movesCount = 0;
  std::string turnInfoId;         // whose turn the last TURN_INFO gave
  std::string rejoinCurrentTurn;  // whose turn it is
  int currentTeamColor = kWhite;  // the colour to move
  std::string moveId;
  int castlingCount = 0;
  std::vector<LastCastle> lastCastles;
  // The selected piece, or none.
  ChessPlayerController* currentPlayer = nullptr;

  ChessTable* table = &ChessTable::none();

  bool quickMode() const { return selectedMode != "classic"; }
  bool ownTurn() const { return selfUserId == rejoinCurrentTurn; }

  // ---- requests ----
  void MoveCall(PositionXY position, int teamColor, int pieceType, int pieceId);
  // CHECK_MOVE for the selected piece and the square; nothing without a selected piece.
  bool CheckMove(PositionXY positionXY);
  void ActionCall(PositionXY playerPositionXY, PositionXY targetPositionXY, int colorTeam, int pieceId, int pieceType);
  void SendExchange(const LastPosition& lastPosition, const NewPositionRequest& newPosition);
  void RematchCall(bool isRematch);
  void RetryCall(bool isRetry, bool isDifferentPot);
  void WinnersCall();
  void Exit();

  // A MOVE reply arrived: true when it answers the newest MOVE request.
  bool TakeMoveReply();
  // A new sign-up: no MOVE is pending.
  void ForgetMoveRequests();
  int moveRequestsSent() const { return moveRequestsSent_; }

 private:
  int moveRequestsSent_ = 0;
  int moveRepliesReceived_ = 0;
};

}  // namespace Quick_Classic
