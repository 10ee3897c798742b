#pragma once
// The spinning highlight ring: it turns by a fixed -7 degrees about z every frame (per frame, not
// per second, so the spin follows the frame rate).

#include "tolvi/core/component.h"

namespace LudoClassic {

class LudoNumberRingControl : public tolvi::core::Component {
 public:
  static constexpr float kDegreesPerFrame = -7;

 protected:
  void onUpdate(const tolvi::core::FrameTime&) override;
};

}  // namespace LudoClassic
