#pragma once
// The alert popup's okay button: the module ends.

#include "tolvi/core/component.h"

namespace Bingo {

class AlertPopUpHandler : public tolvi::core::Component {
 public:
  void AlertOkayButton();
};

}  // namespace Bingo
