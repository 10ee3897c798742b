#pragma once
// What the network side asks of the table: the board, moves and removal, turns, panels and tools.
// The receiver, the popups and the screens call the table only through this interface; the scene
// gives its own table, the network tests a recording one.
//
// Every argument has been checked by the caller: boards are `gameBoard` square with `gameBoard`
// within the scene's bounds, values already owner-swapped for seat 1.

#include <string_view>
#include <vector>

#include "swapfire_custom_events.h"
#include "swapfire_message_records.h"

namespace Swapfire {

class SwapfireTable {
 public:
  virtual ~SwapfireTable() = default;

  // Board.
  virtual void SetUpGameBoard(const Board& board) = 0;
  virtual void MakeBoardClickeble(bool clickable) = 0;
  virtual void TurnChangeDoFadeAnimation() = 0;
  virtual void SetCanvasAtRejoin() = 0;
  // Swaps the pieces of two cells; `isOpponent` replays the opponent's move with the hand.
  virtual void MovePiece(const MoveData& from, const MoveData& to, bool isOpponent) = 0;
  // Drops a move request still waiting to be sent (a new connection: it belonged to the old one).
  virtual void CancelMoveRequest() = 0;
  // The server's automatic move: the two pieces change cells at once, with no swap shown.
  virtual void SwapAutoMove(const MoveData& from, const MoveData& to) = 0;
  virtual void RemoveMatchingPieces(const Board& updatedBoard, const std::vector<CellPosition>& validPiecesArray,
                                    const std::vector<int>& pieceValue, std::string_view userId,
                                    const std::vector<CellPosition>& validSparkPosition, double wait) = 0;
  virtual void GetANewPieceForBooster(const ArrowData& data, double wait) = 0;
  virtual void GetANewPieceForBomb(const BombData& data, double wait) = 0;
  virtual void GetANewPieceForSpark(const SparkData& data, double wait) = 0;
  virtual void HideReShuffleBG() = 0;
  virtual void HideHintLine() = 0;

  // Turns and panels.
  virtual void SetPlayerDeatails(const std::vector<PlayerDetails>& seats) = 0;
  virtual void SetPlayerBoosterDeatails(const std::vector<PlayerDetails>& seats) = 0;
  virtual void SetRemainMoves(const std::vector<PlayerDetails>& seats) = 0;
  virtual void SetCurrentRound(int round) = 0;
  virtual void StartUserTurn(int seatIndex, double seconds, int round, int moves, bool isNewRound) = 0;
  virtual void StopAllUserTimer() = 0;
  virtual void StopUserTurn() = 0;
  virtual void SetPlayerMoves(int seatIndex, int remainingMove, int totalPoints, int previousPoints) = 0;
  // `own`: the local player's panel, else the opponent's.
  virtual void SetPlayBoosterDetails(bool own, int current, int total) = 0;
  virtual void SetBoosterButton(bool own, bool active) = 0;

  // The tools' answers (reshuffle, hammer, play booster, pre-hammer, hints): the message text.
  virtual void ToolAnswer(Swapfire_CustomEvents event, std::string_view message) = 0;

  // The board's part of the exit to the sign-up screen.
  virtual void ExitToSignUp() = 0;
};

}  // namespace Swapfire
