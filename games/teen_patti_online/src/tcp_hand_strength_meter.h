#pragma once
// The hand strength meter: a gauge of the server's strength value of the own best hand.
//
// Rules:
// - A value above 0 shows the gauge and moves its bar there, in 1 s (game time) when animated,
//   at once otherwise; 0 or less changes nothing.
// - The reset hides the gauge, sets the bar to 0 and stops its movement.
// - It joins the reset hub when it starts (never twice) and leaves it when disabled.

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"

namespace tolvi::ui {
class Slider;
}

namespace TeenPatti {

class TCP_HandStrengthMeter
    : public tolvi::core::SingleComponent<TCP_HandStrengthMeter, tolvi::core::InstancePolicy::LastWins> {
 public:
  static TCP_HandStrengthMeter* instance() { return current(); }
  static constexpr double kMoveSeconds = 1;

  tolvi::core::Ref<tolvi::core::Object> handStrengthMeterObj;
  tolvi::core::Ref<tolvi::ui::Slider> slider_Meter;

  bool meterShown = false;
  float value = 0;

  void TurnOnMeterLight(int counter, bool canShowMeterLightAnimation);
  void ResetDataOnRound();
  bool moving() const { return move_.isActive(); }

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  void setValue(float v);
  tolvi::tween::TweenHandle move_;
};

}  // namespace TeenPatti
