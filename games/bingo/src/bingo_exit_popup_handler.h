#pragma once
// The exit popup's yes button: over the winner screen or the first score board the module ends
// at once; during play it asks the server to leave (its LEAVE_TABLE for the own user ends it).

#include "tolvi/core/component.h"

namespace Bingo {

class ExitPopUpHandler : public tolvi::core::Component {
 public:
  void OnYesExitClick();
  void OnNoExitClick();
};

}  // namespace Bingo
