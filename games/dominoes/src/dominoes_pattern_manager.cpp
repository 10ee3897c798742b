/*
 * Joins tiles to the board and keeps track of which ends are still open. For a hand tile,
 * `CheckAndAddMoveables` lists the fitting cells and `checkForMoveable` records the nearest one
 * with its value and side. `AddDominoToPattern` then uses that record to move the open end onto
 * the new tile, lays the whole board out again and, for the local player's own play, sends the
 * request. The recorded target, the cell lists and the end values are shared by these steps, so
 * they must run in this order, and `ResetAllvariables` clears them.
 */
#include "dominoes_pattern_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dominoes_board_geometry.h"
#include "dominoes_game_manager.h"
#include "dominoes_players.h"
#include "dominoes_setting_manager.h"
#include "dominoes_socket_event_manger.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/transform_tweens.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesPatternManager || ";

using Tile = DominoesDiceController;

void removeFrom(std::vector<Tile*>& list, const Tile* tile) {
  list.erase(std::remove(list.begin(), list.end(), tile), list.end());
}

bool contains(const std::vector<Tile*>& list, const Tile* tile) {
  return std::find(list.begin(), list.end(), tile) != list.end();
}

float distance(const Tile& a, const Tile& b) {
  const core::Vec3 p = a.object().transform().position();
  const core::Vec3 q = b.object().transform().position();
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

// True for a spinner whose two chain sides are both closed, and for a tile already lying on an
// arm. A spinner with a chain side still open counts as an ordinary chain tile.
bool onArms(const Tile& cell) {
  return (cell.IsSpinner && cell.leftValue == -1 && cell.rightValue == -1) || cell.IsAttachedtoSpinner;
}

// Turns the -1 of a closed end into 0 for the sums: a cell with ends -1 and 5 counts 5.
int positive(int value) { return value > 0 ? value : 0; }

}  // namespace

bool DominoesPatternManager::SpinnerActivated() const {
  if (auto* gm = DominoesGameManager::Inst()) return gm->SpinnerActivated;
  return spinnerActivated;
}

// Writes both copies, so the getter answers the same with or without a game manager.
void DominoesPatternManager::setSpinnerActivated(bool on) {
  if (auto* gm = DominoesGameManager::Inst()) gm->SpinnerActivated = on;
  spinnerActivated = on;
}

// Rebuilds the tile's list from nothing. Chain cells go in before arm cells, which matters later:
// at equal distance `checkForMoveable` keeps the first one. A cell is added once per list even if
// both its ends match.
void DominoesPatternManager::CheckAndAddMoveables(Tile& tile) {
  tile.Moveableforthis.clear();
  if (MoveableCells.empty()) return;
  for (Tile* cell : MoveableCells) {
    if (tile.matches(cell->leftValue) || tile.matches(cell->rightValue)) tile.Moveableforthis.push_back(cell);
  }
  if (!SpinnerActivated()) return;
  for (Tile* cell : MoveableCellsforSpinner) {
    if (tile.matches(cell->upperValue) || tile.matches(cell->lowerValue)) {
      core::logInfo(std::string(kPrefix) + "Can Attach to spinner");
      tile.Moveableforthis.push_back(cell);
    }
  }
}

void DominoesPatternManager::checkForMoveable(Tile& tile) {
  if (tile.Moveableforthis.empty()) return;
  Tile* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (Tile* candidate : tile.Moveableforthis) {
    const float d = distance(tile, *candidate);
    // The null test takes the first candidate whatever its distance, so `best` is set before it is
    // read below.
    if (best == nullptr || d < nearest) {
      best = candidate;
      nearest = d;
    }
  }
  MoveingCell = &tile;
  MovetothisCell = best;
  // The order of the rows is the priority, as the loop lets a later match overwrite an earlier
  // one. For a 3-5 tile and a cell open with 3 on the left and 5 on the right, the record ends as
  // value 5, side "right", `MoveRight` true.
  const struct {
    int value;
    const char* side;
    bool right;
  } ends[] = {{best->leftValue, "left", false},
              {best->rightValue, "right", true},
              {best->upperValue, "up", false},
              {best->lowerValue, "down", true}};
  for (const auto& end : ends) {
    if (!tile.matches(end.value)) continue;
    MovingToValue = end.value;
    MovingToSide = end.side;
    tile.MoveRight = end.right;
  }
  for (Tile* candidate : tile.Moveableforthis) {
    if (candidate == best) candidate->SelectDomino();
    else candidate->OtherAvailableDomino();
  }
}

