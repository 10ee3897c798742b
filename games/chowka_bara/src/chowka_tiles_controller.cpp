/*
 * Moves token objects under a tile, edits the tile's occupant list and flashes the tile when it is
 * stepped on. Parenting and the list are separate: `TokenParentSet` leaves the list alone, so
 * whoever moves a token must update both.
 */
#include "chowka_tiles_controller.h"

#include <algorithm>

#include "chowka_destination_tiles_handling.h"
#include "chowka_token_controller.h"
#include "chowka_token_manager.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

void TilesController::TokenParentSet(tolvi::core::Object* givenToken) {
  if (givenToken == nullptr || tokenParent == nullptr) return;
  givenToken->setParent(tokenParent, true);
}

void TilesController::TokenAddToList(TokenController* givenToken) {
  // Duplicates are not checked: a token added twice is listed twice, and one `TokenRemoveFromList`
  // takes out only the first entry.
  if (tokenManager != nullptr && givenToken != nullptr) tokenManager->tokenControllerList.push_back(givenToken);
}

void TilesController::TokenRemoveFromList(TokenController* givenToken) {
  if (tokenManager == nullptr) return;
  auto& list = tokenManager->tokenControllerList;
  auto it = std::find_if(list.begin(), list.end(), [givenToken](const auto& ref) { return ref.get() == givenToken; });
  if (it != list.end()) list.erase(it);
}

void TilesController::MoveDropShow(Color32 moveDropColor) {
  if (moveDropImg == nullptr) return;
  // A fade still running from an earlier flash would keep pulling the new colour's alpha down, so
  // it is stopped first.
  tolvi::tween::killTarget(*moveDropImg);
  moveDropImg->setColor(moveDropColor.toColor().withAlpha(1));
  moveDropImg->object().setActive(true);
  MoveDropClose();
}

void TilesController::MoveDropClose() {
  if (moveDropImg == nullptr) return;
  tolvi::ui::fade(*moveDropImg, 0, kFlashFade).setClock(tolvi::core::ClockKind::Real);
}

void TilesController::DestinationTokenSet() {
  if (destinationTokenHandling != nullptr) destinationTokenHandling->DestinationTokenSetting();
}

}  // namespace Quelvar::Chowka_Bara
