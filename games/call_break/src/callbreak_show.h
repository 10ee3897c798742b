#pragma once
// Table elements are shown by scaling them to full size and hidden by scaling them to zero, at
// once; their objects stay active, so their routines and tweens go on.

#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace MarloGamesCallBreak {

inline void setScaled(tolvi::core::Object* element, bool shown) {
  if (element != nullptr) element->transform().setLocalScale(shown ? tolvi::core::Vec3{1, 1, 1} : tolvi::core::Vec3{0, 0, 0});
}
template <class T>
void setScaled(const tolvi::core::Ref<T>& element, bool shown) {
  if (T* e = element.get()) setScaled(&e->object(), shown);
}
inline void setScaled(const tolvi::core::Ref<tolvi::core::Object>& element, bool shown) { setScaled(element.get(), shown); }

// The x scale ("width") of an element, the rest kept.
inline void setWidthScale(tolvi::core::Object* element, float x) {
  if (element == nullptr) return;
  tolvi::core::Vec3 s = element->transform().localScale();
  element->transform().setLocalScale({x, s.y, s.z});
}

inline bool isScaledShown(const tolvi::core::Object* element) {
  return element != nullptr && element->transform().localScale().x != 0;
}

// Popups and toasts grow from nothing: the element's running tweens are stopped, it is scaled to
// zero and activated; the growing tween is returned for its ease and completion.
inline tolvi::tween::Tween popIn(tolvi::core::Object& element, double seconds) {
  tolvi::tween::killTarget(element);
  setScaled(&element, false);
  element.setActive(true);
  return tolvi::tween::scale(element.transform(), 1.0f, seconds);
}

// The way back: the element's running tweens stopped, then a tween shrinking it to nothing.
inline tolvi::tween::Tween shrinkAway(tolvi::core::Object& element, double seconds) {
  tolvi::tween::killTarget(element);
  return tolvi::tween::scale(element.transform(), 0.0f, seconds);
}

// Hidden at once, tweens stopped, scaled to zero and deactivated.
inline void hideAtOnce(tolvi::core::Object& element) {
  tolvi::tween::killTarget(element);
  setScaled(&element, false);
  element.setActive(false);
}

}  // namespace MarloGamesCallBreak
