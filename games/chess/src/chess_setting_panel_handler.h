#pragma once
// The settings popup: it moves to its place over 0.5 s to open and slides to (-14, 500) over
// 0.4 s to close. Its vibration switch writes "Vibrate" "ON" or "OFF" (absent or any other text
// counts as off, so the next tap writes "ON"); its icon shows the scene's state until the first
// tap. The music switch is the sound controller's; the emoji switch does nothing; info opens
// how-to-play page one.

#include "chess_panel.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/rect_transform.h"

namespace Quick_Classic {

class SettingPanelHandler : public ChessPanel {
 public:
  static constexpr tolvi::ui::Vec2 kClosedPlace{-14, 500};

  tolvi::core::Ref<tolvi::core::Object> settingPopUp;
  tolvi::ui::Vec2 settingPopUpParentTransform{0, 0};  // where the popup rests when open
  tolvi::core::Ref<tolvi::core::Object> vibrationOn, vibrationOff;

  void SettingButtonClick();
  void SettingCloseButtonClick();
  void ClickOnVibrationButton();
  void InfoButtonClick();
  void ClickOnEmojiButtonInSettingPanel() {}
  void HideSettingPanel() { Show(false); }
};

}  // namespace Quick_Classic
