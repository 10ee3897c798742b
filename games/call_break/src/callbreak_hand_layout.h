#pragma once
// The layout of the own hand row: a horizontal layout that places the cards along the row only.
// A card's height stays its own, so a raised card stays raised (and a card coming down keeps
// coming down) whenever the row is laid out again, as the layout runs after any text change.

#include <string>

#include "tolvi/ui/layout.h"

namespace MarloGamesCallBreak {

class CallBreak_HandLayout : public tolvi::ui::HorizontalLayoutGroup {
 public:
  void layoutChildren() override;
};

}  // namespace MarloGamesCallBreak
