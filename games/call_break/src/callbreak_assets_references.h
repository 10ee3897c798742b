#pragma once
// The asset references: the card faces, each a picture named by its card code, and the look of an
// active common button.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/sprite.h"

namespace MarloGamesCallBreak {

class CallBreak_AssetsReferences
    : public tolvi::core::SingleComponent<CallBreak_AssetsReferences, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_AssetsReferences* Inst() { return current(); }

  std::vector<std::shared_ptr<tolvi::ui::Sprite>> AllCardSprite;
  std::shared_ptr<tolvi::ui::Sprite> btn_Common_enable;

  // The first card face named `code`; none (logged) when there is none.
  std::shared_ptr<tolvi::ui::Sprite> CardSprite(std::string_view code) const;

 protected:
};

}  // namespace MarloGamesCallBreak
