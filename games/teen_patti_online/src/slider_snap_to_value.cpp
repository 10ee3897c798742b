/*
 * Listens to the slider and moves each value it hears to a fifth; the announcement of the result
 * comes back into the same handler.
 */
#include "slider_snap_to_value.h"

#include <cmath>

#include "tcp_buy_in_amounts.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

void SliderSnapToValue::onStart() {
  if (auto* s = mainSlider.get()) s->onValueChanged().addListener([this](float v) { OnValueChanged(v); });
}

void SliderSnapToValue::OnValueChanged(float value) {
  tolvi::core::logInfo("SliderSnapToValue || " + tolvi::core::formatFixed(value, 3));
  auto* s = mainSlider.get();
  if (!s) return;
  const float snapped = static_cast<float>(snapToFifth(value));
  // Ends that loop: 0.47 becomes 0.4 and is announced, then 0.4 snaps to itself and returns here.
  if (std::abs(snapped - value) < 1e-6f) return;
  s->setValue(snapped);
  s->onValueChanged().invoke(s->value());
}

void SliderSnapToValue::moveBy(float delta) {
  auto* s = mainSlider.get();
  if (!s) return;
  s->setValue(s->value() + delta);
  s->onValueChanged().invoke(s->value());
}

}  // namespace TeenPatti
