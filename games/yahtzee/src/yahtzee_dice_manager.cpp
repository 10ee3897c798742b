/*
 * Keeps a die's hold flag and its frame sprite in step and adds a short pulse on a tap.
 */
#include "yahtzee_dice_manager.h"

#include "yahtzee_view_ops.h"

namespace Yahtzee {

void Yahtzee_Dice_Manager::SetHeld(bool held) {
  isSelected = held;
  if (holder != nullptr) holder->setSprite(held ? highlight : unhighlight);
}

void Yahtzee_Dice_Manager::Dice_Selector() {
  SetHeld(!isSelected);
  tolvi::core::Object* self = &object();
  // The Ref goes empty if the die is destroyed mid-pulse, so the second half is skipped.
  view::scaleOver(self, 0.8f, 0.1, [held = tolvi::core::Ref<tolvi::core::Object>(self)] {
    if (held) view::scaleOver(held.get(), 1, 0.1);
  });
}

}  // namespace Yahtzee