// Unless the board is empty, `MovetothisCell`, `MovingToValue` and the tile's `MoveRight` must be
// set beforehand, by `checkForMoveable` or by the caller. The steps are: move the open end, update
// the cell lists, fix the spinner, lay out, send. Each refusal returns before the first change to
// the board.
bool DominoesPatternManager::AddDominoToPattern(Tile& tile, bool ThrowPileOnReconnection, bool IsOpponetPileThrow) {
  // The first tile is its own target and holds both chain ends: 6-4 opens 6 on the left and 4 on
  // the right.
  if (Dominoes.empty()) {
    MovetothisCell = &tile;
    LeftValue = tile.DiceupperValue;
    RightValue = tile.DicelowerValue;
    tile.leftValue = tile.DiceupperValue;
    tile.rightValue = tile.DicelowerValue;
    MoveableCells.push_back(&tile);
    Dominoes.push_back(&tile);
    tile.direction = Tile::Direction::Horizontal;
    tile.attachedTO = tile.DiceupperValue;
  } else {
    Tile* cell = MovetothisCell;
    // Guards against a target that is unset, is the tile itself, or is in neither board list.
    if (cell == nullptr || cell == &tile || !(contains(Dominoes, cell) || contains(DominoesSpinner, cell))) {
      core::logError(std::string(kPrefix) + "AddDominoToPattern || " + tile.name() + " has no board tile to join");
      return false;
    }
    // The pip that does not join becomes the new open end: joined at 5, both 3-5 and 5-3 give 3,
    // and a 5-5 gives 5.
    const int other = tile.DiceupperValue != MovingToValue ? tile.DiceupperValue : tile.DicelowerValue;
    if (onArms(*cell)) {
      // The upper arm is tested first, and a fresh spinner has its pip on both arms, so the first
      // arm tile lands here. The test for 0 or more keeps an unset value of -1 from matching a
      // closed end.
      if (cell->upperValue == MovingToValue && MovingToValue >= 0) {
        core::logInfo(std::string(kPrefix) + "Placing Left Side");
        UpValue = other;
        // While no arm tile lies yet, only the used arm of the spinner closes and the other stays
        // open. Later the joined cell has just one open arm end left, so both values can be
        // cleared.
        if (!DominoesSpinner.empty()) cell->SetUpperLowerValues(-1, -1);
        else cell->upperValue = -1;
        tile.SetUpperLowerValues(UpValue, -1);
        tile.AttachedLeftSide = true;
      } else if (cell->lowerValue == MovingToValue && MovingToValue >= 0) {
        core::logInfo(std::string(kPrefix) + "Placing Right Side");
        DownValue = other;
        if (!DominoesSpinner.empty()) cell->SetUpperLowerValues(-1, -1);
        else cell->lowerValue = -1;
        tile.SetUpperLowerValues(-1, DownValue);
        tile.AttachedLeftSide = false;
      } else {
        core::logError(std::string(kPrefix) + "AddDominoToPattern || " + tile.name() + " fits no arm of " + cell->name());
        return false;
      }
    } else {
      // `MoveRight` settles the case where both ends show the same value, as on a lone 5-5.
      if (cell->leftValue == MovingToValue && MovingToValue >= 0 && !tile.MoveRight) {
        core::logInfo(std::string(kPrefix) + "Placing Left Side");
        LeftValue = other;
        // A lone tile holds both ends, so only the joined one closes and the tile stays in
        // `MoveableCells`. With 6-4 joined on its right by 4-2, it keeps the open 6 while the new
        // tile brings the 2. In a longer chain the joined cell leaves the list instead.
        if (Dominoes.size() == 1) cell->leftValue = -1;
        tile.direction = Tile::Direction::Horizontal;
        tile.leftValue = other;
        tile.rightValue = -1;
        tile.AttachedLeftSide = true;
      } else if (cell->rightValue == MovingToValue && MovingToValue >= 0 && tile.MoveRight) {
        core::logInfo(std::string(kPrefix) + "Placing Right Side");
        RightValue = other;
        if (Dominoes.size() == 1) cell->rightValue = -1;
        tile.direction = Tile::Direction::Horizontal;
        tile.rightValue = other;
        tile.leftValue = -1;
        tile.AttachedLeftSide = false;
      } else {
        core::logError(std::string(kPrefix) + "AddDominoToPattern || " + tile.name() + " fits no end of " + cell->name());
        return false;
      }
      // The new tile is not in `Dominoes` yet, so a count above 1 means the spinner already has
      // one neighbour and now gets its second: its arms open with its own pip.
      if (Dominoes.size() > 1 && cell->IsSpinner) cell->SetUpperLowerValues(cell->pip(), cell->pip());
    }
    // Tested again on purpose, as the spinner may have changed from a chain cell to an arm cell
    // just above.
    if (onArms(*cell)) {
      if (!MoveableCellsforSpinner.empty()) {
        tile.IsAttachedtoSpinner = true;
        // The first arm tile leaves the spinner listed, since its lower arm is still open. From
        // then on the joined cell is removed, as its last arm end is used.
        if (MoveableCellsforSpinner.size() > 1) removeFrom(MoveableCellsforSpinner, cell);
        MoveableCellsforSpinner.push_back(&tile);
        DominoesSpinner.push_back(&tile);
      } else {
        // The arms open at this point: the new tile continues the chain, and the spinner moves
        // from the chain's list to the arms' list.
        MoveableCells.push_back(&tile);
        if (Dominoes.size() > 1) removeFrom(MoveableCells, cell);
        core::logInfo(std::string(kPrefix) + "Moveable for spinner " + std::to_string(MoveableCellsforSpinner.size()));
        MoveableCellsforSpinner.push_back(cell);
        Dominoes.push_back(&tile);
      }
    } else {
      MoveableCells.push_back(&tile);
      if (Dominoes.size() > 1) removeFrom(MoveableCells, cell);
      Dominoes.push_back(&tile);
    }
  }
  tile.touchable = false;
  if (PatternParent != nullptr && tile.object().parent() != PatternParent) tile.object().setParent(PatternParent, true);
  // Has to come before the layout, which reads `IsSpinner` and `SpinnerObject`.
  if (!SpinnerActivated() && tile.IsSameValues) {
    DownValue = UpValue = tile.pip();
    setSpinnerActivated(true);
    tile.IsSpinner = true;
    SpinnerObject = &tile;
  }
  SetTwoPlayer();
  if (!ThrowPileOnReconnection) {
    if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("PilePlaced");
  }
  auto* gm = DominoesGameManager::Inst();
  const bool ownTurn = gm == nullptr || gm->CurrentTurn == Turn::player;
  // Rebuilt and opponent plays stop here, so they are not sent as throws of the local player.
  // Without a game manager the turn counts as the player's own.
  if (ownTurn && !ThrowPileOnReconnection && !IsOpponetPileThrow) {
    if (gm != nullptr && gm->DominoesPlayer) gm->DominoesPlayer->DisableAllDice();
    // Built after the ends were updated, because `throwRequest` looks at which arm has just
    // closed.
    const std::string request = throwRequest();
    if (sendThrow) sendThrow(request);
    if (gm != nullptr) {
      if (gm->DominoesPlayer) gm->DominoesPlayer->HideTurnImage();
      if (gm->OpponentPlayer) gm->OpponentPlayer->HideTurnImage();
    }
  }
  tile.isPlaced = true;
  return true;
}

