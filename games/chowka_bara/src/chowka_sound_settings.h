#pragma once
// The two audio sources of the game: the background music and the effects. The music is muted
// when the game manager starts, unmuted by TABLE_LOCK whatever the preference, muted by the result
// and follows the preference whenever the sound setting is applied. An effect plays (set as the
// clip, cutting one still playing) only while the sound setting is on.

#include <memory>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/single_component.h"

namespace Quelvar::Chowka_Bara {

class SoundSettings : public tolvi::core::SingleComponent<SoundSettings, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static SoundSettings* instance() { return current(); }

  tolvi::audio::AudioSource* backgroundAudioSource = nullptr;
  tolvi::audio::AudioSource* otherAudioSource = nullptr;

  void BackgroundMusicSetting(bool sound);
  void OtherMusicSetting(const std::shared_ptr<const tolvi::audio::AudioClip>& clip, bool sound);
  void SetMusicMuted(bool muted);
};

}  // namespace Quelvar::Chowka_Bara
