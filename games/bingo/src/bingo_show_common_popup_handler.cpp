/*
 * Fills the popup the server asks for, animates it in and out and runs the operation behind a
 * clicked button. A show resets every button, lets planButtons check the record against the scene,
 * then labels and wires the slots it returns. A click goes through PopupButtonClick, which starts
 * the hide and passes the name to methods_. Show and hide share scale_, so each kills the other's
 * tween before starting its own.
 */
#include "bingo_show_common_popup_handler.h"

#include "bingo_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

ShowCommonPopUpHandler::ShowCommonPopUpHandler() : methods_(*this, "ShowCommonPopUpHandler || PopupButtonClick") {
  methods_.add("ExitBtnClick", [this] { ExitBtnClick(); });
  methods_.add("HideServer_CommonPopup", [this] { HideServer_CommonPopup(); });
}

void ShowCommonPopUpHandler::ShowServer_CommonPopup(const ShowPopUpDataClass::ShowPopUp& popup) {
  if (serverCommonPopupTitle) serverCommonPopupTitle->setText(popup.title.str(), true);
  if (serverCommonPopupMessage) serverCommonPopupMessage->setText(popup.message.str(), true);
  for (auto& button : serverCommonPopupButtons) {
    if (!button) continue;
    button->onClick().removeAllListeners();
    button->object().setActive(false);
  }
  // The loop below uses one index for both lists, so the planner gets the smaller size: 3 buttons
  // and 2 labels give 2 slots.
  const std::size_t slots = std::min(serverCommonPopupButtons.size(), serverCommonPopupButtonsText.size());
  const tolvi::gamenet::PopupButtonPlan plan = tolvi::gamenet::planButtons(popup, slots);
  if (!plan.ok()) {
    core::logError("ShowCommonPopUpHandler || ShowServer_CommonPopup || " + plan.problem);
    return;
  }
  for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
    tolvi::ui::Button* button = serverCommonPopupButtons[i].get();
    if (button == nullptr) continue;
    button->object().setActive(true);
    if (auto* label = serverCommonPopupButtonsText[i].get()) label->setText(plan.buttons[i].text, true);
    if (!plan.wired) continue;
    SetButtonSprite(*button, plan.buttons[i].look);
    // The listener outlives plan, which is local to this call, so it captures its own copy of the
    // name.
    const std::string method = plan.buttons[i].method;
    button->onClick().addListener([this, method] { PopupButtonClick(method); });
  }
  if (serverCommonPopup) serverCommonPopup->setActive(true);
  if (serverCommonPopupContent) {
    serverCommonPopupContent->transform().setLocalScale({0, 0, 1});
    // Ends a hide still running; its completion would otherwise call clear() and empty the popup
    // just filled.
    scale_.kill();
    scale_ = tween::scale(serverCommonPopupContent->transform(), 1.0f, kShowTime);
    scale_.setEase(tween::Ease::OutBack);
  }
}

void ShowCommonPopUpHandler::PopupButtonClick(const std::string& method) {
  HideServer_CommonPopup();
  methods_.call(method);
}

void ShowCommonPopUpHandler::HideServer_CommonPopup() {
  if (!serverCommonPopupContent) {
    // With no content object there is nothing to shrink, so the clean-up runs at once instead of
    // when the tween completes.
    clear();
    return;
  }
  scale_.kill();
  scale_ = tween::scale(serverCommonPopupContent->transform(), 0.0f, kHideTime);
  scale_.setEase(tween::Ease::InBack).onComplete([this] { clear(); });
}

void ShowCommonPopUpHandler::clear() {
  for (auto& button : serverCommonPopupButtons) {
    if (!button) continue;
    button->onClick().removeAllListeners();
    button->object().setActive(false);
  }
  if (serverCommonPopupTitle) serverCommonPopupTitle->setText("");
  if (serverCommonPopupMessage) serverCommonPopupMessage->setText("");
  if (serverCommonPopup) serverCommonPopup->setActive(false);
}

void ShowCommonPopUpHandler::ExitBtnClick() {
  core::logInfo("exit ButtonClick ");
  if (auto* manager = GameManager::Instance()) manager->ExitGame();
}

void ShowCommonPopUpHandler::SetButtonSprite(tolvi::ui::Button& button, const std::string& color) {
  auto* image = button.getComponent<tolvi::ui::Image>();
  if (image == nullptr) return;
  // Another colour name, or a sprite the scene leaves unset, keeps the button's present image.
  if (color == "green" && GreenBtn) image->setSprite(GreenBtn);
  if (color == "red" && RedBtn) image->setSprite(RedBtn);
}

}  // namespace Bingo