std::string DominoesPatternManager::throwRequest() {
  const std::string oldPile = MovetothisCell != nullptr ? MovetothisCell->name() : std::string();
  // No moving tile was recorded, as with the first tile on an empty board, so the tile stands for
  // both names and the side is "Middle".
  if (MoveingCell == nullptr) return throwPileRequest(oldPile, oldPile, "Middle", 0, false);
  // A spinner with both arms open is recorded as "down", since that row is matched last, yet its
  // first tile went to the upper arm. Upper closed and lower still open shows that case, and the
  // side becomes "up". After the second arm tile both are -1 and "down" stays.
  if (MovetothisCell != nullptr && MovetothisCell->upperValue == -1 && MovetothisCell->lowerValue != -1 &&
      MovingToSide == "down") {
    MovingToSide = "up";
  }
  return throwPileRequest(oldPile, MoveingCell->name(), MovingToSide, MoveingCell->attachedTO, true);
}

// Changes nothing, but reads `MovingToValue`, so the target must have been recorded by
// `checkForMoveable` first. The target's joined end is left out because the new tile would cover
// it.
int DominoesPatternManager::Score(const Tile& domino, const Tile& target) const {
  int total = 0;
  for (const Tile* cell : MoveableCells) {
    if (cell == &target) continue;
    total += cell->IsSameValues ? 2 * cell->pip() : positive(cell->leftValue) + positive(cell->rightValue);
  }
  // A lone board tile keeps its other end open, so that end counts too. For 4-2 joined to the 4 of
  // a lone 6-4 the sum is 6 + 2 = 8; a double counts both halves.
  if (contains(MoveableCells, &target) && Dominoes.size() == 1) {
    total += target.IsSameValues ? 2 * target.pip() : (target.leftValue == MovingToValue ? target.rightValue : target.leftValue);
    total += domino.IsSameValues ? 2 * domino.pip()
                                 : (domino.DiceupperValue != MovingToValue ? domino.DiceupperValue : domino.DicelowerValue);
  }
  for (const Tile* cell : MoveableCellsforSpinner) {
    if (cell == &target || cell->IsSpinner) continue;
    total += cell->IsSameValues ? 2 * cell->pip() : positive(cell->upperValue) + positive(cell->lowerValue);
  }
  // Here only the new tile's outer pip is added. With chain ends 6 and 2 and a 2-3 joined at the
  // 2, the result is 6 + 3 = 9.
  if (Dominoes.size() >= 2) {
    if (domino.IsSameValues) {
      total += 2 * domino.pip();
    } else {
      const int u = domino.DiceupperValue;
      const bool upperJoins =
          u == target.leftValue || u == target.rightValue || u == target.upperValue || u == target.lowerValue;
      total += upperJoins ? domino.DicelowerValue : domino.DiceupperValue;
    }
  }
  return total;
}

