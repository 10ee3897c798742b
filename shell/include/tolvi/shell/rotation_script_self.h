#pragma once
// The pulse of a turn clock in its last ten seconds: given the remaining time, at 10 s or less
// it punches its scale by 0.2 on every axis over 0.4 s (vibrato 20, elasticity 0.8), a tween
// that returns to the start scale.

#include <string>

#include "tolvi/core/component.h"

namespace TolviSDK {

class RotationScriptSelf : public tolvi::core::Component {
 public:

  float selfUserTime = 0;

  void Last10SecondsClockAnimationSelf(float remainingTimer);
};

}  // namespace TolviSDK
