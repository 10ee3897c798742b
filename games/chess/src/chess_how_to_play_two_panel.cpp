/*
 * Next hides page two before showing page one, so the pages lead round in a circle.
 */
#include "chess_how_to_play_two_panel.h"

#include "chess_game_manager.h"
#include "chess_how_to_play_one_panel.h"

namespace Quick_Classic {

void HowToPlayTwoPanel::NextBtnClick() {
  Show(false);
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->howToPlayOne) gm->howToPlayOne->Show(true);
  }
}

}  // namespace Quick_Classic
