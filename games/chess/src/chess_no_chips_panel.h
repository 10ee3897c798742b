#pragma once
// The no-chips panel of "NOTENOUGHCHIPS"; its button exits.

#include "chess_panel.h"

namespace Quick_Classic {

class NoChipsPanel : public ChessPanel {
 public:
  void NoChipsUpdate() { Show(true); }
  void GotoLobby();
};

}  // namespace Quick_Classic
