#pragma once
// The chosen golden ball shown in the footer while it waits to be placed.

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Bingo {

class GoldenBallPopUpScript : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> ballTypeText, ballNumberText;
  tolvi::core::Ref<tolvi::ui::Image> ballColorImage;

  void SetBall(const std::string& type, int number, std::shared_ptr<tolvi::ui::Sprite> picture) {
    if (ballTypeText) ballTypeText->setText(type);
    if (ballNumberText) ballNumberText->setText(std::to_string(number));
    if (ballColorImage) ballColorImage->setSprite(std::move(picture));
  }
};

}  // namespace Bingo
