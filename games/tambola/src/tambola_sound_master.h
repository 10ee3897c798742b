#pragma once
// The sound component: one-shot effects and looping background music under the switches of
// `Status`, and the buttons of the settings popup that toggle them.
//
// Rules:
// - An effect (welcome, call-outs, countdown, claim, winning, game over) plays only with
//   "EFFECTSOUND" and "DISABLE" on; the tap click only with "SOUND" and "DISABLE" on.
// - The music plays only with "MUSIC" and "DISABLE" both on, whichever button asks for it.
// - The master button flips "DISABLE" and brings the three others to its new value through their
//   own buttons (music, effects, sound, in that order): afterwards all four are equal.
// - "VIBRATION" is kept in the store; nothing here reads or writes it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/audio/clip.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/ui/image.h"

namespace Tambola {

using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

class SoundMaster : public tolvi::core::SingleComponent<SoundMaster, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SoundMaster* instance() { return current(); }

  std::vector<Clip> allBallAudio;  // element n - 1 for number n
  std::vector<Clip> allPattern;    // each named by a pattern type
  Clip welcomeTambolaAudio, winningAudio, clickAudio, gameOverAudio, countDownTimeAudio, musicAudio;
  tolvi::core::Ref<tolvi::audio::AudioSource> clipAudioSource, loopAudioSource;
  tolvi::core::Ref<tolvi::ui::Image> disableBtn, disableSoundBtn, gameBtn, effectBtn;
  std::shared_ptr<tolvi::ui::Sprite> onBtnSprite, offBtnSprite, onSoundBtnSprite, offSoundBtnSprite;

  void ClipPlayOnCall(const Clip& clip);
  void ClickAudioPlay();
  // The call-out of a number 1 to 90; any other number is logged and plays nothing.
  void PlayBall(int number);
  // The claim sound of a pattern type; none of that name plays nothing.
  void PlayPattern(std::string_view type);
  void StopEffects();
  void PlayMusicIfOn();
  void PauseMusic();
  bool musicPlaying() const { return loopAudioSource && loopAudioSource->isPlaying(); }
  void ChangeSprite();
  void SoundBtnClick();
  void MusicBtnClick();
  void EffectSoundBtnClick();
  void DisableAllBtnClick();
  void VibrationBtnClick() {}

 protected:
  void onStart() override { ChangeSprite(); }

 private:
  bool musicPaused_ = false;
};

}  // namespace Tambola
