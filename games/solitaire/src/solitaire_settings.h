#pragma once
// The settings panel: its opening and closing animations, the emoji and vibration switches (the
// preferences "emoji" and "Vibrate"), and the doors to the theme picker and the how-to-play pager.
//
// Rules:
// - Emoji: "OFF" turns it on (the table's emoji button shows, "ON" stored); anything else, unset
//   included, turns it off ("OFF" stored).
// - Vibration: "ON" stores "OFF", anything else stores "ON"; the switch shows the picture of the
//   state it turned to (nothing vibrates).
// - Closing: the content shrinks to nothing in 0.1 s, then the panel hides and the game panel
//   shows; the how-to-play panel hides at once.

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace Solitaire {

class SolitaireSettings : public tolvi::core::Component {
 public:
  std::string typeName() const override { return "SolitaireSettings"; }

  tolvi::core::Ref<tolvi::core::Object> content, gamePanel, howToaPlayContent, themePicker;
  tolvi::core::Ref<tolvi::core::Object> vibrationOn, vibrationOff, emojiOn, emojiOff, emojiButton;
  // The screen manager's exit popup close (the touch outside the panel closes it too).
  std::function<void()> exitPanelClose;

  // The settings button: the panel shows and its content grows from nothing.
  void SettingButton();
  void CancelButton();
  void SettingPanelTouch();
  void ClickOnEmojiButtonInSettingPanel();
  void ClickOnVibrationButton();
  void ThemeButton();
  void HowToPlayButton();
  // The emoji switch's pictures and the emoji button as the sign-up finds the preference.
  void ShowEmojiState(bool on);
};

}  // namespace Solitaire
