#pragma once
// Every Bingo sound, through four sources: the music, the effects (one at a time), the looped
// time-up warning and the ball call. One instance lives across scene loads; a second copy
// destroys its own object.
//
// Rules:
// - Each of the effects, the time-up loop and the ball call plays only while its switch
//   (`allOtherSound`, `timeUp`, `ballGenerate`) is 1; otherwise the source stops.
// - The integer preference "BGSound" (1 when absent) is the music switch; `BGAudioPlay` reads it
//   (at the end of the start countdown) and plays or stops all four sources; the toggle stores
//   the new value first. Music off mutes all four sources, not only the music.
// - The ball call of number n is clip n - 1; a number off the list plays nothing and is logged.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"

namespace Bingo {

class SoundController
    : public tolvi::core::SingleComponent<SoundController, tolvi::core::InstancePolicy::FirstWinsDestroyObject> {
 public:
  static SoundController* instance() { return current(); }
  static constexpr const char* kMusicKey = "BGSound";
  using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

  tolvi::core::Ref<tolvi::audio::AudioSource> backgroundAudioSource, normalAudioSource, timeUpAudioSource, ballGenerateAudioSource;
  std::vector<Clip> game123TimerClip, allBingoBallAudioClip;
  Clip goSoundClip, bingoSoundClip, last30SecondsSoundClip, daubMatchClip, wrongDaubClip, timeUpSound, winningClip, backgroundClip;
  int isBgSound = 1;
  int allOtherSound = 1, timeUp = 1, ballGenerate = 1;
  tolvi::core::Ref<tolvi::core::Object> musicOn, musicOff;
  bool isMusicOn = true;

  void AllOthersAudioClip(const Clip& audioClip);
  void TimeUpAudioClipPlay(const Clip& audioClip);
  void BallGenerateClip(const Clip& audioClip);
  void BGAudioPlay();
  void OnMusicButtonClick();

  // The effect of a clip name the table uses ("daubMatchClip", "Count3", ...); null for none.
  Clip effectNamed(std::string_view name) const;
  // The call of a ball number (1 to 75); null, logged, for another.
  Clip ballCall(int number) const;
  // The four sources by the table's names: "music", "effect", "timeUp", "ballCall", "all".
  void stop(std::string_view source);
  void clearClip(std::string_view source);

 protected:
  void onWake() override;

 private:
  void musicState(bool on);
  void everySource(bool play);
  std::vector<tolvi::audio::AudioSource*> sources() const;
};

}  // namespace Bingo
