#include "yahtzee_audio_manager.h"

namespace Yahtzee {

void Yahtzee_AudioManager::Audio_Play(const std::string& clip) {
  played_.push_back(clip);
  if (played_.size() > kKeptClips) played_.pop_front();
}

void Yahtzee_AudioManager::SetSound(bool on) { effects_ = buttons_ = on ? 1.0f : 0.0f; }

void Yahtzee_AudioManager::SetMusic(bool on) { musicVolume_ = warningVolume_ = on ? 0.8f : 0.0f; }

void Yahtzee_AudioManager::PlayMusic(bool on) { music_ = on; }

void Yahtzee_AudioManager::PlayWarning(bool on) {
  if (on && !warning_) ++warningStarts_;
  warning_ = on;
}

}  // namespace Yahtzee
