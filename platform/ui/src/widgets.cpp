/*
 * Turns pointer input into widget state and pushes that state into the graphics showing it.
 * Setters on the toggle and slider store a value and refresh the visuals without notifying
 * listeners; the pointer handlers go through the same setters and then invoke the change event.
 * Slider values pass through clampValue before they are drawn.
 */
#include "tolvi/ui/widgets.h"

#include <cmath>

#include "tolvi/ui/graphic.h"

namespace tolvi::ui {

void Button::click() {
  if (!isInteractable()) return;
  // Runs after the guard, so a call from code on a non-interactable button is ignored too.
  onClick_.invoke();
}

void Toggle::setIsOn(bool on) {
  on_ = on;
  refreshCheck();
}

void Toggle::setCheckGraphic(Graphic* g) {
  check_ = g;
  refreshCheck();
}

void Toggle::refreshCheck() {
  if (Graphic* g = check_.get()) g->setEnabled(on_);
}

void Toggle::onPointerClick(PointerEvent&) {
  if (!isInteractable()) return;
  setIsOn(!on_);
  // Invoked after the check graphic is refreshed, so listeners see the finished state.
  changed_.invoke(on_);
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  value_ = clampValue(value_);
  refreshVisuals();
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  value_ = clampValue(value_);
  refreshVisuals();
}

float Slider::clampValue(float v) const {
  // The range may run backwards, and std::clamp needs its bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::setValue(float v) {
  value_ = clampValue(v);
  refreshVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below. A reversed one works: value 2 in 10..0 gives (2 -
  // 10) / (0 - 10) = 0.8.
  if (max_ == min_) return 0;
  return core::clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * core::clamp01(n)); }

void Slider::setFromPointer(Vec2 screen) {
  RectTransform* track = track_.get() != nullptr ? track_.get() : object().getComponent<RectTransform>();
  if (track == nullptr) return;
  Vec3 local = track->transform().inverseTransformPoint({screen.x, screen.y, 0});
  Rect r = track->rect();
  bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  float n = horizontal ? (r.width != 0 ? (local.x - r.x) / r.width : 0)
                       : (r.height != 0 ? (local.y - r.y) / r.height : 0);
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1 - n;
  // Compared after clamping and rounding: with whole numbers in 0..10, moving from 0.53 to 0.54
  // stays at 5 and stays silent.
  float before = value_;
  setNormalizedValue(n);
  if (value_ != before) changed_.invoke(value_);
}

void Slider::refreshVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    switch (direction_) {
      case Direction::LeftToRight: fill->setAnchors({0, 0}, {n, 1}); break;
      case Direction::RightToLeft: fill->setAnchors({1 - n, 0}, {1, 1}); break;
      case Direction::BottomToTop: fill->setAnchors({0, 0}, {1, n}); break;
      case Direction::TopToBottom: fill->setAnchors({0, 1 - n}, {1, 1}); break;
    }
  }
  if (RectTransform* handle = handle_.get()) {
    switch (direction_) {
      // Both anchors share n along the sliding axis, so the handle follows a line while the fill
      // spans an area.
      case Direction::LeftToRight: handle->setAnchors({n, 0}, {n, 1}); break;
      case Direction::RightToLeft: handle->setAnchors({1 - n, 0}, {1 - n, 1}); break;
      case Direction::BottomToTop: handle->setAnchors({0, n}, {1, n}); break;
      case Direction::TopToBottom: handle->setAnchors({0, 1 - n}, {1, 1 - n}); break;
    }
  }
}

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onBeginDrag(PointerEvent&) {}

void Slider::onDrag(PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onEndDrag(PointerEvent&) { endDrag_.invoke(); }

}  // namespace tolvi::ui
