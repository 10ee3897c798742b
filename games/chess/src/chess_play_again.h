#pragma once
// The play-again image of a result panel: a one-press switch. A press while it catches taps
// signs up again on the same connection and stops it catching taps; "WINNING" re-arms it.

#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

struct PlayAgain {
  tolvi::core::Ref<tolvi::ui::Image> playAgain;

  void Arm();
  // True when the press counted.
  bool Press();
};

}  // namespace Quick_Classic
