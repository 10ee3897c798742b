#pragma once
// One die of the own five: its hold and the value the server gave it. The die's object carries
// its face image and its button; its parent is the holder, whose image is the hold frame.

#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee {

class Yahtzee_Dice_Animator;

class Yahtzee_Dice_Manager : public tolvi::core::Component {
 public:
  bool isSelected = false;
  int diceValue = 1;

  tolvi::ui::Image* face = nullptr;
  tolvi::ui::Image* holder = nullptr;
  tolvi::ui::Button* button = nullptr;
  Yahtzee_Dice_Animator* animator = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> highlight, unhighlight;

  // The die's tap: flips the hold, shows the hold frame and pulses the die. Only pressable dice
  // can be tapped; the toggle itself checks nothing.
  void Dice_Selector();
  // The hold set or cleared with its frame, without the pulse.
  void SetHeld(bool held);
};

}  // namespace Yahtzee
