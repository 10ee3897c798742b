// The small scene components that only register with the game manager.
#include "all_card_manager.h"
#include "player_manager.h"
#include "teen_patti_game_manager.h"

namespace OfflineTeenPatti {

void AllCardManager::onStart() {
  if (auto* manager = TeenPattiGameManager::Instance()) manager->allCardManager = this;
}

void PlayerManager::onStart() {
  if (auto* manager = TeenPattiGameManager::Instance()) manager->playerManager = this;
}

}  // namespace OfflineTeenPatti
