#pragma once
// The classic mode's draw panel, with its one-press play again and its close (the exit).

#include "chess_panel.h"
#include "chess_play_again.h"

namespace Quick_Classic {

class DrawPanelClassicHandler : public ChessPanel {
 public:
  PlayAgain playAgain;

  void DrawClassic();
  void DrawCloseClick();
  void DrawPlayAgainCallClassic();
};

}  // namespace Quick_Classic
