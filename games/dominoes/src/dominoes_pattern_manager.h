#pragma once
// The board chain: the tiles on the table, the open ends of the chain and of the spinner's arms
// (an open end holds its pip, a closed one -1), the legal targets of a hand tile, the placement of
// every tile (the local player's, the opponent's replay, the rejoin's rebuild), the score preview
// and the throw request of the local player's own play.
//
// Rules:
// - Legal targets: main-chain ends whose value equals either pip, then, once the spinner is
//   fixed, the spinner list's arm ends. The nearest candidate wins by straight distance; only a
//   strictly nearer one replaces the best, so among equals the first found wins. Its ends are
//   tested left, right, up, down, a later match overriding an earlier one.
// - The first double placed is the round's only spinner. Its arms open when both its chain sides
//   hold a tile; its first arm tile always lies on the upper arm and is reported "up".
// - A placement whose recorded target and side fit none of the rules changes nothing and returns
//   false: the caller returns the tile to the hand or asks for a fresh snapshot.
// - The preview is the raw sum of the open ends the board would show after the move.

#include <functional>
#include <string>
#include <vector>

#include "dominoes_board_layout.h"
#include "dominoes_dice_controller.h"
#include "tolvi/core/object.h"
#include "tolvi/core/single_component.h"

namespace Dominoes {

class DominoesPatternManager
    : public tolvi::core::SingleComponent<DominoesPatternManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesPatternManager* Inst() { return current(); }

  using Tile = DominoesDiceController;

  int LeftValue = -1;
  int RightValue = -1;
  int DownValue = -1;
  int UpValue = -1;
  Tile* MovetothisCell = nullptr;
  Tile* MoveingCell = nullptr;
  int MovingToValue = -1;
  std::string MovingToSide;
  std::vector<Tile*> MoveableCells;
  std::vector<Tile*> MoveableCellsforSpinner;
  Tile* SpinnerObject = nullptr;
  float Speed = 0.3f;
  // World units per layout step of 1 before the board's own scale (the tile's native height).
  float boardUnit = 1;
  tolvi::core::Object* PatternParent = nullptr;
  std::vector<Tile*> Dominoes;
  std::vector<Tile*> DominoesSpinner;
  // Layout (dominoes_board_layout.h, dominoes_board_geometry.h).
  bool RotateLeft = false;
  bool RotateRight = false;
  bool HighRatio = false;
  int Samevalueinlast = 0;
  float Width = 0;
  float YvalForSpinner = 0;
  float XvalForSpinner = 0;
  bool PlaceFirstSpinnerDominoInLeftOrRight = false;
  float Dist = 0;
  // Kept here when the scene has no game manager (the chain's own tests).
  bool spinnerActivated = false;

  // Sends the throw request text of the local player's own play.
  std::function<void(const std::string& request)> sendThrow;

  void CheckAndAddMoveables(Tile& tile);
  void checkForMoveable(Tile& tile);
  // False (logged, nothing changed) when the recorded target and side do not fit.
  bool AddDominoToPattern(Tile& tile, bool ThrowPileOnReconnection, bool IsOpponetPileThrow);
  int Score(const Tile& domino, const Tile& MovetoThisDomino) const;
  void ResetAllvariables();
  // The request of the placement just made (before `MoveingCell` is cleared).
  std::string throwRequest();

  bool SpinnerActivated() const;
  // The step length of the board's size band (D).
  float Distance();
  // The row length (column 0) or the arm capacity (column 1); sets D.
  int FirstRowCount(int column, bool spinnerInColumn = false);
  // Lays out the whole board: each tile's running layout tweens are killed, then it moves, turns
  // and scales to its place in `Speed` seconds.
  void SetTwoPlayer();
  // The unused turn of a single tile (0.5 s).
  void MoveDominotoTarget(tolvi::core::Transform& Domino);
  // The tall-screen rule for a screen of that size: the board's scale and `HighRatio`.
  void ApplyScreenRatio(float height, float width);

 private:
  void setSpinnerActivated(bool on);
};

}  // namespace Dominoes
