#pragma once
// The turn announcement after the start countdown: "Your turn" for the white player, "Opponent's
// turn" otherwise; the popup grows in 0.5 s, then the panel hides as it starts to shrink.

#include <string>

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class TurnPanel : public ChessPanel {
 public:
  tolvi::core::Ref<tolvi::core::Object> turnPopUp;
  tolvi::core::Ref<tolvi::ui::Text> turnText;

  void TurnPanelAnimation(const std::string& teamColor);
};

}  // namespace Quick_Classic
