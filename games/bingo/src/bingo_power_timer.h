#pragma once
// The power timer of the free daub, the golden ball and the double score. The game manager owns
// one and forwards its power-timer operations to it.
//
// Rules:
// - `SuperPowerTimer(t, on)`: the seconds left are t truncated towards zero, `isFreeDaub` = on, a
//   running countdown cancelled, the tick at 0.1 s and then every 1 s.
// - A tick does nothing while `isFreeDaub` is off. Otherwise the three timer texts show the
//   seconds left; at 0 or less: the time set to 0, the click mode back to SELECT_BALL, the
//   countdown stopped, the double-score and golden panels hidden and the board shown. Then the
//   time goes down by 1.
// - Times that are not finite are taken as 0.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class PowerTimer : public tolvi::core::Component {
 public:
  static constexpr double kFirstTick = 0.1;
  static constexpr double kTick = 1;

  PowerTimer();

  float superPowerRemainingTime = 0;
  bool isFreeDaub = false;
  tolvi::core::Ref<tolvi::ui::Text> freeDaubTimerText, goldenBallTimerTxt, doubleScoreTimerText;
  tolvi::core::Ref<tolvi::core::Object> doubleScoreTimerParent, doubleScoreTopImageParent, goldPanel, gamePlayPanel;

  void SuperPowerTimer(float remainingTime, bool isSuperPowerTimer);
  void SuperPowerCountDown();
  void SuperPowerTimerCancel();
  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace Bingo
