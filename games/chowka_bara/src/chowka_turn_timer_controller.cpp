/*
 * Counts a turn down frame by frame and shows the time left as a fill and a dot angle. TurnTimer
 * clears the previous count, stores the new times and starts the TimeCounting routine, which ends
 * through TimerOff. A set routine handle means there is a count to clear, so TimerOff resets the
 * visuals only then.
 */
#include "chowka_turn_timer_controller.h"

#include "chowka_playing_profile_controller.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/math.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;

void TurnTimerController::TurnTimer(float turnTime, float remainTime) {
  // Must come first: the reset it can trigger zeroes both times and hides the filler that is set
  // up below.
  TimerOff();
  if (timerFillerImg != nullptr) {
    timerFillerImg->object().setActive(true);
    timerFillerImg->setFillAmount(turnTime > 0 ? remainTime / turnTime : 0);
  }
  totalTurnTime = turnTime;
  currentTimeCount = remainTime;
  if (myPlayer != nullptr) myPlayer->isTurnStarted = true;
  DotRotateOnRing();
  TimerCountingMakeOnOff(true);
}

void TurnTimerController::TimerCountingMakeOnOff(bool isStart) {
  if (isStart) {
    timerRoutine = startRoutine(TimeCounting());
  } else if (!timerRoutine.empty()) {
    ResetTurnTimerController();
  }
}

core::Routine TurnTimerController::TimeCounting() {
  while (currentTimeCount > 0) {
    co_await core::wait::nextFrame();
    currentTimeCount -= static_cast<float>(engine().time().deltaGame);
    if (timerFillerImg != nullptr) timerFillerImg->setFillAmount(totalTurnTime > 0 ? currentTimeCount / totalTurnTime : 0);
    DotRotateOnRing();
  }
  TimerOff();
}

void TurnTimerController::DotRotateOnRing() {
  if (dotParentImage == nullptr) return;
  // With 10 of 30 seconds left the part is 1/3 and the dot stands at 120 degrees; a zero total
  // gives 0 instead of a division by zero.
  const float part = totalTurnTime > 0 ? currentTimeCount / totalTurnTime : 0;
  dotParentImage->transform().setLocalEulerAngles({0, 0, part * 360.0f});
}

void TurnTimerController::TimerOff() {
  if (myPlayer != nullptr) myPlayer->isTurnStarted = false;
  if (!timerRoutine.empty()) ResetTurnTimerController();
}

void TurnTimerController::ResetTurnTimerController() {
  totalTurnTime = 0;
  currentTimeCount = 0;
  if (dotParentImage != nullptr) dotParentImage->transform().setLocalEulerAngles({0, 0, 0});
  if (timerFillerImg != nullptr) {
    timerFillerImg->setFillAmount(1);
    timerFillerImg->object().setActive(false);
  }
  if (myPlayer != nullptr) myPlayer->isTurnStarted = false;
  stopAllRoutines();
  // Emptied so that a later TimerOff or counting() finds no count.
  timerRoutine = {};
}

}  // namespace Quelvar::Chowka_Bara
