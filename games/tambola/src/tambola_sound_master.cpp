/*
 * Plays effects and music through two audio sources, checking the stored switches of Status at
 * each request. The button methods write a switch first, then start or pause the music where it is
 * concerned, and finally redraw the buttons from the stored values. The only state kept here is
 * whether the music was paused.
 */
#include "tambola_sound_master.h"

#include "tambola_status.h"
#include "tolvi/core/log.h"

namespace Tambola {

namespace core = tolvi::core;

void SoundMaster::ClipPlayOnCall(const Clip& clip) {
  // isDisableSound() is true when sound is allowed, despite its name, hence the negation.
  if (!clip || !Status::isEffectSound() || !Status::isDisableSound() || !clipAudioSource) return;
  clipAudioSource->playOneShot(clip);
}

void SoundMaster::ClickAudioPlay() {
  if (!clickAudio || !Status::isSound() || !Status::isDisableSound() || !clipAudioSource) return;
  clipAudioSource->playOneShot(clickAudio);
}

void SoundMaster::PlayBall(int number) {
  // The limit is the number of loaded entries: with 90 of them, 90 plays element 89, while 0 and
  // 91 are refused.
  if (number < 1 || number > static_cast<int>(allBallAudio.size())) {
    core::logError("SoundMaster || PlayBall || no call-out for the number " + std::to_string(number));
    return;
  }
  ClipPlayOnCall(allBallAudio[static_cast<std::size_t>(number - 1)]);
}

void SoundMaster::PlayPattern(std::string_view type) {
  for (const Clip& clip : allPattern) {
    if (clip && clip->name() == type) {
      ClipPlayOnCall(clip);
      return;
    }
  }
}

void SoundMaster::StopEffects() {
  if (clipAudioSource) clipAudioSource->stop();
}

void SoundMaster::PlayMusicIfOn() {
  if (!Status::isMusic() || !Status::isDisableSound() || !loopAudioSource) return;
  // Checked before isPlaying so that paused music is resumed with unpause and not started with
  // play.
  if (musicPaused_) {
    musicPaused_ = false;
    loopAudioSource->unpause();
    return;
  }
  if (loopAudioSource->isPlaying()) return;
  if (!loopAudioSource->clip()) loopAudioSource->setClip(musicAudio);
  loopAudioSource->setLoop(true);
  loopAudioSource->play();
}

void SoundMaster::PauseMusic() {
  if (!loopAudioSource || !loopAudioSource->isPlaying()) return;
  loopAudioSource->pause();
  musicPaused_ = true;
}

// The names cross over: disableBtn shows the "SOUND" switch and disableSoundBtn the master switch
// "DISABLE".
void SoundMaster::ChangeSprite() {
  auto look = [](const core::Ref<tolvi::ui::Image>& button, bool on, const std::shared_ptr<tolvi::ui::Sprite>& onSprite,
                 const std::shared_ptr<tolvi::ui::Sprite>& offSprite) {
    if (button) button->setSprite(on ? onSprite : offSprite);
  };
  look(disableBtn, Status::isSound(), onBtnSprite, offBtnSprite);
  look(disableSoundBtn, Status::isDisableSound(), onSoundBtnSprite, offSoundBtnSprite);
  look(gameBtn, Status::isMusic(), onBtnSprite, offBtnSprite);
  look(effectBtn, Status::isEffectSound(), onBtnSprite, offBtnSprite);
}

void SoundMaster::SoundBtnClick() {
  Status::setSound(!Status::isSound());
  ChangeSprite();
}

void SoundMaster::MusicBtnClick() {
  Status::setMusic(!Status::isMusic());
  if (Status::isMusic()) {
    PlayMusicIfOn();
  } else {
    PauseMusic();
  }
  ChangeSprite();
}

void SoundMaster::EffectSoundBtnClick() {
  Status::setEffectSound(!Status::isEffectSound());
  ChangeSprite();
}

void SoundMaster::DisableAllBtnClick() {
  const bool on = !Status::isDisableSound();
  Status::setDisableSound(on);
  // Needed when "MUSIC" already equals the new value, as MusicBtnClick is then not called below
  // and would not start or pause anything.
  if (on) {
    PlayMusicIfOn();
  } else {
    PauseMusic();
  }
  // Each button is pressed only if its switch differs, because a press toggles. With music and
  // sound on and effects off, switching the master off presses music and sound and leaves effects
  // alone.
  if (Status::isMusic() != on) MusicBtnClick();
  if (Status::isEffectSound() != on) EffectSoundBtnClick();
  if (Status::isSound() != on) SoundBtnClick();
  ChangeSprite();
}

}  // namespace Tambola