float DominoesPatternManager::Distance() {
  const int n = static_cast<int>(Dominoes.size() + DominoesSpinner.size());
  // A tile count without a band leaves `Dist` and `Width` at their last values. On a tall screen
  // the step loses a tenth, so 10 would become 9.
  if (auto band = sizeBand(n)) {
    Dist = HighRatio ? band->dist - band->dist / 10 : band->dist;
    Width = band->width;
  }
  return Dist;
}

int DominoesPatternManager::FirstRowCount(int column, bool spinnerInColumn) {
  const int n = static_cast<int>(Dominoes.size() + DominoesSpinner.size());
  // Refreshes `Dist` first, since `firstRowCount` takes it as input and hands back the step to
  // keep.
  Distance();
  const RowCount count =
      firstRowCount(n, Samevalueinlast, static_cast<int>(DominoesSpinner.size()), spinnerInColumn, HighRatio, Dist);
  Dist = count.dist;
  core::logInfo(std::string(kPrefix) + "<color=green> FirstRcount " + std::to_string(count.rowLength) + " Dist " +
                std::to_string(Dist));
  return column == 0 ? count.rowLength : count.armCapacity;
}

// Copies the tiles into plain layout records, lets `layOutBoard` work out the places, then starts
// the tweens towards them. The layout works in steps, not world units: with a unit of 0.5, an
// origin at x = 2 goes in as 4, and a result of 5 comes out as 2.5.
void DominoesPatternManager::SetTwoPlayer() {
  LayoutBoard board;
  const core::Vec3 origin = object().transform().position();
  const float boardScale = PatternParent != nullptr ? PatternParent->transform().lossyScale().x : 1.f;
  // A scale of 0 or less counts as 1, which avoids dividing by 0 below.
  const float unit = boardUnit * (boardScale > 0 ? boardScale : 1.f);
  board.x0 = origin.x / unit;
  board.y0 = origin.y / unit;
  board.highRatio = HighRatio;
  board.spinnerFixed = SpinnerObject != nullptr;
  const auto describe = [](const Tile& t) {
    LayoutTile out;
    out.upper = t.DiceupperValue;
    out.lower = t.DicelowerValue;
    out.attachedTO = t.attachedTO;
    out.left = t.AttachedLeftSide;
    out.spinner = t.IsSpinner;
    out.armTile = t.IsAttachedtoSpinner;
    out.vertical = t.direction == Tile::Direction::Vertical;
    return out;
  };
  for (const Tile* t : Dominoes) board.chain.push_back(describe(*t));
  for (const Tile* t : DominoesSpinner) board.arms.push_back(describe(*t));
  const LayoutResult result = layOutBoard(board);

  std::vector<Tile*> reordered;
  reordered.reserve(Dominoes.size());
  // `order` holds old indexes in their new sequence. `Dominoes` must follow it, because the loop
  // below pairs tile i with chain record i; an index missing from it would drop a tile from the
  // chain.
  for (int id : result.order) reordered.push_back(Dominoes[static_cast<std::size_t>(id)]);
  Dominoes = std::move(reordered);
  Dist = result.dist;
  Width = result.width;
  Samevalueinlast = result.extension;
  XvalForSpinner = result.xvalForSpinner;
  YvalForSpinner = result.yvalForSpinner;
  PlaceFirstSpinnerDominoInLeftOrRight = result.columnMode;
  core::logInfo(std::string(kPrefix) + "Check for samevalue " + std::to_string(Samevalueinlast) + " DIST  = " +
                std::to_string(Dist) + " Width = " + std::to_string(Width));

  const auto apply = [&](Tile& tile, const LayoutTile& at, bool chainTile) {
    if (chainTile) {
      tile.direction = at.vertical ? Tile::Direction::Vertical : Tile::Direction::Horizontal;
      tile.attachedTO = at.attachedTO;
    }
    // A tile without a place keeps its position and its running tweens.
    if (!at.placed) return;
    // Otherwise an older tween would go on pulling the tile towards its former place.
    for (auto& running : tile.layoutTweens) running.kill();
    core::Transform& t = tile.object().transform();
    tile.layoutTweens[0] = tolvi::tween::move(t, {at.x * unit, at.y * unit, origin.z}, Speed);
    tile.layoutTweens[1] = tolvi::tween::rotate(t, {0, 0, at.rotation}, Speed);
    // A scale of 0 or less means that the tile keeps its size; the empty handle replaces the
    // killed one.
    tile.layoutTweens[2] = at.scale > 0 ? tolvi::tween::TweenHandle(tolvi::tween::scale(t, {at.scale, at.scale, 1}, Speed))
                                        : tolvi::tween::TweenHandle();
  };
  for (std::size_t i = 0; i < Dominoes.size(); ++i) apply(*Dominoes[i], board.chain[i], true);
  for (std::size_t i = 0; i < DominoesSpinner.size(); ++i) apply(*DominoesSpinner[i], board.arms[i], false);
}

