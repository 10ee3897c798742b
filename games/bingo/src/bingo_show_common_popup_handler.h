#pragma once
// The server popup: a title, a message and up to the scene's number of buttons, each labelled,
// coloured and calling an operation the server names from this handler's allow-list.
//
// Rules:
// - Showing: title and message as plain text; every button cleared and hidden; the first
//   `buttonCounts` buttons shown with their labels. With one or two buttons each gets its look
//   ("green" or "red"; without a colour list "red" then "green") and, when clicked, hides the
//   popup and calls its named operation at the next frame. Other counts wire nothing. A record
//   whose lists do not fit is logged and the popup is not shown.
// - The operations a server may name: `ExitBtnClick` (the module ends) and
//   `HideServer_CommonPopup`. Any other name is logged and ignored.
// - The content scales from 0 to 1 over 0.5 s (out-back) when shown, to 0 over 0.25 s (in-back)
//   when hidden; then the buttons lose their handlers and hide, the texts clear, the popup hides.

#include <memory>
#include <string>
#include <vector>

#include "bingo_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Bingo {

class ShowCommonPopUpHandler
    : public tolvi::core::SingleComponent<ShowCommonPopUpHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kShowTime = 0.5;
  static constexpr double kHideTime = 0.25;

  ShowCommonPopUpHandler();

  static ShowCommonPopUpHandler* Instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> serverCommonPopup, serverCommonPopupContent;
  tolvi::core::Ref<tolvi::ui::Text> serverCommonPopupTitle, serverCommonPopupMessage;
  std::vector<tolvi::core::Ref<tolvi::ui::Button>> serverCommonPopupButtons;
  std::vector<tolvi::core::Ref<tolvi::ui::Text>> serverCommonPopupButtonsText;
  std::shared_ptr<tolvi::ui::Sprite> GreenBtn, RedBtn;

  void ShowServer_CommonPopup(const ShowPopUpDataClass::ShowPopUp& popup);
  void HideServer_CommonPopup();
  void ExitBtnClick();
  void PopupButtonClick(const std::string& method);
  void SetButtonSprite(tolvi::ui::Button& button, const std::string& buttonSpriteColor);

 private:
  void clear();
  tolvi::gamenet::PopupMethods methods_;
  tolvi::tween::Tween scale_;
};

}  // namespace Bingo
