/*
 * Keeps the tutorial player's row of throw chips: each number gets a chip made from the template
 * and recorded in generatedDigitList, through which they are later destroyed together. Adding a
 * number also closes the chip bubbles on the tokens.
 */
#include "chowka_ftue_player.h"

#include "chowka_ftue_token_move.h"
#include "chowka_get_digit_text.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

void FTUEPlayer::DiceNumberGenerate(int diceArray) {
  if (digitTemplate && digitHolder != nullptr) {
    tolvi::core::Object* made = tolvi::core::instantiate(digitTemplate, digitHolder);
    if (auto* chip = made != nullptr ? made->getComponent<GetDigitText>() : nullptr) {
      tolvi::ui::rectOf(made)->setSizeDelta({70, 70});
      if (chip->digitTxt != nullptr) chip->digitTxt->setText(std::to_string(diceArray));
      if (chip->image != nullptr) chip->image->setTouchTarget(false);
      generatedDigitList.push_back(chip);
    }
  }
  TooltipClosed();
}

void FTUEPlayer::TooltipClosed() {
  for (FTUETokenMove* token : playerToken) {
    if (token != nullptr) token->DestroyDigitsClone();
  }
}

void FTUEPlayer::DigitDestroyOnPlayer() {
  for (GetDigitText* chip : generatedDigitList) {
    // A chip already destroyed elsewhere is passed over, and the list is then emptied so no
    // pointer to a dead chip stays behind.
    if (chip != nullptr && !chip->destroyed()) tolvi::core::destroyImmediate(&chip->object());
  }
  generatedDigitList.clear();
}

}  // namespace Quelvar::Chowka_Bara
