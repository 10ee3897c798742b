#pragma once
// One row of the own score sheet: its button (the row object, named after the category the server
// knows), its text (first child) and sparkle image (second child), chosen or scored.

#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Yahtzee {

class Yahtzee_Catogery_Manager : public tolvi::core::Component {
 public:
  static constexpr float kOpenAlpha = 80.0f / 255.0f;

  bool isSelected = false;
  bool isLocked = false;
  tolvi::ui::Button* button = nullptr;
  tolvi::ui::Image* image = nullptr;
  tolvi::ui::Text* text = nullptr;
  tolvi::ui::Image* sparkle = nullptr;

  // The row's shown score, when its text is a decimal integer.
  bool shownScore(int& score) const;
};

}  // namespace Yahtzee
