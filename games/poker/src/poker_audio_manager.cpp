/*
 * Fills a fixed array of clips from the scene's art and plays them by index through one
 * AudioSource, which onWake finds on the object or adds; until LoadClips has run, PlaySound finds
 * no clip and only logs.
 */
#include "poker_audio_manager.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/shell/scene_parts.h"

namespace Merge_Poker {

void AudioManager::onWake() {
  if (!ThisAudio) ThisAudio = getComponent<tolvi::audio::AudioSource>();
  if (!ThisAudio) ThisAudio = object().addComponent<tolvi::audio::AudioSource>();
}

void AudioManager::LoadClips(TolviSDK::SceneArt& art) {
  for (int i = 0; i < kSounds; ++i) gameAudios[static_cast<std::size_t>(i)] = art.clip("Sound" + std::to_string(i));
}

void AudioManager::PlaySound(int index) {
  // The range test comes first so that -1 or 10 is turned away before it can index the array.
  if (index < 0 || index >= kSounds || !gameAudios[static_cast<std::size_t>(index)]) {
    tolvi::core::logWarning("AudioManager || PlaySound || no clip " + std::to_string(index));
    return;
  }
  if (!ThisAudio) return;
  ThisAudio->stop();
  ThisAudio->setClip(gameAudios[static_cast<std::size_t>(index)]);
  ThisAudio->play();
  lastPlayed_ = index;
}

}  // namespace Merge_Poker
