#pragma once
// The theme picker: a check mark per theme (numbered from 1), the chosen number sent with THEME
// by the use button (0 when none was chosen). A number without a check mark is logged and
// ignored.

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace Solitaire {

class ThemeSelection : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "ThemeSelection"; }

  int themeNo = 0;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> rightImageList;
  std::string userId;

  void ClickOnThemeButtonIntoPopUp(int number);
  void ThemeUseButtonClick();
  void CloseThemeButtonClick();

 private:
  void hideMarks();
};

}  // namespace Solitaire
