/*
 * Shows the end reason, then closes panels and stops audio and animation through the managers,
 * skipping those that are absent.
 */
#include "chess_match_finished_panel.h"

#include <exception>

#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_sound_controller.h"
#include "tolvi/core/log.h"

namespace Quick_Classic {

void MatchFinishedPanel::MatchFinishedUpdate(const std::string& reason) {
  Show(true);
  SetText(matchFinishedText, reason, true);
  auto* gm = ChessGameManager::instance();
  if (gm != nullptr) gm->CloseAllPanel();
  // A std::exception from one step is logged and skips the steps after it, without reaching the
  // caller.
  try {
    if (gm != nullptr && gm->gamePanel) gm->gamePanel->CancelLastAudioClip();
    if (auto* sound = SoundController::instance()) sound->StopSound();
    if (gm != nullptr && gm->gamePanel) gm->gamePanel->CancelMyAnimation();
  } catch (const std::exception& e) {
    tolvi::core::logError(std::string("MatchFinishedPanel || MatchFinishedUpdate || ") + e.what());
  }
}

}  // namespace Quick_Classic
