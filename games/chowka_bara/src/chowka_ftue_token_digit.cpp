/*
 * Turns a touch on a chip into a walk: the number is read back from the chip's own text, with 0
 * when there is no readable number.
 */
#include "chowka_ftue_token_digit.h"

#include "chowka_ftue_token_move.h"
#include "tolvi/core/format.h"

namespace Quelvar::Chowka_Bara {

void FTUETokenDigit::onPointerClick(tolvi::ui::PointerEvent&) {
  const int move = digitTxt != nullptr ? tolvi::core::parseInt(digitTxt->text()).value_or(0) : 0;
  tolvi::core::Object* bubble = object().parent();
  FTUETokenMove* token = bubble != nullptr ? bubble->getComponentInParent<FTUETokenMove>() : nullptr;
  if (token != nullptr) token->FTUETokenRoutine(move);
  if (bubble != nullptr) bubble->setActive(false);
}

}  // namespace Quelvar::Chowka_Bara
