#pragma once
// The Chess sound controller: one instance for the whole run, kept across scene loads (a second
// copy destroys itself when it wakes). Four sources: effects (one clip at a time: a new one
// replaces the one playing), the last-seconds beat, the music (volume 0.05) and the emoji sounds.
//
// Rules:
// - The switches `allOtherSound`, `lastTimer` and `emojiSound` are 1 (on) unless the scene says
//   otherwise; `bgSound` is the int preference "BGSound", 1 when it is absent.
// - `BgAudioPlay` (the end of the start countdown and of a rejoin) reads "BGSound": 1 unmutes all
//   four sources and plays the music, anything else mutes all four and stops the music.
// - The music switch toggles: off writes "BGSound" 0, mutes all four sources and stops the music;
//   on writes 1, unmutes them and plays the music at 0.05.
// - `drawClip` is never played.

#include <memory>
#include <string>
#include <vector>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/bundle/bundle.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Quick_Classic {

class SoundController
    : public tolvi::core::SingleComponent<SoundController, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;
  enum class Effect {
    Move, Promotion, Click, Victory, Loss, WrongClick, KingInCheck, Kill, Agree, Disagree, Draw, MatchFinished, Matchmaking,
  };
  static constexpr float kMusicVolume = 0.05f;

  static SoundController* instance() { return current(); }
  // The effect on the live controller (nothing without one).
  static void PlayEffect(Effect effect);

  tolvi::core::Ref<tolvi::audio::AudioSource> allChangeAudioClipSource, lastTimerAudioSource, backgroundAudioSource,
      emojiSoundAudio;
  Clip moveClip, promotionClip, clickClip, victoryClip, lossClip, wrongClickClip, kingInCheckClip, killClip, agreeClip,
      disagreeClip, drawClip, matchFinishedClip, matchmaking, lastTimerSoundClip, bgClip;
  std::vector<Clip> emojiSoundClip;
  int allOtherSound = 1, lastTimer = 1, emojiSound = 1, bgSound = 1;
  bool isMusicOn = true;
  tolvi::core::Ref<tolvi::core::Object> musicOn, musicOff;

  // The clips of the scene bundle, named as the fields above ("emojiSound0" ...).
  void LoadClips(const tolvi::bundle::Bundle& bundle);
  const Clip& clip(Effect effect) const;

  void AllOthersAudioClip(const Clip& clip);
  void LastTimerClipPlay(const Clip& clip);
  void EmojiSoundPlay(const std::vector<Clip>& list, int number);
  void StopSound();
  void BgAudioPlay();
  void OnMusicButtonClick();
  // The reset: the effects, music and emoji sources stop and the effects clip is taken away.
  void StopForReset();

 protected:
  void onWake() override;

 private:
  void muteAll(bool muted);
  void showMusicIcons(bool on);
};

}  // namespace Quick_Classic
