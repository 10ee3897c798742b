#pragma once
// The alert panel of "POPUP": it shows over a reset table; its close answers REMATCH false and
// exits.

#include "chess_panel.h"

namespace Quick_Classic {

class AlertPanel : public ChessPanel {
 public:
  void AlertUpdate();
  void CloseButton();
};

}  // namespace Quick_Classic
