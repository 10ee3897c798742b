#pragma once
// The spinner shown while a profile picture loads: its object turns 5 degrees clockwise every
// frame while enabled.

#include "tolvi/core/component.h"

namespace Swapfire {

class Swapfire_ImagePreLoader : public tolvi::core::Component {
 public:
  static constexpr float kDegreesPerFrame = 5;

 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace Swapfire
