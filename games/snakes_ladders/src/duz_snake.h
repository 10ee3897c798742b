#pragma once
// A snake of one board: its body from head to tail (the points the swallowed pawn follows), the
// time the swallow takes and the flash overlay blinked while it swallows.

#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/image.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_Snake : public tolvi::core::Component {
 public:
  std::vector<tolvi::core::Object*> wayPoints;
  float time = 1;
  tolvi::ui::Image* blink = nullptr;
};

}  // namespace DUZ_MARLO_TOLVI
