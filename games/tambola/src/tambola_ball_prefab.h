#pragma once
// One drawn ball: its number label and the ring that empties as its time runs out (fill 1 full,
// 0 empty). When the ring is empty the ball goes into the strip (BallGenerate::BallMovement).

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class BallPrefab : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> ballNumText;
  tolvi::core::Ref<tolvi::ui::Image> ballFillImage, ballPicture;

  void BallData(int number);
  // Stops the ring's previous run, shows it `remaining` / `total` full and empties it linearly
  // over `remaining` seconds; then the ball moves into the strip.
  void StartFillAmountAnimation(float totalTimer, float remainingSendBallTime);
  // The ring emptied and hidden, its run stopped.
  void EmptyRing();
  void StopAnimations();

 private:
  tolvi::tween::Tween ring_;
};

}  // namespace Tambola
