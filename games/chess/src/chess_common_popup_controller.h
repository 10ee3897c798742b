#pragma once
// The server popup of "SHOW_POPUP", by the kit's record and button rule (tolvi/gamenet/
// server_popup.h): one or two buttons get a look ("red" then "green" without colours) and a
// method, any other count shows labelled buttons that do nothing. A method runs only when it is
// one of this controller's own: `ExitBtnClick` (the exit) and `HideServer_CommonPopup`; any other
// name is logged and ignored. The content scales in over 0.5 s (back out) and out over 0.25 s
// (back in), after which the popup is emptied and hidden.

#include <array>
#include <memory>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/gamenet/server_popup.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Quick_Classic {

class CommonPopUpController : public tolvi::core::Component {
 public:
  static constexpr std::size_t kButtons = 3;

  CommonPopUpController();

  tolvi::core::Ref<tolvi::core::Object> serverCommonPopup, serverCommonPopupContent;
  tolvi::core::Ref<tolvi::ui::Text> serverCommonPopupTitle, serverCommonPopupMessage;
  std::array<tolvi::core::Ref<tolvi::ui::Button>, kButtons> serverCommonPopupButtons;
  std::array<tolvi::core::Ref<tolvi::ui::Text>, kButtons> serverCommonPopupButtonsText;
  std::shared_ptr<tolvi::ui::Sprite> greenBtn, redBtn;

  void ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& showPopUp);
  void HideServer_CommonPopup();
  void ExitBtnClick();
  void PopupButtonClick(const std::string& method);
  void SetButtonSprite(tolvi::ui::Button& button, const std::string& buttonSpriteColor);

 private:
  void clearButtons();
  tolvi::gamenet::PopupMethods methods_;
};

}  // namespace Quick_Classic
