#pragma once
// One power icon of the stack: its picture and power name. A click sends the request of the
// icon's current picture (FREE_DAUB, DOUBLE_SCORE, EXTRA_TIME, GOLDEN_BALL; another picture
// sends nothing); every click sends, none is held back while one is pending.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Bingo {

class AllSuperPowerClick : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> superPowerImage;
  std::string superPowerName;

  void SuperPowerData(std::shared_ptr<tolvi::ui::Sprite> superPowerSprite, const std::string& powerName);
  void AllPowerButtonClick();
};

}  // namespace Bingo
