/*
 * Plays a press on whichever element it is given by queueing two scale tweens on its transform.
 */
#include "callbreak_button_click_animation.h"

#include "tolvi/core/log.h"
#include "tolvi/tween/sequence.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

void CallBreak_ButtonClickAnimation::ButtonClickAnim(tolvi::core::Object* element) {
  if (element == nullptr) {
    tolvi::core::logWarning("CallBreak_ButtonClickAnimation || ButtonClickAnim || no element");
    return;
  }
  tolvi::core::Transform& t = element->transform();
  // The return goes to exactly 1, not to the element's earlier scale.
  tolvi::tween::sequence(t)
      .append(tolvi::tween::scale(t, kPressedScale, kHalfSeconds))
      .append(tolvi::tween::scale(t, 1.0f, kHalfSeconds));
}

}  // namespace MarloGamesCallBreak
