/*
 * Null-tolerant helpers for the screens, in which a scale set at once replaces a running scale
 * tween.
 */
#include "yahtzee_view_ops.h"

#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace Yahtzee::view {

void scaleNow(tolvi::core::Object* object, float scale) {
  if (object == nullptr) return;
  // A tween still running would overwrite the new scale at its next update.
  tolvi::tween::killTarget(tolvi::tween::TweenTarget(object->transform()));
  object->transform().setLocalScale({scale, scale, scale});
}

// With a null object or no duration `done` runs before the return, so a chain built on it goes on
// even without the part.
void scaleOver(tolvi::core::Object* object, float scale, double seconds, std::function<void()> done) {
  if (object == nullptr || seconds <= 0) {
    scaleNow(object, scale);
    if (done) done();
    return;
  }
  auto tween = tolvi::tween::scale(object->transform(), scale, seconds);
  if (done) tween.onComplete(std::move(done));
}

float scaleOf(const tolvi::core::Object* object) { return object == nullptr ? 0.0f : object->transform().localScale().x; }

void setText(tolvi::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->setText(value, true);
}

std::string textOf(const tolvi::ui::Text* text) { return text == nullptr ? std::string() : text->text(); }

void setActive(tolvi::core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

void setInteractable(tolvi::ui::Button* button, bool on) {
  if (button != nullptr) button->setInteractable(on);
}

// The tint multiplies the picture's colours: 100/255, about 0.39, darkens it and 1 shows it
// unchanged. Alpha is 1 either way.
void grey(tolvi::ui::Image* image, bool grey) {
  if (image == nullptr) return;
  const float v = grey ? 100.0f / 255.0f : 1.0f;
  image->setColor({v, v, v, 1.0f});
}

}  // namespace Yahtzee::view
