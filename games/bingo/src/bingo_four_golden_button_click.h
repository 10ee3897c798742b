#pragma once
// One golden-ball choice: its number and letter, shown, and its picture by the letter. A click
// sends GOLDEN_BALL_FROM_FOUR with the number.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class FourGoldenButtonClick : public tolvi::core::Component {
 public:
  int glodenBallNumber = 0;
  std::string goldenBallType;
  tolvi::core::Ref<tolvi::ui::Text> ballNumberText, ballTypeText;
  tolvi::core::Ref<tolvi::ui::Image> ballImage;

  void SetChoice(int number, const std::string& type, std::shared_ptr<tolvi::ui::Sprite> picture);
  void FourButtonClick();
};

}  // namespace Bingo
