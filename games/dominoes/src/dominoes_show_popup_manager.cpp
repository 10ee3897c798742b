/*
 * Shows the popups that server messages ask for and carries out the action behind the OK button.
 * ShowCommonPopup chooses the toast or the popup by popupType, and the popup's action waits inside
 * the button's listener until OkayButtonAction gets it. Widget references are tested before use,
 * so an unset one is skipped and the remaining steps still run.
 */
#include "dominoes_show_popup_manager.h"

#include "dominoes_game_manager.h"
#include "dominoes_player_leave.h"
#include "dominoes_setting_manager.h"
#include "tolvi/core/log.h"

namespace Dominoes {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "DominoesShowPopupManager || ";

}  // namespace

void DominoesShowPopupManager::ShowCommonPopup(const ShowPopup& popup) {
  if (popup.popupType == "toastPopup") {
    ToastPopupShow(popup);
  } else if (popup.popupType == "commonPopup") {
    CommanPopupShow(popup);
  } else {
    core::logInfo(std::string(kPrefix) + "popup type \"" + popup.popupType.substr(0, 40) + "\" is not shown");
  }
}

void DominoesShowPopupManager::ToastPopupShow(const ShowPopup& popup) {
  // Switching the toast off first makes the later switch-on a real change of state, even while an
  // earlier toast is still showing.
  if (toastPopup) toastPopup->setActive(false);
  if (toastMessage) toastMessage->setText(popup.message, true);
  if (toastPopup) toastPopup->setActive(true);
}

void DominoesShowPopupManager::CommanPopupShow(const ShowPopup& popup) {
  if (popupMessage) popupMessage->setText(popup.message, true);
  if (okayButton) {
    // Without this, each popup would add one more listener and a single press would also run the
    // actions of earlier popups. The new listener keeps its own copy of the action, because the
    // message record may be gone by the time of the press.
    okayButton->onClick().removeAllListeners();
    okayButton->onClick().addListener([this, action = popup.action] { OkayButtonAction(action); });
  }
  if (popupObject) popupObject->setActive(true);
  if (auto* settings = DominoesSettingManager::instance()) settings->PlaySound("PopupOpen");
}

void DominoesShowPopupManager::OkayButtonAction(const std::string& action) {
  core::logInfo(std::string(kPrefix) + "OkayButtonAction || " + action.substr(0, 40));
  if (popupObject) popupObject->setActive(false);
  if (action == "quit") {
    quitToLobby();
  } else if (action == "matchmaking") {
    if (auto* gm = DominoesGameManager::Inst()) gm->ResetLeaveOpponentObject();
  }
}

// Works from the allPopup list alone; popupObject and toastPopup are hidden here only if they are
// listed there too.
void DominoesShowPopupManager::CloseAllPopup() {
  for (const auto& popup : allPopup) {
    if (popup) popup->setActive(false);
  }
}

}  // namespace Dominoes
