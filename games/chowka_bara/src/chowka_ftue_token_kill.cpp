/*
 * Walks the opponent's token back along the player's path as a routine. Each step lowers the tile
 * value, hands the token to that tile, slides it to the tile's centre and waits as long as the
 * slide lasts.
 */
#include "chowka_ftue_token_kill.h"

#include "chowka_ftue_manager.h"
#include "chowka_ftue_player.h"
#include "chowka_game_manager.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_manager.h"
#include "tolvi/core/engine.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

void FTUETokenKill::KillToken() { walk_ = startRoutine(Walk()); }

core::Routine FTUETokenKill::Walk() {
  for (int step = 0; step < kSteps && currentTileValue > 0; ++step) {
    --currentTileValue;
    TilesController* tile = player != nullptr && static_cast<std::size_t>(currentTileValue) < player->tokenPath.size()
                                ? player->tokenPath[static_cast<std::size_t>(currentTileValue)]
                                : nullptr;
    // The walk ends after kSteps steps or on tile 0, whichever comes first: from 3 it stops at 0
    // on the third step.
    const bool last = step == kSteps - 1 || currentTileValue == 0;
    if (tile != nullptr && myRectTransform != nullptr) {
      tile->TokenParentSet(&object());
      // The slide ends later, so the callback checks through this reference that the tile is still
      // there.
      core::Ref<TilesController> reached(tile);
      tolvi::ui::tweenAnchoredPosition(*myRectTransform, {0, 0}, kStep).onComplete([reached, last] {
        if (!last) return;
        if (reached && reached->tokenManager != nullptr) reached->tokenManager->Off();
        if (GameManager* m = GameManager::instance()) m->SetDiceButtonInteractable(true);
      });
    }
    co_await core::wait::seconds(kStep);
  }
  if (manager != nullptr) manager->Caption(4);
  if (player != nullptr && player->entryArrow != nullptr) player->entryArrow->setActive(true);
}

}  // namespace Quelvar::Chowka_Bara
