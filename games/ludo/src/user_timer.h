#pragma once
// The turn ring of a seat: its fill counts down from remaining / total in ticks of 0.02 s (game
// time). On the own turn the ticking sound starts once the fill is at most 0.3; at 0 the ring
// hides and the ticking stops. A new start replaces the running one, so a repeated turn message
// never doubles the ring's speed.
//
// A tick takes off the game time since the previous one, not a fixed 0.02 s: a frame is longer
// than a tick (1/60 s against 0.02 s gives a tick every second frame), so a fixed step would let
// the ring run at 0.6 of the turn's real length and show time left when the server's turn is over.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/routine.h"
#include "tolvi/ui/image.h"

namespace LudoClassic {

class UserTimer : public tolvi::core::Component {
 public:
  static constexpr double kTick = 0.02;

  tolvi::ui::Image* AllPlayerTimerImage = nullptr;
  double remainTime = 0;
  double turnTime = 0;
  bool isSound = false;

  void Reapet(double remaining, double total, tolvi::core::Color colour);
  void TurnDataReset();
  void TimeCountStop();
  bool running() const { return isRunning(ticks_); }

 private:
  tolvi::core::Routine Ticks();
  // False once the ring ran out.
  bool Tick();

  tolvi::core::RoutineHandle ticks_;
  double lastTick_ = 0;  // the game time of the previous tick
};

}  // namespace LudoClassic
