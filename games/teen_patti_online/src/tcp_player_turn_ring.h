#pragma once
// A seat's turn countdown ring.
//
// Rules:
// - `StartTimer(left, total)` resets every ring of the table first (the turn reset action), then
//   shows this one full and counts down on game time, frame by frame. Once the fill shown on the
//   previous frame is 0.25 or less the alert look comes on (once). A `total` of 0 or less shows an
//   empty ring rather than dividing by it.
// - Running out closes the own raise panel and moves the own buttons down; nothing is sent.
// - `ResetPlayerTurnTimer` hides it in the normal look and clears the own turn. While the tutorial
//   runs the countdown stands still.

#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Image;
}

namespace TeenPatti {

class TCP_PlayerTurnRing : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Image> image_UserTurnRing;
  tolvi::core::Ref<tolvi::core::Object> glowBlinkRotater;
  tolvi::core::Ref<tolvi::ui::Image> image_BlinkingShadow;
  tolvi::core::Color image_BlinkingShadowColor[2] = {{1, 1, 1, 1}, {1, 0.2f, 0.2f, 1}};
  tolvi::core::Color ringColor[2] = {{0.3f, 0.9f, 0.3f, 1}, {0.95f, 0.25f, 0.2f, 1}};
  bool isFTUE = false;

  bool isTimerBelowLimits = false;
  bool startCountDown = false;
  float totalTime = 0;
  float currentCountDownTimer = 0;
  float fill = 1;
  bool shown = false;
  float glowAngle = 0;

  void StartTimer(float remainingTime, float total);
  void ResetPlayerTurnTimer();

 protected:
  void onWake() override;
  void onStart() override;
  void onUpdate(const tolvi::core::FrameTime& time) override;
  void onDestroy() override;

 private:
  void show(bool on);
  void look(int which);
  void timeOut();
};

}  // namespace TeenPatti
