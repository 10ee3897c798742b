#pragma once
// The retry panel: nothing in the game shows it; its close exits.

#include "chess_panel.h"

namespace Quick_Classic {

class RetryPanel : public ChessPanel {
 public:
  void RetryCloseButtonClick();
};

}  // namespace Quick_Classic
