/*
 * Plays the table's sounds through one shared effects source and keeps the music button's state in
 * the preference store. One-shots go through `PlayOneShot`, while `Sound_TimerEnds` gives the
 * source a looping clip that has to be ended with `StopMusic`. The flag is read from the store at
 * start; each toggle writes it back and repaints the button pictures.
 */
#include "tcp_audio_manager.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

void TCP_AudioManager::onStart() {
  TCP_StackManager::action_OnReset().join(this, [this] { StopMusic(); });
  SoundActiveOnStartCheck();
}

void TCP_AudioManager::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_AudioManager::PlayOneShot(float volumn, const Clip& audio) {
  auto* source = AudioSource_SFX.get();
  if (!source || !audio) return;
  source->setVolume(volumn);
  source->playOneShot(audio);
}

void TCP_AudioManager::Sound_ButtonPressed() {
  tolvi::core::logInfo("Pressed");
  PlayOneShot(1, audioClip_OnButtonPressed);
}

void TCP_AudioManager::Sound_TimerEnds() {
  auto* source = AudioSource_SFX.get();
  if (!source || !audioClip_OnPack) return;
  source->setClip(audioClip_OnPack);
  source->setVolume(1);
  source->setLoop(true);
  source->play();
}

void TCP_AudioManager::StopMusic() {
  auto* source = AudioSource_SFX.get();
  if (!source) return;
  source->setPitch(1);
  source->setVolume(1);
  source->stop();
  // Undoes what `Sound_TimerEnds` set, so a later `play` does not repeat its clip.
  source->setLoop(false);
  source->setClip(nullptr);
}

void TCP_AudioManager::SoundActiveOnStartCheck() {
  auto* store = tolvi::prefs::Store::current();
  // The stored value is inverted: 0 means on, so a missing entry or a missing store gives on.
  isMusicEnabled = !store || store->getInt(kMusicPreference, 0) == 0;
  tolvi::core::logInfo(std::string("IS SOUND ON = ") + (isMusicEnabled ? "True" : "False"));
  MusicCheck();
}

void TCP_AudioManager::MusicCheck() {
  const auto& sprite = isMusicEnabled ? M_Sprite_On : M_Sprite_Off;
  for (auto& image : Image_Music) {
    if (auto* i = image.get(); i && sprite) i->setSprite(sprite);
  }
}

void TCP_AudioManager::SetMusicOnOff() {
  isMusicEnabled = !isMusicEnabled;
  // Without a store the choice still changes here, but it is not kept.
  if (auto* store = tolvi::prefs::Store::current()) store->setInt(kMusicPreference, isMusicEnabled ? 0 : 1);
  MusicCheck();
}

}  // namespace TeenPatti
