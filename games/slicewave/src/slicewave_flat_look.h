#pragma once
// The flat picture of a fruit, a half or a bomb: the platform draws no meshes, so a body's look is
// a sprite that follows only its body's turn about z (the spin about x shows as no squashing).

#include "tolvi/core/component.h"

namespace Slicewave {

class FlatLook : public tolvi::core::Component {
 protected:
  void onUpdate(const tolvi::core::FrameTime& time) override;
};

}  // namespace Slicewave
