#pragma once
// The few view steps every Yahtzee screen repeats: a scale at once or over a time, a text, a
// tint. Each takes a null part as "not in this scene" and does nothing.

#include <functional>
#include <string>

#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee::view {

void scaleNow(tolvi::core::Object* object, float scale);
// Over `seconds` of game time; at once when `seconds` is 0. `done` runs at the end either way.
void scaleOver(tolvi::core::Object* object, float scale, double seconds, std::function<void()> done = {});
float scaleOf(const tolvi::core::Object* object);
void setText(tolvi::ui::Text* text, const std::string& value);
std::string textOf(const tolvi::ui::Text* text);
void setActive(tolvi::core::Object* object, bool active);
void setInteractable(tolvi::ui::Button* button, bool on);
void grey(tolvi::ui::Image* image, bool grey);

}  // namespace Yahtzee::view
