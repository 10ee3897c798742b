/*
 * Gives the scene's components a shared meeting point and reloads the scene after a delay once a
 * showdown asks for it.
 */
#include "teen_patti_game_manager.h"

#include <string>

#include "teen_patti_offline/teen_patti_offline_scene.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/scenes.h"

namespace OfflineTeenPatti {

namespace core = tolvi::core;

TeenPattiGameManager* TeenPattiGameManager::Instance() {
  TeenPattiGameManager* manager = current();
  if (manager == nullptr) core::logError("TeenPattiGameManager || Instance || the scene has no TeenPattiGameManager");
  return manager;
}

void TeenPattiGameManager::onStart() {
  if (homepanal != nullptr) homepanal->setActive(true);
}

void TeenPattiGameManager::Restartgame() {
  // Set at once rather than after the wait: CheckWinner has just cleared isplay, and this flag
  // keeps CardSendNow and the table selector shut until the reload.
  restartPending = true;
  startRoutine(restartRoutine());
}

core::Routine TeenPattiGameManager::restartRoutine() {
  co_await core::wait::seconds(kRestartDelay);
  core::logInfo("TeenPattiGameManager || Restartgame || the table starts over");
  engine().scenes().loadAsync(kOfflineTeenPattiScene);
}

}  // namespace OfflineTeenPatti
