/*
 * Answers the yes and no of the exit question, with yes depending on whether a result panel is
 * showing.
 */
#include "chess_exit_panel.h"

#include "chess_draw_panel_classic_handler.h"
#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_sound_controller.h"
#include "chess_winning_panel_classic.h"
#include "chess_winning_panel_quick.h"

namespace Quick_Classic {

void ExitPanel::ExitYes() {
  auto* gm = ChessGameManager::instance();
  if (gm == nullptr) return;
  // Each reference is tested before its panel is asked, so a panel the scene lacks counts as not
  // shown.
  const bool result = (gm->winningPanelQuick && gm->winningPanelQuick->shown()) ||
                      (gm->winningPanelClassic && gm->winningPanelClassic->shown()) || (gm->drawPanel && gm->drawPanel->shown());
  if (result) {
    ExitTheGame("ExitPanel || ExitYes");
    return;
  }
  gm->Exit();
}

void ExitPanel::ExitNo() {
  SoundController::PlayEffect(SoundController::Effect::Click);
  Show(false);
}

}  // namespace Quick_Classic
