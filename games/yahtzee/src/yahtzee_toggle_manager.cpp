/*
 * Ties a toggle widget to a stored integer and to the setting it controls. At start the stored
 * value is read and applied through toggleChangeValue, the same path a user's change takes later,
 * so picture, preference and effect are set together.
 */
#include "yahtzee_toggle_manager.h"

#include "yahtzee_audio_manager.h"
#include "yahtzee_ui_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace Yahtzee {

const char* Yahtzee_Toggle_Manager::keyOf(SettingType type) {
  switch (type) {
    case SettingType::Sound: return "Sound";
    case SettingType::Music: return "Music";
    case SettingType::Vibrate: return "Vibrate";
  }
  // Reached only by a value outside the enumeration, which then shares the sound key.
  return "Sound";
}

bool Yahtzee_Toggle_Manager::getDefaultValue(SettingType type) {
  auto* store = tolvi::prefs::Store::current();
  // The type is checked before getInt. A stored 0 gives false, 1 or any other integer gives true,
  // and a text gives true.
  if (store == nullptr || store->typeOf(keyOf(type)) != tolvi::prefs::ValueType::Int) return true;
  return store->getInt(keyOf(type)) != 0;
}

void Yahtzee_Toggle_Manager::onWake() {
  if (currentTypeToggle == nullptr) currentTypeToggle = getComponent<tolvi::ui::Toggle>();
}

void Yahtzee_Toggle_Manager::onStart() {
  tolvi::core::logInfo("Toggel Value Set ");
  auto* store = tolvi::prefs::Store::current();
  // Used for the log line only; getDefaultValue makes its own check.
  const bool present = store != nullptr && store->typeOf(keyOf(sType)) == tolvi::prefs::ValueType::Int;
  if (!present && sType == SettingType::Sound) tolvi::core::logInfo("Else part executed for toggle");
  const bool value = getDefaultValue(sType);
  // Also writes the value back, so a missing key is an integer 1 after the first start.
  toggleChangeValue(value);
  if (currentTypeToggle != nullptr) {
    currentTypeToggle->setIsOnWithoutNotify(value);
    // The widget may outlive this component, so the callback checks the watch before it touches
    // `this`.
    currentTypeToggle->onValueChanged().addListener([this, watch = watch()](bool v) {
      if (watch.alive()) toggleChangeValue(v);
    });
  }
}

void Yahtzee_Toggle_Manager::toggleChangeValue(bool value) {
  if (target != nullptr) target->setSprite(value ? on : Off);
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(keyOf(sType), value ? 1 : 0);
  auto* audio = Yahtzee_AudioManager::instance();
  auto* screens = Yahtzee_UIManager::instance();
  switch (sType) {
    case SettingType::Sound:
      if (audio != nullptr) audio->SetSound(value);
      break;
    case SettingType::Music:
      if (audio != nullptr) audio->SetMusic(value);
      break;
    case SettingType::Vibrate:
      if (screens != nullptr) screens->isVibrate = value;
      break;
  }
}

}  // namespace Yahtzee
