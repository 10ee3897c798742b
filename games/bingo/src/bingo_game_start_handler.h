#pragma once
// The start countdown before each match: the new-game picture grows in, then one digit a second
// (n, n - 1, ... 1), each swinging for 0.9 s, then the go picture, the music and the match clock.
//
// Rules:
// - `OneTwoThreeTimer(n)`: the new-game picture scales to full size over 0.4 s; then the step
//   runs at once and every 1 s. A step with a count above 0 places a digit showing picture
//   count - 1 of `gameTimerSpriteList`, lowers the count and plays clip count - 1 of
//   `game123TimerClip`; the digit rotates to -20, +20 and -100 degrees (0.3 s each, linear) and
//   hides. A count past either list is logged: the digit shows no picture, or no clip plays.
// - When a digit hides with the count at 0: the step cancelled, the new-game picture hidden, the
//   go clip, the go picture to full size (0.5 s, out-back) and back to 0 (0.2 s), the effects'
//   clip cleared, the music started, the main clock restarted from the last JOIN_TABLE's
//   totalTime, or the snapshot's table totalTime when no JOIN_TABLE came in this run.
// - A countdown of 0 steps shows the new-game picture and never reaches the go.
// - `ResetCountdown`: the count 0, the step cancelled, the digits removed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/sprite.h"

namespace Bingo {

class GameStartHandler : public tolvi::core::Component {
 public:
  static constexpr double kGrowIn = 0.4;
  static constexpr double kStep = 1;
  static constexpr double kSwing = 0.3;
  static constexpr double kGoIn = 0.5;
  static constexpr double kGoOut = 0.2;

  GameStartHandler();

  int countDown = 0;
  // Makes one digit copy under the parent showing the picture (none: no picture).
  std::function<tolvi::core::Object*(tolvi::core::Object* parent, const std::shared_ptr<tolvi::ui::Sprite>& picture)>
      countDownPrefab;
  tolvi::core::Ref<tolvi::core::Object> numberSpriteParent, newGameBeginTxt, goTxt;
  std::vector<std::shared_ptr<tolvi::ui::Sprite>> gameTimerSpriteList;
  std::vector<std::string> game123TimerClip;
  std::string goSoundClip;
  // The snapshot's match time, for a countdown that a rejoin started before any JOIN_TABLE.
  double rejoinTotalTime = 0;

  void OneTwoThreeTimer(int roundTimer);
  void DecreaseTimer();
  void CancelGameStartTimer();
  void ResetCountdown();
  // The go step ran since the last countdown started.
  bool reachedGo() const { return reachedGo_; }

 private:
  void digitHidden();
  void go();
  double matchTime() const;

  std::vector<tolvi::core::Ref<tolvi::core::Object>> digits_;
  tolvi::tween::Tween grow_, goTween_;
  bool reachedGo_ = false;
};

}  // namespace Bingo
