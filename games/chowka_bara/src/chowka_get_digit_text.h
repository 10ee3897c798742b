#pragma once
// A digit chip: one throw value shown on a profile (not touchable) or in a token's bubble, where a
// touch sends MOVE for the token last touched with that value. After the pick the own tokens take
// no touch until the next turn is shown, so one throw goes out once.

#include "tolvi/ui/image.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_component.h"

namespace Quelvar::Chowka_Bara {

class GetDigitText : public tolvi::ui::UiComponent, public tolvi::ui::PointerClickHandler {
 public:
  std::string typeName() const override { return "GetDigitText"; }

  tolvi::ui::Text* digitTxt = nullptr;
  tolvi::ui::Image* image = nullptr;
  tolvi::ui::RectTransform* imageRect = nullptr;

  void onPointerClick(tolvi::ui::PointerEvent& event) override;
  void OnPointerClick();
  // The chip's number: its text as a decimal integer (0 when it is none).
  int number() const;
};

}  // namespace Quelvar::Chowka_Bara
