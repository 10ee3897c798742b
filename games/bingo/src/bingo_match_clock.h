#pragma once
// The match clock (`MainTimer`) and its 30-s and 10-s warnings. The game manager owns one and
// forwards its clock operations to it.
//
// Rules:
// - `MainTimer(t)`: the warning image hidden, `configTime` = t, a running clock cancelled, the
//   tick at 0.1 s and then every 1 s.
// - A tick shows `configTime` as "m:ss" (125 -> "2:05"); at 0 or less it stops the clock and the
//   time-up loop and shows "00:00" instead. Then `configTime` goes down by 1 (also on the stopping
//   tick) and the warnings are checked with the new value: in [29, 30] the 30-s picture and clip,
//   in [9, 10] the 10-s picture and the time-up loop, each with the warning animation.
// - The warning animation: panel and image shown, the image's scale 0, its alpha towards 2
//   (1.2 s, out-quad; the display clamps it) while it scales to 1.3 (the miss text hidden at the
//   start), then to 1.1 (1.2 s, in-quad) while fading to 0; at the end its scale 0 and the panel
//   hidden. A new warning replaces a running one, so one animation shows at a time.
// - Times that are not finite are taken as 0 (the clock shows "00:00" on its first tick).

#include <functional>
#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class MatchClock : public tolvi::core::Component {
 public:
  static constexpr double kFirstTick = 0.1;
  static constexpr double kTick = 1;
  static constexpr double kWarningStep = 1.2;

  MatchClock();

  float configTime = 0;
  tolvi::core::Ref<tolvi::ui::Text> timeText;
  tolvi::core::Ref<tolvi::ui::Image> last30Seconds;
  tolvi::core::Ref<tolvi::core::Object> last30SecondsPanel;
  // The daub miss text, hidden when a warning starts.
  tolvi::core::Ref<tolvi::core::Object> oopsText;
  std::shared_ptr<tolvi::ui::Sprite> last30SecSprite, last10SecSprite;
  // The sound controller: the 30-s clip once, the time-up loop started and stopped.
  std::function<void()> playLast30Seconds, startTimeUpLoop, stopTimeUpLoop;

  void MainTimer(double configMainTime);
  void CancelMainTimer();
  void TimingMain();
  void Last30SecondText(float time);
  void LastGameTimeAnimation();
  bool running() const { return running_; }

  // "m:ss" of whole minutes and seconds.
  static std::string clockText(double seconds);

 private:
  void killWarning();

  tolvi::tween::Tween fadeIn_, grow_, shrink_, fadeOut_;
  bool running_ = false;
};

}  // namespace Bingo
