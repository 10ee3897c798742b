/*
 * Turns taps on the settings popup into tweens, panel visibility and the stored vibration choice;
 * with a popup to slide, closing hides the panel only after the slide ends.
 */
#include "chess_setting_panel_handler.h"

#include "chess_game_manager.h"
#include "chess_how_to_play_one_panel.h"
#include "tolvi/prefs/store.h"
#include "tolvi/ui/tweens.h"

namespace Quick_Classic {

namespace ui = tolvi::ui;

void SettingPanelHandler::SettingButtonClick() {
  Show(true);
  if (settingPopUp) ui::tweenAnchoredPosition(*ui::rectOf(settingPopUp.get()), settingPopUpParentTransform, 0.5);
}

void SettingPanelHandler::SettingCloseButtonClick() {
  if (!settingPopUp) {
    HideSettingPanel();
    return;
  }
  // The callback runs after the 0.4 s slide, when the panel may be gone, so it tests this Ref
  // before hiding it.
  tolvi::core::Ref<SettingPanelHandler> self(this);
  ui::tweenAnchoredPosition(*ui::rectOf(settingPopUp.get()), kClosedPlace, 0.4).onComplete([self] {
    if (self) self->HideSettingPanel();
  });
}

void SettingPanelHandler::ClickOnVibrationButton() {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  // `on` is the state before the tap: with "ON" stored, "OFF" is written and the vibrationOff icon
  // appears.
  const bool on = store->getString("Vibrate") == "ON";
  store->setString("Vibrate", on ? "OFF" : "ON");
  SetShown(vibrationOn, !on);
  SetShown(vibrationOff, on);
}

void SettingPanelHandler::InfoButtonClick() {
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->howToPlayOne) gm->howToPlayOne->Show(true);
  }
}

}  // namespace Quick_Classic
