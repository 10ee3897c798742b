#pragma once
// The token moves the server reports: every MOVE message stops the move sequence that runs and
// starts its own. The sequence removes every chip and highlight, takes the mover and the victim
// (by their seats and token numbers), walks the token, and waits 0.5 s.

#include "chowka_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"

namespace Quelvar::Chowka_Bara {

class GameManager;
class PlayingProfileController;

class MovingManager : public tolvi::core::Component {
 public:
  static constexpr double kAfterMove = 0.5;

  GameManager* gameManager = nullptr;
  tolvi::core::RoutineHandle moveRoutine, moveWaitingRoutine;

  PlayingProfileController* PlayingController(int seatIndex) const;
  void StartMove(const MoveResponseData& move);
  tolvi::core::Routine CookiesAnimationWaiting(MoveResponseData move);
  tolvi::core::Routine CookiesMove(MoveResponseData move);
  bool moving() const { return !moveWaitingRoutine.empty() && isRunning(moveWaitingRoutine); }
};

}  // namespace Quelvar::Chowka_Bara
