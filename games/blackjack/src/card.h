#pragma once
// The click handler of a card picture offered for the choice of the shown card (the two pictures
// of the `CardSelection` panel): a press names the card by the picture's object name, its key.

#include "tolvi/core/component.h"
#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/ui_component.h"

namespace Blackjack {

class Card : public tolvi::ui::UiComponent, public tolvi::ui::PointerDownHandler {
 public:
  void onPointerDown(tolvi::ui::PointerEvent& event) override;
};

}  // namespace Blackjack
