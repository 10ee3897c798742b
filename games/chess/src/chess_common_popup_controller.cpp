/*
 * Fills a popup from the server's data and ties its buttons to methods by name. The data is turned
 * into a button plan first, so a plan with a problem is logged and leaves the panel as it was. A
 * click starts the closing animation and then calls the chosen method; the texts and listeners are
 * cleared when the animation ends.
 */
#include "chess_common_popup_controller.h"

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

// The server sends method names as text, so a method has to be added here under that name before a
// button can reach it.
CommonPopUpController::CommonPopUpController() : methods_(*this, "CommonPopUpController || PopupButtonClick") {
  methods_.add("ExitBtnClick", [this] { ExitBtnClick(); });
  methods_.add("HideServer_CommonPopup", [this] { HideServer_CommonPopup(); });
}

// Old listeners must go before a button is used again, or one click would also run the method of
// an earlier popup.
void CommonPopUpController::clearButtons() {
  for (const auto& button : serverCommonPopupButtons) {
    if (!button) continue;
    button->onClick().removeAllListeners();
    SetShown(&button->object(), false);
  }
}

void CommonPopUpController::ShowServer_CommonPopup(const tolvi::gamenet::ServerPopupData& showPopUp) {
  const tolvi::gamenet::PopupButtonPlan plan = tolvi::gamenet::planButtons(showPopUp, kButtons);
  if (!plan.ok()) {
    core::logError("CommonPopUpController || ShowServer_CommonPopup || " + plan.problem);
    return;
  }
  SetText(serverCommonPopupTitle, showPopUp.title.str(), true);
  SetText(serverCommonPopupMessage, showPopUp.message.str(), true);
  clearButtons();
  for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
    const auto& button = serverCommonPopupButtons[i];
    if (!button) continue;
    SetShown(&button->object(), true);
    SetText(serverCommonPopupButtonsText[i], plan.buttons[i].text, true);
    // An unwired plan still shows its buttons with their texts, but they get neither a sprite nor
    // a listener.
    if (!plan.wired) continue;
    SetButtonSprite(*button, plan.buttons[i].look);
    // Copied because the plan is local and gone by the time the button is clicked.
    const std::string method = plan.buttons[i].method;
    button->onClick().addListener([this, method] { PopupButtonClick(method); });
  }
  SetShown(serverCommonPopup, true);
  if (serverCommonPopupContent) {
    core::Transform& content = serverCommonPopupContent->transform();
    content.setLocalScale({0, 0, 0});
    tween::scale(content, 1.0f, 0.5).setEase(tween::Ease::OutBack);
  }
}

void CommonPopUpController::PopupButtonClick(const std::string& method) {
  // Hiding only starts the 0.25 s shrink, so the method runs while the popup is still closing.
  HideServer_CommonPopup();
  methods_.call(method);
}

void CommonPopUpController::HideServer_CommonPopup() {
  // The shrink can outlast this controller; the reference lets the callback see that and do
  // nothing.
  core::Ref<CommonPopUpController> self(this);
  auto done = [self] {
    if (!self) return;
    self->clearButtons();
    SetText(self->serverCommonPopupTitle, "");
    SetText(self->serverCommonPopupMessage, "");
    SetShown(self->serverCommonPopup, false);
  };
  // With no content to animate, the clearing happens at once.
  if (!serverCommonPopupContent) {
    done();
    return;
  }
  tween::scale(serverCommonPopupContent->transform(), 0.0f, 0.25).setEase(tween::Ease::InBack).onComplete(done);
}

void CommonPopUpController::ExitBtnClick() { ExitTheGame("CommonPopUpController || ExitBtnClick"); }

void CommonPopUpController::SetButtonSprite(tolvi::ui::Button& button, const std::string& buttonSpriteColor) {
  auto* image = button.object().getComponent<tolvi::ui::Image>();
  if (image == nullptr) return;
  // Any other colour name leaves the sprite the button already has.
  if (buttonSpriteColor == "green") {
    image->setSprite(greenBtn);
  } else if (buttonSpriteColor == "red") {
    image->setSprite(redBtn);
  }
}

}  // namespace Quick_Classic
