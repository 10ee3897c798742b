#pragma once
// The no-opponent popup's okay button: the player leaves the table.

#include "tolvi/core/component.h"

namespace Bingo {

class NoPlayerFoundHandler : public tolvi::core::Component {
 public:
  void NoPlayerOkayButtonClick();
};

}  // namespace Bingo
