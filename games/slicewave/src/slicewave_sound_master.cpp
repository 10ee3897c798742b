/*
 * Turns effects raised through `AllAction::PlaySoundEvent` into clips on one of two audio sources.
 * `onWake` finds the sources and stores them in static references, so the static channel methods
 * need no instance; while a reference is empty they do nothing for that channel. Effects are heard
 * between `onEnable` and `onDisable`.
 */
#include "slicewave_sound_master.h"

#include "slicewave_all_action.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"

namespace Slicewave {

namespace core = tolvi::core;
using Clip = std::shared_ptr<const tolvi::audio::AudioClip>;

namespace {

Clip randomOf(const std::vector<Clip>& clips) {
  if (clips.empty()) return nullptr;
  // The upper bound is exclusive: three clips give 0, 1 or 2. The empty list has returned above,
  // as there would be nothing to draw from.
  return clips[static_cast<std::size_t>(core::Random::shared().intRange(0, static_cast<int>(clips.size())))];
}

}  // namespace

void SoundMaster::onWake() {
  core::Object& self = object();
  soundSource = self.childCount() > 0 ? self.child(0)->getComponent<tolvi::audio::AudioSource>() : nullptr;
  bGSource = self.childCount() > 1 ? self.child(1)->getComponent<tolvi::audio::AudioSource>() : nullptr;
}

void SoundMaster::onEnable() {
  AllAction::PlaySoundEvent().join(this, [this](SoundEffects effect) { PlaySoundEffect(effect); });
}

void SoundMaster::onDisable() { AllAction::PlaySoundEvent().leave(this); }

void SoundMaster::PlaySoundEffect(SoundEffects soundEffects) {
  Clip clip;
  if (soundEffects == SoundEffects::Splatter) {
    clip = randomOf(splatterSound);
  } else if (soundEffects == SoundEffects::Blade) {
    clip = randomOf(bladeSounds);
  } else {
    const auto at = static_cast<std::size_t>(soundEffects);
    // With five clips, values 0 to 4 find one; GameStart (6) leaves `clip` null and ends in the
    // warning below.
    if (at < audioClips.size()) clip = audioClips[at];
  }
  if (!clip) {
    core::logWarning("SoundMaster || no clip for " + std::string(tolvi::json::enumName(soundEffects)));
    return;
  }
  PlayOnce(clip);
}

void SoundMaster::PlayOnce(const Clip& clip) {
  if (clip && soundSource) soundSource->playOneShot(clip);
}

void SoundMaster::PlayMusic() {
  if (bGSource) bGSource->play();
}

void SoundMaster::StopMusic() {
  if (bGSource) bGSource->stop();
}

void SoundMaster::StopAll() {
  if (soundSource) soundSource->stop();
  if (bGSource) bGSource->stop();
}

}  // namespace Slicewave
