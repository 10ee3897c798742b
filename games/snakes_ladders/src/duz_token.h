#pragma once
// A pawn: one playing piece of a seat. It pulses while it may be picked, sends the one pick of the
// turn, and walks cell by cell when the server reports a move, then climbs a ladder, is swallowed
// by a snake, kills or reaches cell 100; a killed pawn glides home.
//
// Rules:
// - A pick sends MOVE only while the pawn is movable and the game is in `PlayerMovement`; it then
//   turns to `PassTurn`, so a turn sends at most one MOVE.
// - The walk moves `diceValue` cells, one 0.12 s step a frame at a time (resumed at the end of every
//   frame); it stops at cell 100 whatever is left of the dice value.
// - After the walk: a snake swallows the pawn along the snake of the current board whose head is
//   the landing cell; a snake flag without such a snake moves the pawn straight to "pawnPosition"
//   (logged). A ladder moves it straight to "pawnPosition" in 0.2 s. Without either, a walk that
//   ended off "pawnPosition" snaps there. A position outside 0..100 is logged and not taken.
// - Kill toasts and flashes show only when the local player killed or was killed.

#include <functional>

#include "duz_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/routine.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/canvas.h"
#include "tolvi/ui/effects.h"
#include "tolvi/ui/image.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_PlayerController;
class DUZ_MARLO_TOLVI_BoxProperty;

class DUZ_MARLO_TOLVI_Token : public tolvi::core::Component {
 public:
  tolvi::ui::Image* tokenImage = nullptr;
  int tokenIndex = 0;
  DUZ_MARLO_TOLVI_PlayerController* playerController = nullptr;
  int tokenCurrentPosition = 0;
  bool isMovementAble = false;
  int moveStep = 0;
  tolvi::core::Object* tokenUI = nullptr;
  tolvi::ui::TrailRenderer* trail = nullptr;
  tolvi::tween::Tween tokenAnimation;
  tolvi::ui::Image* blinkImage = nullptr;
  tolvi::core::Object* border = nullptr;
  tolvi::ui::Canvas* canvas = nullptr;

  // The walk's step length and the distance that counts as arrived (screen units).
  static constexpr double kStepSeconds = 0.12;
  static constexpr float kArrived = 0.02f;

  void StartTokenAnimation(bool isAnimate);
  void SetTokenLayer();
  void OnTokenClick();
  void StartTokenMovementAnimation(const MoveTokenModel& move);
  void MoveToken(int tokenPosition, int seatIndex, std::function<void()> callBack);
  void SwallowToken(int tokenPosition, std::function<void()> callBack);
  void TokenGoHomeAnimation(std::function<void()> callBack);
  void SetTokenPositionOnReconnect(int tokenPosition);
  void PlayJumpAnimation();
  void BlinkToken();
  static void BlinkSnake(tolvi::ui::Image* blink);
  void SetTrailColor(int seatIndex);
  static tolvi::core::Vec3 GetRotateVector(const DUZ_MARLO_TOLVI_BoxProperty* wayPoint);

  bool walking() const { return isRunning(walk_); }
  bool IsLocal() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  tolvi::core::Routine Walk(MoveTokenModel move);
  void EndOfMove(const MoveTokenModel& move);
  void KillStep(const MoveTokenModel& move);
  // Straight to a cell (the ladder climb, and a snake without a path); then `arrived`.
  void GoStraightTo(int tokenPosition, double seconds, std::function<void()> arrived);
  void SetOnCell(int position, bool arrange);

  tolvi::core::RoutineHandle walk_;
  tolvi::core::Vec3 pulseScale_{1, 1, 1};
  tolvi::tween::Tween blinkTween_;
};

}  // namespace DUZ_MARLO_TOLVI
