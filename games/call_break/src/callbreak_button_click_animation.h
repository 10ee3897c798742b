#pragma once
// The press of a button: the element scales to 0.8 over 0.15 s, then back to 1 over 0.15 s
// (game time, the tween manager's default ease).

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"

namespace MarloGamesCallBreak {

class CallBreak_ButtonClickAnimation : public tolvi::core::Component {
 public:
  static constexpr float kPressedScale = 0.8f;
  static constexpr double kHalfSeconds = 0.15;


  void ButtonClickAnim(tolvi::core::Object* element);
};

}  // namespace MarloGamesCallBreak
