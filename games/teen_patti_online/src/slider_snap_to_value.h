#pragma once
// Keeps a 0-1 slider on fifths: after every change its value becomes the nearest multiple of 0.2
// (ties to the even multiple), and the plus and minus presses move it by 0.2. Each value seen is
// logged. The snapped value is announced once more to the slider's listeners (it no longer moves,
// so that ends it), as a user's own change would be.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Slider;
}

namespace TeenPatti {

class SliderSnapToValue : public tolvi::core::Component {
 public:
  static constexpr float kStep = 0.2f;
  tolvi::core::Ref<tolvi::ui::Slider> mainSlider;

  void OnClickPlus() { moveBy(kStep); }
  void OnClickMinus() { moveBy(-kStep); }
  void OnValueChanged(float value);

 protected:
  void onStart() override;

 private:
  void moveBy(float delta);
};

}  // namespace TeenPatti
