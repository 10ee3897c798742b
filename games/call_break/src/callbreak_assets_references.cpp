/*
 * Finds a card face by comparing sprite names in list order. Empty entries are skipped, and a miss
 * logs an error and returns null.
 */
#include "callbreak_assets_references.h"

#include "tolvi/core/log.h"

namespace MarloGamesCallBreak {

std::shared_ptr<tolvi::ui::Sprite> CallBreak_AssetsReferences::CardSprite(std::string_view code) const {
  for (const auto& sprite : AllCardSprite) {
    if (sprite && sprite->name() == code) return sprite;
  }
  tolvi::core::logError("CallBreak_AssetsReferences || no card picture " + std::string(code));
  return nullptr;
}

}  // namespace MarloGamesCallBreak
