/*
 * Hides the quick and classic winning panels, where the scene has them, before the draw panel
 * comes up, and passes its two buttons on to the shared exit and the play-again press.
 */
#include "chess_draw_panel_classic_handler.h"

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_winning_panel_classic.h"
#include "chess_winning_panel_quick.h"

namespace Quick_Classic {

void DrawPanelClassicHandler::DrawClassic() {
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->winningPanelQuick) gm->winningPanelQuick->Show(false);
    if (gm->winningPanelClassic) gm->winningPanelClassic->Show(false);
  }
  Show(true);
}

void DrawPanelClassicHandler::DrawCloseClick() { ExitTheGame("DrawPanelClassicHandler || DrawCloseClick"); }

void DrawPanelClassicHandler::DrawPlayAgainCallClassic() { playAgain.Press(); }

}  // namespace Quick_Classic
