#pragma once
// The turn timer of one profile: a radial fill of the part of the turn left and a dot that runs
// round the ring with it, counted down by the frames' game time. The client sends nothing when it
// runs out; the server decides.

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"

namespace Quelvar::Chowka_Bara {

class PlayingProfileController;

class TurnTimerController : public tolvi::core::Component {
 public:
  tolvi::ui::Image* timerFillerImg = nullptr;
  float totalTurnTime = 0;
  float currentTimeCount = 0;
  PlayingProfileController* myPlayer = nullptr;
  tolvi::core::RoutineHandle timerRoutine;
  tolvi::core::Object* dotParentImage = nullptr;

  void TurnTimer(float turnTime, float remainTime);
  void TimerCountingMakeOnOff(bool isStart);
  tolvi::core::Routine TimeCounting();
  void DotRotateOnRing();
  void TimerOff();
  void ResetTurnTimerController();
  bool counting() const { return !timerRoutine.empty() && isRunning(timerRoutine); }
};

}  // namespace Quelvar::Chowka_Bara
