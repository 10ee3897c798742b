#pragma once
// The row view of the score board: the row template carries it; it has no behaviour.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace MarloGamesCallBreak {

class CallBreak_RoundHandler : public tolvi::core::Component {
 public:

  tolvi::core::Ref<tolvi::ui::Text> roundTxt;                       // the row title
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> player_Round_Total;  // one per player column
};

}  // namespace MarloGamesCallBreak