void DominoesPatternManager::MoveDominotoTarget(core::Transform& Domino) {
  const float z = RotateLeft ? -90.f : RotateRight ? 90.f : 360.f;
  tolvi::tween::rotate(Domino, {0, 0, z}, 0.5);
}

void DominoesPatternManager::ApplyScreenRatio(float height, float width) {
  const TallScreen tall = tallScreenRule(height, width);
  // On other screens `HighRatio` and the board's scale stay as they are.
  if (!tall.high) return;
  core::logInfo(std::string(kPrefix) + "High Ratio");
  HighRatio = true;
  if (PatternParent != nullptr) PatternParent->transform().setLocalScale({tall.boardScale, tall.boardScale, tall.boardScale});
}

// Empties the lists without touching the tiles themselves. -1 stands for no open end. `HighRatio`
// stays, as it follows from the screen and not from the round.
void DominoesPatternManager::ResetAllvariables() {
  MovetothisCell = MoveingCell = SpinnerObject = nullptr;
  MovingToValue = -1;
  MovingToSide.clear();
  Dominoes.clear();
  DominoesSpinner.clear();
  MoveableCells.clear();
  MoveableCellsforSpinner.clear();
  LeftValue = RightValue = DownValue = UpValue = -1;
  Samevalueinlast = 0;
  PlaceFirstSpinnerDominoInLeftOrRight = false;
}

}  // namespace Dominoes
