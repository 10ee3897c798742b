/*
 * Opens and closes the game's panels, toasts and alerts, and loads pictures into images. Most
 * dialogs go through PanelMakeOnOff, which switches the panel's parent on or off and scales the
 * panel itself, closing the listed panels before it opens a new one. Toasts run on a chain of
 * tweens, and alerts store a type that decides what the OK button does. ResetUIManager undoes all
 * this between games, including the button listeners, which BtnEventsSubscribe has to add again.
 */
#include "chowka_ui_manager.h"

#include "chowka_game_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"

namespace Quelvar::Chowka_Bara {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace ui = tolvi::ui;

namespace {

void setActive(core::Object* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

// Called before a panel is hidden or scaled anew, so that an older tween does not go on changing
// its scale.
void stopTweens(core::Object* object) {
  if (object == nullptr) return;
  tween::killTarget(object->transform());
}

}  // namespace

void UIManager::onStart() { BtnEventsSubscribe(); }

bool UIManager::shows(const core::Object* panel) const { return panel != nullptr && panel->activeInHierarchy(); }

// Tests the panel's own switch, while shows also needs its parents to be active. An index outside
// the list counts as not showing.
bool UIManager::panelShows(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= allPanelsList.size()) return false;
  const core::Object* panel = allPanelsList[static_cast<std::size_t>(position)];
  return panel != nullptr && panel->activeSelf();
}

void UIManager::AllListnerRemove() {
  for (ui::Button* button : {settingBtn, settingCloseBtn, leaveBtn, leaveNoBtn}) {
    if (button != nullptr) button->onClick().removeAllListeners();
  }
}

void UIManager::BtnEventsSubscribe() {
  // Clearing first keeps a repeated call from adding a second listener, which would run the
  // handler twice per press.
  AllListnerRemove();
  if (settingBtn != nullptr) settingBtn->onClick().addListener([this] { OnClickSetting(true); });
  if (leaveBtn != nullptr) leaveBtn->onClick().addListener([this] { OnClickLeaveBtn(true); });
  if (leaveNoBtn != nullptr) leaveNoBtn->onClick().addListener([this] { OnClickLeaveBtn(false); });
}

// Turns off each listed panel. With isWin the result panel is switched back on afterwards, and the
// tweens of the panels' first children are left running.
void UIManager::AllPanelMakeOff(bool isWin) {
  for (core::Object* panel : allPanelsList) {
    if (panel == nullptr) continue;
    if (!isWin && panel->childCount() > 0) stopTweens(panel->child(0));
    panel->setActive(false);
  }
  if (isWin && !allPanelsList.empty()) setActive(allPanelsList[kResultPanel], true);
}

void UIManager::PanelActive(core::Object* panel, bool open) { setActive(panel, open); }

void UIManager::PanelMakeOnOff(core::Object* panel, bool isMakeOn) {
  if (panel == nullptr) return;
  core::Object* parent = panel->parent();
  if (!isMakeOn) {
    stopTweens(panel);
    setActive(parent, false);
    return;
  }
  // An open dialog is left alone, so a second press does not restart its growth or close the other
  // panels.
  if (parent != nullptr && parent->activeSelf()) return;
  AllPanelMakeOff(false);
  setActive(matchMakingPanel, false);
  // The scale is zeroed before the parent becomes active, so the panel does not flash at full size
  // before it grows.
  panel->transform().setLocalScale({0, 0, 0});
  tween::scale(panel->transform(), 1.0f, kPanelGrow).setEase(tween::Ease::OutBack);
  setActive(parent, true);
}

void UIManager::InternetPanelOnOff(core::Object* panel, bool isMakeOn) {
  isOpen = false;
  // Switches only the parent, with no tween and without closing the other panels, so the notice
  // can come and go over an open dialog.
  if (panel != nullptr) setActive(panel->parent(), isMakeOn);
}

void UIManager::NoInternetPanelMakeOnOff(bool isMakeOn) { InternetPanelOnOff(noInternetPanel, isMakeOn); }

void UIManager::OnClickSetting(bool isMakeOn) { PanelMakeOnOff(settingPanel, isMakeOn); }

void UIManager::OnClickLeaveBtn(bool isMakeOn) {
  // Presses are ignored until the game manager reports isTimingOver; this holds for closing the
  // leave panel as well as for opening it.
  if (gameManager == nullptr || !gameManager->isTimingOver) return;
  PanelMakeOnOff(leavePanel, isMakeOn);
}

// Shows a toast that grows, shrinks and then switches itself off. With isThrow, OnClickQuite for
// the seat is called when the shrinking starts, not when it ends.
void UIManager::PopupOnOff(core::Object* panel, bool isThrow, int seatIndex) {
  if (panel == nullptr) return;
  stopTweens(panel);
  panel->setActive(true);
  panel->transform().setLocalScale({0, 0, 0});
  // The panel can be destroyed while the tweens run, so the callbacks hold a Ref and test it
  // before they use it.
  core::Ref<core::Object> kept(panel);
  tween::scale(panel->transform(), 1.0f, kToastGrow).setEase(tween::Ease::OutBack).onComplete([this, kept, isThrow, seatIndex] {
    if (!kept) return;
    tween::scale(kept->transform(), 0.0f, kToastShrink).onComplete([kept] {
      if (kept) kept->setActive(false);
    });
    if (isThrow && gameManager != nullptr) gameManager->OnClickQuite(seatIndex);
  });
}

void UIManager::AlertPopupOnOFF(core::Object* panel, const std::string& title, const std::string& message) {
  if (headerText != nullptr) headerText->setText(title);
  if (messageText != nullptr) messageText->setText(message);
  if (panel != nullptr) {
    setActive(panel->parent(), true);
    panel->setActive(true);
    if (panel->childCount() > 0) {
      core::Object* box = panel->child(0);
      stopTweens(box);
      tween::scale(box->transform(), 1.0f, kAlertGrow).setEase(tween::Ease::OutBack);
    }
  }
  // Makes the OK button quit the game, since OnClickOkeyButton acts on this type alone.
  alertMessageType = AlertMessageType::Error;
}

void UIManager::ErrorMsgAlertPopupOpen(AlertMessageType type) {
  alertMessageType = type;
  if (type == AlertMessageType::NoPlayerFound) {
    if (headerText != nullptr) headerText->setText("EXIT");
    if (messageText != nullptr) messageText->setText("We have not found any players for you. Please select another lobby.");
  } else {
    if (headerText != nullptr) headerText->setText("OOPS !!");
    if (messageText != nullptr) messageText->setText("There is some issue from server side. Please try after some time.");
  }
  // PanelMakeOnOff scales the panel but not its child, so the child is put at full size here.
  if (alertMsgPanel != nullptr && alertMsgPanel->childCount() > 0) alertMsgPanel->child(0)->transform().setLocalScale({1, 1, 1});
  setActive(alertMsgPanel, true);
  PanelMakeOnOff(alertMsgPanel, true);
}

void UIManager::OnClickOkeyButton() {
  if (alertMessageType != AlertMessageType::Error) return;
  if (gameManager != nullptr) gameManager->QuitGame();
}

void UIManager::SetNetworkIconSprite(int missCount) {
  // Misses 0 and 1 still show the good icon; from 2 on it is the bad one.
  if (networkIcon != nullptr) networkIcon->setSprite(missCount < 2 ? goodNetwork : badNetwork);
}

void UIManager::GetTexture(ui::Image* target, const std::string& url, ui::Animator* spinner, ui::Image* spinnerImage) {
  if (target == nullptr) return;
  // There is one loader per target image, made on first use and then reused. The map holds it by
  // pointer, so the reference captured in onBusy stays valid when more targets are added.
  auto& slot = loaders_[target];
  if (!slot) {
    tolvi::gamenet::PictureLoaderSettings s;
    s.owner = "UIManager";
    s.pivot = {0.5f, 0.5f};
    s.pixelsPerUnit = 100;
    slot = std::make_unique<tolvi::gamenet::PictureLoader>(s);
  }
  tolvi::gamenet::PictureLoader& loader = *slot;
  loader.target = target;
  core::Ref<ui::Animator> spin(spinner);
  core::Ref<ui::Image> spinPicture(spinnerImage);
  core::Ref<ui::Image> shown(target);
  auto spinning = [spin, spinPicture](bool on) {
    if (spinPicture) {
      spinPicture->object().setActive(on);
      spinPicture->setEnabled(on);
    }
    if (spin) spin->setEnabled(on);
  };
  // Set before load, so that the callback compares against the new address. Only when the loader
  // shows that address does the picture turn opaque and the spinner stop.
  loader.onBusy = [&loader, spinning, shown, url](bool busy) {
    if (busy) return;
    if (loader.shown() != url || url.empty()) return;  // failed: logged by the loader, the spinner goes on
    if (shown) shown->setColor(core::Color::white());
    spinning(false);
  };
  // The target is made transparent while the spinner runs, which hides its previous picture; both
  // must happen before load, or a quick finish would be undone.
  spinning(true);
  target->setColor(core::Color(1, 1, 1, 0));
  loader.load(url);
}

void UIManager::InfoButtonClick() {
  if (infoScrollRect != nullptr) infoScrollRect->setAnchoredPosition({0, 0});
  if (infoScrollBar != nullptr) infoScrollBar->goToFirstPage();
  setActive(infoPanel, true);
}

void UIManager::CloseInfoButton() {
  setActive(infoPanel, false);
  if (infoScrollRect != nullptr) infoScrollRect->setAnchoredPosition({0, 0});
}

void UIManager::ResetUIManager(bool isWin) {
  AllListnerRemove();
  // Read before AllPanelMakeOff, which switches the result panel off or on and would spoil the
  // answer.
  const bool resultShowing = panelShows(kResultPanel);
  AllPanelMakeOff(isWin);
  if (resultShowing || isWin || isTurnMissed) setActive(matchMakingPanel, true);
  stopAllRoutines();
  // Running downloads are cancelled, but the loaders stay in the map for the next GetTexture.
  for (auto& entry : loaders_) entry.second->cancel();
  CloseInfoButton();
  setActive(alertPopup, false);
  setActive(alertMsgPanel, false);
  if (alertMsgPanel != nullptr && alertMsgPanel->childCount() > 0) stopTweens(alertMsgPanel->child(0));
  // Cleared last, because the choice to show the matchmaking panel above depends on it.
  isTurnMissed = false;
}

}  // namespace Quelvar::Chowka_Bara
