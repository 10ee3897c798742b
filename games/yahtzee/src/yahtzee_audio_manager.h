#pragma once
// The sound component: the effects source (one clip at a time, a new one cuts the one playing),
// the background music and the warning of the match's last seconds. It also keeps the names of
// the clips played last; the sources and clips are the scene's.

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Yahtzee {

class Yahtzee_AudioManager
    : public tolvi::core::SingleComponent<Yahtzee_AudioManager, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  static constexpr std::size_t kKeptClips = 64;
  static Yahtzee_AudioManager* instance() { return current(); }

  tolvi::core::Ref<tolvi::audio::AudioSource> audioSource, BG_audioSource, WarnTime_audioSource;
  // The effects by name (`DiceRollSound` ...); a name without a clip plays nothing.
  std::map<std::string, std::shared_ptr<const tolvi::audio::AudioClip>> clips;

  void Audio_Play(const std::string& clip);
  void PlayMusic(bool on);
  void PlayWarning(bool on);
  // Sound: the effects source and the roll, back, settings and first die's sources at 1 or 0.
  void SetSound(bool on);
  // Music: the background and warning sources at 0.8 or 0.
  void SetMusic(bool on);
  float effectsVolume() const { return effects_; }
  float buttonsVolume() const { return buttons_; }
  float musicVolume() const { return musicVolume_; }
  float warningVolume() const { return warningVolume_; }
  bool musicPlaying() const { return music_; }
  bool warningPlaying() const { return warning_; }
  int warningStarts() const { return warningStarts_; }
  // The last clips played on the effects source, oldest first.
  const std::deque<std::string>& played() const { return played_; }

 private:
  bool music_ = false, warning_ = false;
  int warningStarts_ = 0;
  float effects_ = 1, buttons_ = 1, musicVolume_ = 0.8f, warningVolume_ = 0.8f;
  std::deque<std::string> played_;
};

}  // namespace Yahtzee
