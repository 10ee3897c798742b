#pragma once
// The server popup of Dominoes, in its reduced form: a toast, or a popup with one OK button whose
// action is "quit" (the host quit; quitting the application in developer mode), "matchmaking"
// (the opponent place back to searching) or nothing; OK always hides the popup.

#include <string>
#include <vector>

#include "dominoes_message_records.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace Dominoes {

class DominoesShowPopupManager
    : public tolvi::core::SingleComponent<DominoesShowPopupManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static DominoesShowPopupManager* Inst() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> toastPopup;
  tolvi::core::Ref<tolvi::ui::Text> toastMessage;
  tolvi::core::Ref<tolvi::core::Object> popupObject;
  tolvi::core::Ref<tolvi::ui::Text> popupMessage;
  tolvi::core::Ref<tolvi::ui::Button> okayButton;
  std::vector<tolvi::core::Ref<tolvi::core::Object>> allPopup;

  void ShowCommonPopup(const ShowPopup& popup);
  void ToastPopupShow(const ShowPopup& popup);
  void CommanPopupShow(const ShowPopup& popup);
  void OkayButtonAction(const std::string& action);
  void CloseAllPopup();
};

}  // namespace Dominoes
