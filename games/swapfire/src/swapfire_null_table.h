/*
 * Implements the SwapfireTable interface with empty bodies, so code that holds a table reference
 * can call it without first asking whether a table exists. Calls are dropped and not stored: a
 * board, score or turn given to this object is lost, and a real table that comes later has to be
 * given its state again.
 */
#pragma once
// A table that does nothing: the stand-in while a scene has none (and after it has gone).

#include "swapfire_table.h"

namespace Swapfire {

// A pure virtual method added to SwapfireTable makes this class abstract until it gets an empty
// body here. The override marks turn a changed signature into a compile error.
class NullTable : public SwapfireTable {
 public:
  // Parameters stay unnamed because nothing reads them.
  void SetUpGameBoard(const Board&) override {}
  void MakeBoardClickeble(bool) override {}
  void TurnChangeDoFadeAnimation() override {}
  void SetCanvasAtRejoin() override {}
  void MovePiece(const MoveData&, const MoveData&, bool) override {}
  void CancelMoveRequest() override {}
  void SwapAutoMove(const MoveData&, const MoveData&) override {}
  // The delay is ignored too: nothing is scheduled, so no later effect follows from the call.
  void RemoveMatchingPieces(const Board&, const std::vector<CellPosition>&, const std::vector<int>&, std::string_view,
                            const std::vector<CellPosition>&, double) override {}
  void GetANewPieceForBooster(const ArrowData&, double) override {}
  void GetANewPieceForBomb(const BombData&, double) override {}
  void GetANewPieceForSpark(const SparkData&, double) override {}
  void HideReShuffleBG() override {}
  void HideHintLine() override {}
  void SetPlayerDeatails(const std::vector<PlayerDetails>&) override {}
  void SetPlayerBoosterDeatails(const std::vector<PlayerDetails>&) override {}
  void SetRemainMoves(const std::vector<PlayerDetails>&) override {}
  void SetCurrentRound(int) override {}
  void StartUserTurn(int, double, int, int, bool) override {}
  void StopAllUserTimer() override {}
  void StopUserTurn() override {}
  void SetPlayerMoves(int, int, int, int) override {}
  void SetPlayBoosterDetails(bool, int, int) override {}
  void SetBoosterButton(bool, bool) override {}
  void SetHidePanal(bool, bool) override {}
  void StartHammerAnimation(bool, bool) override {}
  void SetHummerButton(bool, bool) override {}
  void SetReshuffleButton(bool, bool) override {}
  void ScoreAnimation(bool, int, int) override {}
  void HandleHammerAnimation(const HammerPosition&) override {}
  void HandleHintAnimation(int, const CellPosition&, const CellPosition&) override {}
  void BoosterAnimationHandle(const std::vector<CellPosition>&) override {}
  void RemoveOldPiece(tolvi::tween::Ease) override {}
  void GatherAfterShuffle(tolvi::tween::Ease) override {}
  void ExitToSignUp() override {}
};

}  // namespace Swapfire
