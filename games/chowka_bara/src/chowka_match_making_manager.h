#pragma once
// A matchmaking countdown, "Matching : 09 sec", one step a second; no flow of the game starts it,
// the scene may.

#include "tolvi/core/component.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class MatchMakingManager : public tolvi::core::Component {
 public:
  tolvi::ui::Text* matchingTimerText = nullptr;
  int matchingRemainTime = 0;

  void TimerCount();
  void StopTimeFormatchMaking();

 protected:
  void onWake() override;
};

}  // namespace Quelvar::Chowka_Bara
