/*
 * Keeps three on/off settings in step between the preference store, the pictures on the panel and
 * the parts of the game that follow them. Enabling the panel wires the buttons and runs one check
 * for each setting; a click reverses the stored value. Both paths choose the pictures and end in
 * the same `SetValueFor...` method, which shows them, stores the value and passes it on. The value
 * lives in the store and not in a field, so the static getters work without an instance.
 */
#include "chowka_setting_panel_controller.h"

#include "chowka_game_manager.h"
#include "chowka_sound_settings.h"
#include "tolvi/core/format.h"
#include "tolvi/prefs/store.h"

namespace Quelvar::Chowka_Bara {

namespace {

// The comparison is exact, so "true" in small letters reads as off, and so does a missing store.
bool stored(std::string_view key) {
  auto* s = tolvi::prefs::Store::current();
  return s != nullptr && s->getString(key) == "True";
}

// Without a current store the value is dropped silently.
void write(std::string_view key, bool on) {
  if (auto* s = tolvi::prefs::Store::current()) s->setString(key, tolvi::core::boolText(on));
}

// `stored` alone cannot tell an absent key from a setting that is off, and `check` has to treat
// the two differently.
bool hasKey(std::string_view key) {
  auto* s = tolvi::prefs::Store::current();
  return s != nullptr && s->has(key);
}

}  // namespace

bool SettingPanelController::sound() { return stored(kSound); }
bool SettingPanelController::vibrate() { return stored(kVibrate); }
bool SettingPanelController::emoji() { return stored(kEmoji); }
void SettingPanelController::setSound(bool on) { write(kSound, on); }
void SettingPanelController::setVibrate(bool on) { write(kVibrate, on); }
void SettingPanelController::setEmoji(bool on) { write(kEmoji, on); }

// The flag is set only once a listener has really been added, so a button that is still null is
// tried again at the next enable.
void SettingPanelController::subscribe(SettingGroup& group, std::function<void()> action, bool& wired) {
  if (wired || group.onOffButton == nullptr) return;
  group.onOffButton->onClick().addListener(std::move(action));
  wired = true;
}

void SettingPanelController::onEnable() {
  subscribe(soundData, [this] { OnClickSoundButton(); }, soundWired_);
  subscribe(vibrateData, [this] { OnClickVibrateButton(); }, vibrateWired_);
  subscribe(emojiData, [this] { OnClickEmojiButton(); }, emojiWired_);
  // Emptied before it is filled, so that a repeated enable cannot leave each check in the list
  // twice.
  SettingPanelVerify.clear();
  SettingPanelVerify.push_back([this] { SoundCheck(); });
  SettingPanelVerify.push_back([this] { VibrationCheck(); });
  SettingPanelVerify.push_back([this] { EmojiCheck(); });
  // Runs over a copy, because the list is public and a change to it during a check would
  // invalidate the loop.
  for (const auto& verify : std::vector<std::function<void()>>(SettingPanelVerify)) verify();
}

// The click listeners stay on the buttons, which is why the wired flags are not reset here.
void SettingPanelController::onDisable() { SettingPanelVerify.clear(); }

void SettingPanelController::pictures(const SettingGroup& group, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                                      const std::shared_ptr<tolvi::ui::Sprite>& button) {
  if (group.iconImage != nullptr) group.iconImage->setSprite(icon);
  if (group.onOffButton != nullptr) {
    if (auto* image = group.onOffButton->getComponent<tolvi::ui::Image>()) image->setSprite(button);
  }
}

// The icon comes from the setting's own group, the button picture from the pair shared by all
// three settings. For an absent key `on` is true, so both "on" pictures go to `apply`.
void SettingPanelController::check(std::string_view key,
                                   void (SettingPanelController::*apply)(bool, const std::shared_ptr<tolvi::ui::Sprite>&,
                                                                         const std::shared_ptr<tolvi::ui::Sprite>&),
                                   const SettingGroup& group) {
  const bool on = !hasKey(key) || stored(key);
  (this->*apply)(on, on ? group.onSprite : group.offSprite, on ? onSprite : offSprite);
}

// Since the check at enable has already stored "True" for an absent key, the first click after it
// turns the setting off.
void SettingPanelController::click(bool currentValue,
                                   void (SettingPanelController::*apply)(bool, const std::shared_ptr<tolvi::ui::Sprite>&,
                                                                         const std::shared_ptr<tolvi::ui::Sprite>&),
                                   const SettingGroup& group) {
  const bool on = !currentValue;
  (this->*apply)(on, on ? group.onSprite : group.offSprite, on ? onSprite : offSprite);
}

void SettingPanelController::SoundCheck() { check(kSound, &SettingPanelController::SetValueForSound, soundData); }
void SettingPanelController::VibrationCheck() { check(kVibrate, &SettingPanelController::SetValueForVibration, vibrateData); }
void SettingPanelController::EmojiCheck() { check(kEmoji, &SettingPanelController::SetValueForEmoji, emojiData); }

void SettingPanelController::OnClickSoundButton() { click(sound(), &SettingPanelController::SetValueForSound, soundData); }
void SettingPanelController::OnClickVibrateButton() {
  click(vibrate(), &SettingPanelController::SetValueForVibration, vibrateData);
}
void SettingPanelController::OnClickEmojiButton() { click(emoji(), &SettingPanelController::SetValueForEmoji, emojiData); }

void SettingPanelController::SetValueForSound(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                                              const std::shared_ptr<tolvi::ui::Sprite>& button) {
  pictures(soundData, icon, button);
  // Stored before the music is told, so code reached from that call already reads the new value.
  setSound(value);
  if (soundSetting != nullptr) soundSetting->BackgroundMusicSetting(value);
}

void SettingPanelController::SetValueForVibration(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                                                  const std::shared_ptr<tolvi::ui::Sprite>& button) {
  pictures(vibrateData, icon, button);
  setVibrate(value);
  if (gameManager != nullptr) gameManager->isVibrate = value;
}

void SettingPanelController::SetValueForEmoji(bool value, const std::shared_ptr<tolvi::ui::Sprite>& icon,
                                              const std::shared_ptr<tolvi::ui::Sprite>& button) {
  pictures(emojiData, icon, button);
  setEmoji(value);
}

}  // namespace Quelvar::Chowka_Bara
