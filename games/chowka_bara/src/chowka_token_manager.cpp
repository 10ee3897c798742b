/*
 * Lays out the tokens parented to this container, builds a player's set from a template and hands
 * tokens over to a home area. Layout goes by the object's children, so a token is placed with a
 * tile by being its child. A new token is recorded both here and in the profile, and both lists
 * are emptied together before a rebuild. Home areas are found by tag; if none matches, the token
 * stays where it was and an error is logged.
 */
#include "chowka_token_manager.h"

#include <algorithm>

#include "chowka_destination_tiles_handling.h"
#include "chowka_playing_profile_controller.h"
#include "chowka_temp.h"
#include "chowka_tiles_controller.h"
#include "chowka_token_controller.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

void TokenManager::Off() {
  if (isHome) return;
  const int n = object().childCount();
  if (n == 0 || layout == nullptr) return;
  const Temps* entry = layout->entryFor(n);
  if (entry == nullptr) return;
  for (int i = 0; i < n; ++i) {
    ui::RectTransform* rect = ui::rectOf(object().child(i));
    rect->setSizeDelta(entry->size);
    if (!entry->vectors.empty()) {
      // Children past the last offset share it: with 3 offsets and 5 children, children 2, 3 and 4
      // all take offset 2.
      const std::size_t at = std::min(static_cast<std::size_t>(i), entry->vectors.size() - 1);
      rect->setAnchoredPosition(entry->vectors[at]);
    }
  }
}

void TokenManager::TokenSizing(int count, ui::Vec2 size) {
  // A count above the number of children is cut down to it, so child(i) stays in range.
  const int n = std::min(count, object().childCount());
  for (int i = 0; i < n; ++i) ui::rectOf(object().child(i))->setSizeDelta(size);
}

void TokenManager::TokenGenerate(PlayingProfileController& profile) {
  for (const core::Ref<TokenController>& token : tokenControllerList) {
    if (token) core::destroyImmediate(&token->object());
  }
  // Tokens made below stand in both lists; the Ref tests false once its token is destroyed, so
  // this loop skips those the first one removed.
  for (const core::Ref<TokenController>& token : profile.playerToken) {
    if (token) core::destroyImmediate(&token->object());
  }
  tokenControllerList.clear();
  profile.playerToken.clear();
  // Both lists are already cleared here, so a missing template leaves the player with no tokens
  // rather than dead references.
  if (!tokenTemplate) return;
  core::Object* holder = profile.myTokenHolder != nullptr ? &profile.myTokenHolder->object() : &object();
  for (const ui::Vec2& offset : posVector) {
    core::Object* made = core::instantiate(tokenTemplate, holder);
    auto* token = made != nullptr ? made->getComponent<TokenController>() : nullptr;
    if (token == nullptr) {
      core::logError("TokenManager || TokenGenerate || the token template made no token");
      continue;
    }
    ui::rectOf(made)->setAnchoredPosition(offset);
    const std::shared_ptr<ui::Sprite>& sprite = profile.myTokenHolder != nullptr ? profile.myTokenHolder->mySprite : mySprite;
    if (token->mySprite != nullptr) token->mySprite->setSprite(sprite);
    token->tokenType = tokenType;
    if (sprite) made->setTag(sprite->name());
    tokenControllerList.push_back(token);
    profile.playerToken.push_back(token);
  }
}

DestinationTilesHandling* TokenManager::DestinationHandling(std::string_view token) {
  for (DestinationTilesHandling* area : destinationHandling) {
    if (area != nullptr && area->myTag == token) return area;
  }
  return nullptr;
}

void TokenManager::DestinationTokenArranging(TokenController& token, std::string_view name) {
  DestinationTilesHandling* area = DestinationHandling(name);
  if (area == nullptr) {
    core::logError("TokenManager || DestinationTokenArranging || no home area " + std::string(name));
    return;
  }
  token.object().setParent(&area->object(), true);
  area->destinationTokens.push_back(&token);
  if (area->destinationTiles != nullptr) area->destinationTiles->DestinationTokenSet();
}

}  // namespace Quelvar::Chowka_Bara
