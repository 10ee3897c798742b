#pragma once
// The tutorial screen (the game manager's `ftuePanelParent`): while the lobby's tutorial flag is
// set every connection attempt shows it instead of connecting; its skip button marks the tutorial
// finished, hides the screen and connects at once.

#include "tolvi/core/component.h"

namespace Quick_Classic {

class FTUEHandler : public tolvi::core::Component {
 public:
  void SkipButtonClick();
};

}  // namespace Quick_Classic
