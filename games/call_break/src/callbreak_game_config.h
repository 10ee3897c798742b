#pragma once
// The game configuration: whether the tutorial still has to run before the connection opens.

#include <string>

#include "tolvi/core/single_component.h"

namespace MarloGamesCallBreak {

class CallBreak_GameConfig
    : public tolvi::core::SingleComponent<CallBreak_GameConfig, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_GameConfig* Inst() { return current(); }

  // False while the tutorial is still to run.
  bool isFTUEFinished = true;

 protected:
};

}  // namespace MarloGamesCallBreak
