/*
 * Applies a rejoin snapshot in one pass: clear the table, choose the screen from the state, then
 * fill in the waiting data, the countdown and the play screen. The clearing has to come first,
 * because it hides the very screens that the state may show again.
 */
#include "tambola_rejoin.h"

#include "tambola_game_manager.h"
#include "tambola_match_making_handler.h"
#include "tambola_res_hendler.h"
#include "tolvi/core/log.h"

namespace Tambola {

namespace core = tolvi::core;

void Rejoin::ReJoinDataReceived(const RejoinResponseData& data) {
  TambolaResHendler* screen = TambolaResHendler::instance();
  if (screen != nullptr) screen->ResetAllData();
  RejoinScreenHandler(data.state.str());
  if (auto* waiting = MatchMakingHandler::instance()) waiting->MatchMakingDataReceived(data.waitingTable);
  // Runs for every state; a timer below 1 merely hides the countdown panel.
  if (screen != nullptr) screen->CountDownTimmerAnimation(data.gameStartTimer, 0);
  GameManager::table().RestoreRejoinTable(data);
}

void Rejoin::RejoinScreenHandler(const std::string& state) {
  GameManager* gm = GameManager::instance();
  if (gm == nullptr) return;
  const auto rejoinState = tolvi::json::enumFromName<RejoinState>(state);
  if (!rejoinState) {
    // Only the first 40 characters of the unknown name are logged, which keeps a long one from
    // flooding the log.
    core::logError("Rejoin || RejoinScreenHandler || no rejoin state \"" + state.substr(0, 40) + "\"; the screen stays");
    return;
  }
  switch (*rejoinState) {
    case RejoinState::WAITING_FOR_PLAYER:
      gm->ShowPanel(GameManager::kWaitingScreen);
      gm->SetState(GameState::WAITING);
      break;
    case RejoinState::GAME_START_TIMER:
      gm->ShowPanel(GameManager::kCountDownScreen);
      gm->SetState(GameState::COUNTDOWNSTART);
      break;
    case RejoinState::PLAY: gm->SetState(GameState::RUN); break;
    case RejoinState::WIN: break;
  }
}

}  // namespace Tambola
