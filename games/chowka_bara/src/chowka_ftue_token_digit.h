#pragma once
// A chip on a tutorial token: a touch walks the token that holds the bubble by the chip's number
// and closes the bubble.

#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/ui_component.h"

namespace Quelvar::Chowka_Bara {

class FTUETokenDigit : public tolvi::ui::UiComponent, public tolvi::ui::PointerClickHandler {
 public:
  std::string typeName() const override { return "FTUETokenDigit"; }

  tolvi::ui::Text* digitTxt = nullptr;

  void onPointerClick(tolvi::ui::PointerEvent& event) override;
};

}  // namespace Quelvar::Chowka_Bara
