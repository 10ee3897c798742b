#pragma once
// An endless glow while enabled: the element turns by `rotation` every 5 s (linear, added in world
// axes) and pulses to scale 1.1 and back every 0.25 s (in-out sine). Disabling stops both.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"

namespace TeenPatti {

class WinGlowEffect : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::core::Object> rectRansform;
  tolvi::core::Vec3 rotation{0, 0, 360};

  void StartHighlight();
  void StopHighLight();
  bool glowing() const { return turn_.isActive(); }

 protected:
  void onEnable() override { StartHighlight(); }
  void onDisable() override { StopHighLight(); }

 private:
  tolvi::tween::TweenHandle turn_, pulse_;
};

}  // namespace TeenPatti
