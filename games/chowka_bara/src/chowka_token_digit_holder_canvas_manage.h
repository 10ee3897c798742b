#pragma once
// The chip bubble's own drawing layer, on while the bubble shows, so it draws above the tokens of
// the tiles around it.

#include "tolvi/core/component.h"
#include "tolvi/ui/canvas.h"

namespace Quelvar::Chowka_Bara {

class TokenDigitHolderCanvasManage : public tolvi::core::Component {
 public:
  tolvi::ui::Canvas* canvas = nullptr;

 protected:
  void onEnable() override {
    if (canvas != nullptr) canvas->setEnabled(true);
  }
  void onDisable() override {
    if (canvas != nullptr) canvas->setEnabled(false);
  }
};

}  // namespace Quelvar::Chowka_Bara
