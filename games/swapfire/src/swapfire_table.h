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
#include "tolvi/tween/ease.h"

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

  // Tools. `own`: the local player's panel, else the opponent's.
  // The covers over the top and bottom of the screen (`isActive`) and the hammer's prompt (`isMsg`).
  virtual void SetHidePanal(bool isActive, bool isMsg) = 0;
  virtual void StartHammerAnimation(bool own, bool shown) = 0;
  virtual void SetHummerButton(bool own, bool isUse) = 0;
  virtual void SetReshuffleButton(bool own, bool isUse) = 0;
  virtual void ScoreAnimation(bool own, int totalPoints, int previousPoints) = 0;
  // The strike on the cell of a HAMMER answer.
  virtual void HandleHammerAnimation(const HammerPosition& cell) = 0;
  virtual void HandleHintAnimation(int remainingHints, const CellPosition& from, const CellPosition& to) = 0;
  // The play booster's five rockets to the answer's cells.
  virtual void BoosterAnimationHandle(const std::vector<CellPosition>& targets) = 0;
  // The reshuffle: every piece scattered, then (after the rebuild) gathered back to its cell.
  virtual void RemoveOldPiece(tolvi::tween::Ease ease) = 0;
  virtual void GatherAfterShuffle(tolvi::tween::Ease ease) = 0;

  // The board's part of the exit to the sign-up screen.
  virtual void ExitToSignUp() = 0;
};

}  // namespace Swapfire
