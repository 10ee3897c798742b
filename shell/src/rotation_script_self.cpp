/*
 * Stores the remaining time and punches the object's scale at each call with 10 or less left.
 */
#include "tolvi/shell/rotation_script_self.h"

#include "tolvi/tween/transform_tweens.h"

namespace TolviSDK {

void RotationScriptSelf::Last10SecondsClockAnimationSelf(float remainingTimer) {
  selfUserTime = remainingTimer;
  if (selfUserTime <= 10) tolvi::tween::punchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.4, 20, 0.8f);
}

}  // namespace TolviSDK
