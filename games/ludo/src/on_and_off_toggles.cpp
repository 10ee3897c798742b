/*
 * Carries an on/off choice between the preference store, two icons and an audio source. onStart()
 * restores it and press() applies and stores a new one; both go through the virtual apply(), where
 * music and sound reach SoundManager.
 */
#include "on_and_off_toggles.h"

#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace LudoClassic {

namespace {

void play(tolvi::audio::AudioSource* source, bool on) {
  if (source == nullptr) return;
  if (on) {
    source->play();
  } else {
    source->stop();
  }
}

}  // namespace

void OnAndOffToggle::icons(bool on) {
  if (onImage != nullptr) onImage->setActive(on);
  if (offImage != nullptr) offImage->setActive(!on);
}

void OnAndOffToggle::onStart() {
  auto* store = tolvi::prefs::Store::current();
  if (store == nullptr) return;
  if (!store->has(key_)) {
    store->setString(key_, "On");
    // Leaves before apply(), so a first start neither plays nor stops the source.
    return;
  }
  const bool on = store->getString(key_, "") == "On";
  icons(on);
  apply(on);
}

void OnAndOffToggle::press(bool on, const std::string& logLine) {
  icons(on);
  apply(on);
  // Without a store the press still takes effect but isn't remembered.
  if (auto* store = tolvi::prefs::Store::current()) store->setString(key_, on ? "On" : "Off");
  if (!logLine.empty()) tolvi::core::logInfo(logLine);
}

void MusicOnAndOff::apply(bool on) {
  if (auto* sounds = SoundManager::instance()) play(sounds->musicAudioSource, on);
}

void SoundOnAndOff::apply(bool on) {
  if (auto* sounds = SoundManager::instance()) play(sounds->soundAudioSource, on);
}

}  // namespace LudoClassic
