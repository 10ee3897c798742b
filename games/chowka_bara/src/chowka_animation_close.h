#pragma once
// One cowrie: its flip runs through the game manager's flip frames, one every 0.015 s of game
// time from frame 0, and rests on frame 7 when it falls open or on frame 16 when it falls closed.

#include "tolvi/core/component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"

namespace Quelvar::Chowka_Bara {

class AnimationClose : public tolvi::core::Component {
 public:
  static constexpr double kFrameTime = 0.015;
  static constexpr int kOpenFrame = 7;
  static constexpr int kClosedFrame = 16;

  int cowrieNum = 0;
  tolvi::ui::Image* myImg = nullptr;
  tolvi::ui::RectTransform* cowrieRectTransform = nullptr;
  int i = 0;
  bool isOpen = false;

  void RoutineStart(bool isDice);
  void ChangeSprite();
  void DiceAnimation();
  void DiceRoutineStop();
  bool flipping() const;

 protected:
  void onWake() override;
};

}  // namespace Quelvar::Chowka_Bara
