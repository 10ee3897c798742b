#include "dominoes_dice_controller.h"

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace Dominoes {

void DominoesDiceController::SetUpperLowerDiceValues(int upper, int lower) {
  direction = Direction::Vertical;
  DiceupperValue = upper;
  DicelowerValue = lower;
  if (upper == lower) IsSameValues = true;
  object().setName(name());
}

void DominoesDiceController::SetUpperLowerValues(int upper, int lower) {
  upperValue = upper;
  lowerValue = lower;
  leftValue = -1;
  rightValue = -1;
  tolvi::core::logInfo("DominoesDiceController || " + name() + " || upper " + std::to_string(upper) + " || lower " +
                       std::to_string(lower));
}

void DominoesDiceController::SetLeftRightValues(int left, int right) {
  direction = Direction::Horizontal;
  leftValue = left;
  rightValue = right;
}

void DominoesDiceController::ResetDice() {
  ownership = GameRole::BoneYard;
  direction = Direction::Horizontal;
  moveAccordingPosition = IsSameValues = IsSpinner = IsAttachedtoSpinner = AttachedLeftSide = MoveRight = false;
  DiceupperValue = DicelowerValue = leftValue = rightValue = Score = 0;
  upperValue = lowerValue = attachedTO = -1;
  isPlaced = false;
  touchable = true;
  Moveableforthis.clear();
}

std::string DominoesDiceController::name() const {
  return std::to_string(DiceupperValue) + "-" + std::to_string(DicelowerValue);
}

}  // namespace Dominoes
