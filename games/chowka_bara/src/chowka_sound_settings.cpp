/*
 * Turns the sound preference into mute flags on two audio sources and starts effect clips.
 */
#include "chowka_sound_settings.h"

namespace Quelvar::Chowka_Bara {

void SoundSettings::BackgroundMusicSetting(bool sound) { SetMusicMuted(!sound); }

void SoundSettings::SetMusicMuted(bool muted) {
  if (backgroundAudioSource != nullptr) backgroundAudioSource->setMute(muted);
}

void SoundSettings::OtherMusicSetting(const std::shared_ptr<const tolvi::audio::AudioClip>& clip, bool sound) {
  if (otherAudioSource == nullptr) return;
  otherAudioSource->setMute(!sound);
  // The mute above comes first, so switching sound off also silences an effect already playing.
  if (!sound || !clip) return;
  otherAudioSource->setClip(clip);
  otherAudioSource->play();
}

}  // namespace Quelvar::Chowka_Bara
