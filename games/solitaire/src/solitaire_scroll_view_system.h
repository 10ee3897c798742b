#pragma once
// The how-to-play pager: five pages from page 0 each time it shows; its button reads "Next" on
// pages 0 to 3 and "Close" on page 4, where a press closes the pager.

#include <functional>
#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Image;
class Text;
}  // namespace tolvi::ui

namespace Solitaire {

class SolitaireScrollViewSystem : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SolitaireScrollViewSystem"; }

  tolvi::ui::Text* rightBtnLabel = nullptr;
  tolvi::ui::Image* howToPlayImg = nullptr;
  std::vector<std::string> howToPlaySprite;
  int index = 0;
  // The picture of a page's sprite name.
  std::function<void(tolvi::ui::Image*, const std::string&)> showSprite;

  void onEnable() override;
  // The pager's button.
  void RightButton();

 private:
  void showPage();
  bool closes_ = false;
};

}  // namespace Solitaire
