#include "callbreak_assets_references.h"

#include "tolvi/core/log.h"
#include "tolvi/core/single_instance.h"

namespace MarloGamesCallBreak {

using Instance = tolvi::core::SingleInstance<CallBreak_AssetsReferences>;

CallBreak_AssetsReferences* CallBreak_AssetsReferences::Inst() { return Instance::get(); }
void CallBreak_AssetsReferences::onWake() { Instance::claim(this, tolvi::core::InstancePolicy::LastWins); }
void CallBreak_AssetsReferences::onDestroy() { Instance::release(this); }

std::shared_ptr<tolvi::ui::Sprite> CallBreak_AssetsReferences::CardSprite(std::string_view code) const {
  for (const auto& sprite : AllCardSprite) {
    if (sprite && sprite->name() == code) return sprite;
  }
  tolvi::core::logError("CallBreak_AssetsReferences || no card picture " + std::string(code));
  return nullptr;
}

}  // namespace MarloGamesCallBreak
