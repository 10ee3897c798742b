/*
 * Plays named effects on one source and switches the music and warning sources, keeping the wanted
 * state in its own fields so that it can be read even where a source is absent. Volume and playing
 * are separate: muting does not stop a source.
 */
#include "yahtzee_audio_manager.h"

namespace Yahtzee {

void Yahtzee_AudioManager::Audio_Play(const std::string& clip) {
  // Recorded before the lookup, so a name without a clip is listed too.
  played_.push_back(clip);
  if (played_.size() > kKeptClips) played_.pop_front();
  auto found = clips.find(clip);
  if (!audioSource || found == clips.end() || !found->second) return;
  audioSource->setClip(found->second);
  audioSource->play();
}

void Yahtzee_AudioManager::SetSound(bool on) {
  effects_ = buttons_ = on ? 1.0f : 0.0f;
  if (audioSource) audioSource->setVolume(effects_);
}

void Yahtzee_AudioManager::SetMusic(bool on) {
  musicVolume_ = warningVolume_ = on ? 0.8f : 0.0f;
  if (BG_audioSource) BG_audioSource->setVolume(musicVolume_);
  if (WarnTime_audioSource) WarnTime_audioSource->setVolume(warningVolume_);
}

void Yahtzee_AudioManager::PlayMusic(bool on) {
  music_ = on;
  if (!BG_audioSource) return;
  if (on && !BG_audioSource->isPlaying()) BG_audioSource->play();
  if (!on) BG_audioSource->stop();
}

void Yahtzee_AudioManager::PlayWarning(bool on) {
  // Counts changes from off to on; repeating true adds nothing.
  if (on && !warning_) ++warningStarts_;
  warning_ = on;
  if (!WarnTime_audioSource) return;
  if (on && !WarnTime_audioSource->isPlaying()) WarnTime_audioSource->play();
  if (!on) WarnTime_audioSource->stop();
}

}  // namespace Yahtzee
