/*
 * Shows the panel and resets the table under it; closing refuses the rematch first and then exits.
 * Without a manager instance, its steps are skipped.
 */
#include "chess_alert_panel.h"

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_sound_controller.h"

namespace Quick_Classic {

void AlertPanel::AlertUpdate() {
  Show(true);
  if (auto* gm = ChessGameManager::instance()) gm->ResetGame();
}

void AlertPanel::CloseButton() {
  SoundController::PlayEffect(SoundController::Effect::Disagree);
  if (auto* gm = ChessGameManager::instance()) gm->RematchCall(false);
  ExitTheGame("AlertPanel || CloseButton");
}

}  // namespace Quick_Classic
