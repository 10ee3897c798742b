#pragma once
// The match-finished panel: the server's reason, without a button of its own; the back key does
// not open the exit panel over it.

#include <string>

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Quick_Classic {

class MatchFinishedPanel : public ChessPanel {
 public:
  tolvi::core::Ref<tolvi::ui::Text> matchFinishedText;

  void MatchFinishedUpdate(const std::string& reason);
};

}  // namespace Quick_Classic
