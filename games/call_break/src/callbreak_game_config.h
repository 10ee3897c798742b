#pragma once
// The game configuration: whether the tutorial still has to run before the connection opens.

#include <string>

#include "tolvi/core/component.h"

namespace MarloGamesCallBreak {

class CallBreak_GameConfig : public tolvi::core::Component {
 public:
  static CallBreak_GameConfig* Inst();
  std::string typeName() const override { return "CallBreak_GameConfig"; }

  // False while the tutorial is still to run.
  bool isFTUEFinished = true;

 protected:
  void onWake() override;
  void onDestroy() override;
};

}  // namespace MarloGamesCallBreak
