#pragma once
// The Solitaire sounds: three sources on the scene, the music (`gameSound`, looping), the timer
// (`endTimerSound`) and the effects (`allOthersAudioSource`).
//
// Rules:
// - An effect takes the effects source's clip and plays once while `allOtherSound` is 1 (nothing
//   changes it); otherwise the source is muted and stopped.
// - The timer sound takes `timeUp`, heard while the music switch is on; on plays it, off mutes it.
// - `BgAudioPlay` (the end of the start countdown, a rejoin) reads the int preference "BGSound"
//   (1 when unset): 1 unmutes the three sources and plays the music, anything else mutes them and
//   stops the music. The music switch flips it and stores 1 or 0: off silences every source.
// - A clip the scene bundle lacks is logged once when the clips are loaded; playing it is nothing.

#include <memory>
#include <string>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundle.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Solitaire {

class SolitaireAudioManager
    : public tolvi::core::SingleComponent<SolitaireAudioManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;
  static SolitaireAudioManager* instance() { return current(); }

  bool isMusicOn = false;
  int bgSound = 1;
  int allOtherSound = 1;
  tolvi::core::Ref<tolvi::core::Object> soundOn, soundOff;
  Clip cardSwipeMusic, cardEndDragMusic, winMusic, setColumnMusic, setFoundationMusic, undoMusic, timeUp, gameSoundMusic;
  tolvi::core::Ref<tolvi::audio::AudioSource> gameSound, endTimerSound, allOthersAudioSource;

  // The clips of the scene bundle, named as the fields above.
  void LoadClips(const tolvi::bundle::Bundle& bundle);
  // The effect clip of that field name ("cardSwipeMusic" ...); null for another name.
  const Clip* clipNamed(const std::string& name) const;

  void AllChangedAudioPlay(const Clip& clip);
  // By the clip's field name.
  void AllChangedAudioPlay(const std::string& clipName);
  void TimerSound(bool on);
  void OnMusicButtonClick();
  void BgAudioPlay();
  // The reset: the three sources stop.
  void StopAll();

 private:
  void muteAll(bool muted);
  void showSwitch(bool on);
};

}  // namespace Solitaire
