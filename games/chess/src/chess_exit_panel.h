#pragma once
// The exit panel: over a result panel its yes exits at once; during the game it sends
// LEAVE_TABLE and the exit follows the server's LEAVE_TABLE for the local player.

#include "chess_panel.h"

namespace Quick_Classic {

class ExitPanel : public ChessPanel {
 public:
  void ExitYes();
  void ExitNo();
};

}  // namespace Quick_Classic
