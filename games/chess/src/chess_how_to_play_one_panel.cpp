/*
 * Next hides this page first, so without a manager or second page nothing stays open.
 */
#include "chess_how_to_play_one_panel.h"

#include "chess_game_manager.h"
#include "chess_how_to_play_two_panel.h"

namespace Quick_Classic {

void HowToPlayOnePanel::NextBtnClick() {
  Show(false);
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->howToPlayTwo) gm->howToPlayTwo->Show(true);
  }
}

}  // namespace Quick_Classic
