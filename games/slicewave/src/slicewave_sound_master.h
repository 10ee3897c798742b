#pragma once
// The sound player: the effect channel (its first child's source) and the music channel (its
// second child's). `Blade` and `Splatter` take a random clip of their lists, the rest the clip of
// `audioClips` at their value; each plays once over whatever plays. A value without a clip is
// logged and plays nothing.

#include <memory>
#include <vector>

#include "slicewave_sound_effects.h"
#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Slicewave {

class SoundMaster : public tolvi::core::SingleComponent<SoundMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SoundMaster* instance() { return current(); }

  static inline tolvi::core::Ref<tolvi::audio::AudioSource> soundSource;
  static inline tolvi::core::Ref<tolvi::audio::AudioSource> bGSource;
  std::vector<std::shared_ptr<const tolvi::audio::AudioClip>> audioClips;
  std::vector<std::shared_ptr<const tolvi::audio::AudioClip>> bladeSounds;
  std::vector<std::shared_ptr<const tolvi::audio::AudioClip>> splatterSound;

  void PlaySoundEffect(SoundEffects soundEffects);

  // The channels as the other components use them.
  static void PlayOnce(const std::shared_ptr<const tolvi::audio::AudioClip>& clip);
  static void PlayMusic();
  static void StopMusic();
  static void StopAll();

 protected:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace Slicewave
