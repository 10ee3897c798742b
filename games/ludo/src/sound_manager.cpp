/*
 * Plays sounds through a separate audio source for each kind. SoundPlay and TokenKill check the
 * stored preference, note the name, then load the clip and start the source, so a name is recorded
 * even when no source is attached. Stopping ignores the preferences, so a sound can be silenced
 * after its setting is turned off.
 */
#include "sound_manager.h"

#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace LudoClassic {

bool SoundManager::on(std::string_view key) {
  auto* store = tolvi::prefs::Store::current();
  // A missing store or a key never written counts as off.
  return store != nullptr && store->getString(key, "") == "On";
}

void SoundManager::note(const std::string& what) {
  played.push_back(what);
  // The 65th name pushes out the oldest, so at most 64 remain.
  if (played.size() > 64) played.pop_front();
}

std::shared_ptr<const tolvi::audio::AudioClip> SoundManager::clip(const std::string& name) const {
  auto it = clips.find(name);
  return it != clips.end() ? it->second : nullptr;
}

void SoundManager::SoundPlay(const std::string& name) {
  if (!on("isSound")) return;
  note(name);
  if (soundAudioSource == nullptr) return;
  soundAudioSource->setClip(clip(name));
  soundAudioSource->play();
}

void SoundManager::TokenKill(const std::string& name) {
  if (!on("isSound")) return;
  note(name);
  if (tokenKillAudioSource == nullptr) return;
  tokenKillAudioSource->setClip(clip(name));
  tokenKillAudioSource->play();
}

void SoundManager::Vibration() {
  if (!on("isVibrate")) return;
  note("vibrate");
  if (auto* device = tolvi::device::Device::current()) device->vibrate();
}

void SoundManager::MusicPlay() {
  if (on("isMusic") && musicAudioSource != nullptr) musicAudioSource->play();
}

void SoundManager::TimeSound(const std::string& name) {
  note(name);
  ticking = true;
  if (timeAudioSource == nullptr) return;
  timeAudioSource->setClip(clip(name));
  timeAudioSource->setLoop(true);
  timeAudioSource->play();
}

void SoundManager::TimeSoundStop(const std::string& name) {
  ticking = false;
  if (timeAudioSource == nullptr) return;
  timeAudioSource->stop();
  timeAudioSource->setClip(clip(name));
  // Undoes the looping that TimeSound switched on.
  timeAudioSource->setLoop(false);
}

void SoundManager::EmojiSoundPlay(int number) {
  const std::string name = "emoji" + std::to_string(number);
  // The clip is loaded even when sound is off; only playing depends on the preference and on
  // emojiSound being 1.
  if (emojiSoundAudio != nullptr) emojiSoundAudio->setClip(clip(name));
  if (!on("isSound")) return;
  if (emojiSound == 1) {
    note(name);
    if (emojiSoundAudio != nullptr) emojiSoundAudio->play();
  } else if (emojiSoundAudio != nullptr) {
    emojiSoundAudio->stop();
  }
}

void SoundManager::StopAll() {
  // The capture and emoji sources are not in this list, so they play on.
  for (auto* source : {musicAudioSource, soundAudioSource, timeAudioSource}) {
    if (source != nullptr) source->stop();
  }
  ticking = false;
}

}  // namespace LudoClassic
