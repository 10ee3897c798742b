#include "dominoes_reconnection_manager.h"

#include "dominoes_game_manager.h"
#include "dominoes_table.h"

namespace Dominoes {

void DominoesReconnectionManager::ReconnectionAction(const SIGNUPDATA& answer) {
  data = answer;
  auto* gm = DominoesGameManager::Inst();
  (gm != nullptr ? *gm->table : DominoesTable::none()).ReconnectionAction(answer);
}

void DominoesReconnectionManager::SetLoading(bool shown) {
  if (reconnetionLoading) reconnetionLoading->setActive(shown);
}

}  // namespace Dominoes
