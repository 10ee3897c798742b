/*
 * Reads the two switches from the preference store at start and writes each change straight back.
 * Without a store both read as on, and presses change just the fields.
 */
#include "poker_setting_panel_handler.h"

#include "tolvi/prefs/store.h"

namespace Merge_Poker {

int Poker_SettingPanelHandler::Stored(const char* key) {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr || !store->has(key)) return 1;
  return store->getInt(key, 1) == 1 ? 1 : 0;
}

void Poker_SettingPanelHandler::Store(const char* key, bool on) {
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(key, on ? 1 : 0);
}

void Poker_SettingPanelHandler::CheckSwitches() {
  soundOn = Stored(kMusicKey) == 1;
  vibrateOn = Stored(kVibrateKey) == 1;
  // Writing back normalises the key: an absent one becomes 1, and a value such as 5 becomes 0.
  Store(kMusicKey, soundOn);
  Store(kVibrateKey, vibrateOn);
}

void Poker_SettingPanelHandler::OnClickSoundButton() {
  soundOn = !soundOn;
  Store(kMusicKey, soundOn);
}

void Poker_SettingPanelHandler::OnClickVibrateButton() {
  vibrateOn = !vibrateOn;
  Store(kVibrateKey, vibrateOn);
}

}  // namespace Merge_Poker
