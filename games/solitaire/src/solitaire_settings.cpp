/*
 * Shows and hides the objects around the settings panel and keeps two switches as "ON" or "OFF"
 * text in the preference store. The handlers reach objects through show(), which skips an unset
 * reference. A switch press reads the stored text, shows the opposite state and writes it back, so
 * the state lives in the store and not in a field.
 */
#include "solitaire_settings.h"

#include "solitaire_panel_animation.h"

#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/prefs/store.h"

namespace Solitaire {

namespace core = tolvi::core;

namespace {

void show(const core::Ref<core::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

std::string stored(const char* key) {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr ? store->getString(key) : std::string();
}

void store(const char* key, const std::string& value) {
  if (auto* prefs = tolvi::prefs::Store::current()) prefs->setString(key, value);
}

}  // namespace

void SolitaireSettings::SettingButton() {
  object().setActive(true);
  popIn(content.get());
}

void SolitaireSettings::CancelButton() {
  show(howToaPlayContent, false);
  // The callback runs when the shrink ends, so it holds references of its own and does not depend
  // on this component still existing.
  core::Ref<core::Object> panel(&object());
  core::Ref<core::Object> game = gamePanel;
  shrinkAway(content.get(), 0.1, [panel, game] {
    if (panel) panel->setActive(false);
    if (game) game->setActive(true);
  });
}

void SolitaireSettings::SettingPanelTouch() {
  core::logInfo("Setting Panel touch");
  CancelButton();
  if (exitPanelClose) exitPanelClose();
  show(howToaPlayContent, false);
}

void SolitaireSettings::ShowEmojiState(bool on) {
  show(emojiOn, on);
  show(emojiOff, !on);
  show(emojiButton, on);
}

void SolitaireSettings::ClickOnEmojiButtonInSettingPanel() {
  const std::string value = stored("emoji");
  core::logInfo("ClickOnEmojiButton ||  " + value);
  // An unset preference reads as empty, so a first press stores "OFF" and the second stores "ON".
  const bool on = value == "OFF";
  ShowEmojiState(on);
  store("emoji", on ? "ON" : "OFF");
}

void SolitaireSettings::ClickOnVibrationButton() {
  // Empty is not "ON", so here a first press turns the switch on, unlike the emoji switch.
  const std::string value = stored("Vibrate");
  core::logInfo("ClickOnSoundButton || Vibrate" + value);
  // The switch shows the state it turns to.
  const bool turnsOn = value != "ON";
  show(vibrationOn, turnsOn);
  show(vibrationOff, !turnsOn);
  store("Vibrate", turnsOn ? "ON" : "OFF");
}

void SolitaireSettings::ThemeButton() {
  show(themePicker, true);
  object().setActive(false);
}

void SolitaireSettings::HowToPlayButton() {
  object().setActive(false);
  show(howToaPlayContent, true);
}

}  // namespace Solitaire
