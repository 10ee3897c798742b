#pragma once
// The side-show display's glow: two bars moving to their marks and back, endlessly, while the
// component is enabled (game time).
//
// Rules: on waking it remembers both bars' local positions. Each enable puts them back there, moves
// bar 1 to `mR1`'s local position in 1 s and back, and 0.4 s later bar 2 to `mL1`'s the same way;
// a disable stops the wait and both moves. A missing bar or mark moves nothing.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/tween.h"

namespace TeenPatti {

class SideshowNeonEffect : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::core::Object> mBar1, mBar2, mR1, mL1;
  tolvi::core::Vec3 mBar1LocalPosition{}, mBar2LocalPosition{};

  bool glowing() const { return bar1_.isActive() || bar2_.isActive(); }
  // Takes the bars' positions (waking does it; the scene calls it once the bars are set).
  void Remember();

 protected:
  void onWake() override { Remember(); }
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::tween::TweenHandle bar1_, bar2_;
};

}  // namespace TeenPatti
