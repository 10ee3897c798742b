/*
 * Clears the board by walking one list of tiles; the home areas are reached through the token
 * manager of the tile that holds them.
 */
#include "chowka_all_tiles_manager.h"

#include "chowka_destination_tiles_handling.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_manager.h"
#include "tolvi/tween/manager.h"

namespace Quelvar::Chowka_Bara {

void AllTilesManager::ResetAllTilesManager() {
  for (TilesController* tile : allTilesList) {
    if (tile == nullptr) continue;
    if (tile->moveDropImg != nullptr) {
      // The tween is killed before the image is hidden, so it cannot go on changing a hidden
      // flash.
      tolvi::tween::killTarget(*tile->moveDropImg);
      tile->moveDropImg->object().setActive(false);
    }
    if (tile->tokenManager == nullptr) continue;
    for (DestinationTilesHandling* area : tile->tokenManager->destinationHandling) {
      if (area != nullptr && !area->destroyed()) area->ResetDestinationHandling();
    }
  }
}

}  // namespace Quelvar::Chowka_Bara
