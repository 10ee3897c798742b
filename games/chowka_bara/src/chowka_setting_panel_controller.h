#pragma once
// The game's three settings: "Sound", "Vibrate" and "Emoji", stored as "True" or "False" in the
// shared preference store (another game's "ON" reads as off: a setting is on exactly when its text
// is "True").
//
// Rules:
// - Enabled: every toggle gets its click action once, however often the component is enabled; the
//   three checks join `SettingPanelVerify`, which runs them in the order sound, vibration, emoji.
//   Disabled: they leave it.
// - A check applies an absent key as on (which stores "True"), else the stored value. A click
//   applies the opposite of the stored value.
// - Applying sets the icon's and the button's pictures, stores the value, mutes the music exactly
//   when sound is off and sets the game manager's `isVibrate`. "Emoji" is stored only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"
#include "tolvi/ui/widgets.h"

namespace Quelvar::Chowka_Bara {

class SoundSettings;
class GameManager;

struct SettingGroup {
  std::shared_ptr<tolvi::ui::Sprite> onSprite, offSprite;
  tolvi::ui::Image* iconImage = nullptr;
  tolvi::ui::Button* onOffButton = nullptr;
};

class SettingPanelController
    : public tolvi::core::SingleComponent<SettingPanelController, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr std::string_view kSound = "Sound";
  static constexpr std::string_view kVibrate = "Vibrate";
  static constexpr std::string_view kEmoji = "Emoji";

  static SettingPanelController* instance() { return current(); }

  std::shared_ptr<tolvi::ui::Sprite> onSprite, offSprite;
  SettingGroup soundData, vibrateData, emojiData;
  SoundSettings* soundSetting = nullptr;
  GameManager* gameManager = nullptr;
  std::vector<std::function<void()>> SettingPanelVerify;

  // The stored settings: on exactly when the text is "True".
  static bool sound();
  static bool vibrate();
  static bool emoji();
  static void setSound(bool on);
  static void setVibrate(bool on);
  static void setEmoji(bool on);

  void OnClickSoundButton();
  void OnClickVibrateButton();
  void OnClickEmojiButton();
  void SetValueForSound(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                        const std::shared_ptr<tolvi::ui::Sprite>& button);
  void SetValueForVibration(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                            const std::shared_ptr<tolvi::ui::Sprite>& button);
  void SetValueForEmoji(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                        const std::shared_ptr<tolvi::ui::Sprite>& button);
  void SoundCheck();
  void VibrationCheck();
  void EmojiCheck();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void subscribe(SettingGroup& group, std::function<void()> action, bool& wired);
  static void pictures(const SettingGroup& group, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                       const std::shared_ptr<tolvi::ui::Sprite>& button);
  void check(std::string_view key, void (SettingPanelController::*apply)(bool, const std::shared_ptr<tolvi::ui::Sprite>&,
                                                                         const std::shared_ptr<tolvi::ui::Sprite>&),
             const SettingGroup& group);
  void click(bool current, void (SettingPanelController::*apply)(bool, const std::shared_ptr<tolvi::ui::Sprite>&,
                                                                 const std::shared_ptr<tolvi::ui::Sprite>&),
             const SettingGroup& group);

  bool soundWired_ = false, vibrateWired_ = false, emojiWired_ = false;
};

}  // namespace Quelvar::Chowka_Bara
