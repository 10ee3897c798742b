#pragma once
// One row of the result screen: the place, the name, the picture and, for a winner, the star, the
// crown and the amount ("<sprite=0> " and the server's text as it stands).

#include <memory>
#include <string>

#include "tolvi/core/component.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"

namespace Quelvar::Chowka_Bara {

class ResultController : public tolvi::core::Component {
 public:
  tolvi::ui::Image* profilePic = nullptr;
  tolvi::ui::Animator* profileLoader = nullptr;
  tolvi::ui::Image* profileLoaderImg = nullptr;
  tolvi::ui::Text* playerNameText = nullptr;
  tolvi::ui::Text* winningIndexText = nullptr;
  tolvi::ui::Text* amountText = nullptr;
  tolvi::ui::Image* resultBG = nullptr;
  tolvi::ui::Image* starImg = nullptr;
  tolvi::ui::Image* amountBg = nullptr;
  tolvi::core::Object* winImg = nullptr;
  tolvi::core::Object* kingImg = nullptr;
  std::shared_ptr<tolvi::ui::Sprite> winResultBg, lossResultBg, winStar, lossStar, winAmountBg, lossAmountBG;
  tolvi::ui::RectTransform* myRectTransform = nullptr;

  void ResultDataSet(bool isFirst, int winningIndex, const std::string& amount, tolvi::ui::Image* profileSprite,
                     const std::string& playerName, const std::string& profileURL);
};

}  // namespace Quelvar::Chowka_Bara
