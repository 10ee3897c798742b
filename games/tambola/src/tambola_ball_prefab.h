#pragma once
// One drawn ball: its number label and the ring that empties as its time runs out (fill 1 full,
// 0 empty). When the ring is empty the ball goes into the strip (BallGenerate::BallMovement).

#include <memory>
#include <string>

#include "tolvi/core/math.h"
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
  // Kept for a later draw (BallGenerate): under the centre holder at no size, on no list.
  bool setAside = false;
  // The draw's number and ring seconds, for when its scale-in ends (BallGenerate).
  int drawnNumber = 0;
  float drawnTimer = 0;

  // What a draw changes on a ball, as the template makes it: a kept ball is put back to it.
  struct Look {
    std::string name;
    tolvi::core::Vec3 position, scale;
    tolvi::core::Quat rotation;
    std::shared_ptr<tolvi::ui::Sprite> picture;
    tolvi::core::Color pictureColour, ringColour, textColour;
    std::string text;
    float fill = 0;
    bool ringShown = false;
  };
  Look look() const;
  void setLook(const Look& fresh);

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
