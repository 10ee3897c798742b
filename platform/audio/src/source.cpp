/*
 * Plays one clip and overlapping one-shots for a source, as voices of the current AudioSystem's
 * backend. A call checks or clamps its input, is recorded through note(), then acts on the backend
 * if there is one, so a record tells what was asked for, not what was heard. voice_ holds the
 * clip's voice, 0 for none, and oneShots_ the others with their volume scale, from which a later
 * volume or mute change is worked out again per voice. paused_ covers both kinds.
 */
#include "tolvi/audio/source.h"

#include <algorithm>
#include <cmath>

#include "tolvi/audio/audio_system.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace tolvi::audio {
namespace {

// Looked up afresh at each use and null while no AudioSystem is current, so callers check it
// first.
AudioBackend* backend() {
  AudioSystem* system = AudioSystem::current();
  return system != nullptr ? &system->backend() : nullptr;
}

// NaN and infinities take the fallback, since std::clamp would let a NaN through.
float clampOr(float v, float lo, float hi, float fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

// The object's path as Object::path() writes it, in one string: every recorded call carries it,
// and putting it together level by level allocates once per level.
std::string pathOf(const core::Object& object) {
  constexpr int kDepth = 16;
  const core::Object* chain[kDepth];
  int depth = 0;
  std::size_t size = 0;
  // Collects names from the object up to its root. Each counts one separator, one too many in
  // total: "Table/Sfx" gives 6 + 4 = 10, and 9 are reserved.
  for (const core::Object* o = &object; o != nullptr; o = o->parent()) {
    // Sixteen names fit; a seventeenth hands the work to Object::path().
    if (depth == kDepth) return object.path();
    chain[depth++] = o;
    size += o->name().size() + 1;
  }
  std::string path;
  path.reserve(size - 1);
  path += chain[depth - 1]->name();
  for (int i = depth - 2; i >= 0; --i) {
    path += '/';
    path += chain[i]->name();
  }
  return path;
}

}  // namespace

SoundSettings AudioSource::settings(float scale, bool loop) const {
  return {std::clamp(volume_ * scale, 0.0f, 1.0f), pitch_, loop, mute_};
}

void AudioSource::note(SoundCallKind kind, const std::string& clip, float volume) const {
  AudioBackend* b = backend();
  if (b == nullptr) return;
  core::Engine* engine = core::Engine::currentOrNull();
  b->recorder().record({kind, pathOf(object()), clip, volume, pitch_,
                        kind == SoundCallKind::PlayOneShot ? false : loop_, mute_,
                        engine != nullptr ? engine->realTime() : 0});
}

void AudioSource::prune() {
  // Ended one-shots are dropped only when the list is full (before it would grow): a voice that
  // ended is a no-op to stop, pause or change in every backend, and asking after each at every
  // one-shot was most of a one-shot's cost.
  if (oneShots_.size() < oneShots_.capacity()) return;
  // If all are still playing nothing is erased, and the caller's push_back grows the list.
  AudioBackend* b = backend();
  std::erase_if(oneShots_, [b](const OneShot& s) { return b == nullptr || !b->playing(s.voice); });
}

bool AudioSource::canPlay(const AudioClip* clip, const char* missing) const {
  if (clip == nullptr) {
    core::logWarning("Audio || " + object().path() + missing);
    return false;
  }
  if (!isActiveAndEnabled()) {
    core::logWarning("Audio || " + object().path() + " is not active; " + clip->name() +
                     " does not play");
    return false;
  }
  return true;
}

void AudioSource::play() {
  if (!canPlay(clip_.get(), " has no clip to play")) return;
  note(SoundCallKind::Play, clip_->name(), volume_);
  AudioBackend* b = backend();
  if (b == nullptr) return;
  if (voice_ != 0) b->stop(voice_);
  voice_ = b->play(clip_, settings(1, loop_));
  // Starting the clip ends the source's pause, so one-shots held by it resume too.
  if (paused_) {
    paused_ = false;
    for (const OneShot& s : oneShots_) b->setPaused(s.voice, false);
  }
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!canPlay(clip.get(), " was given no clip for a one-shot")) return;
  // The scale may exceed 1 because only its product with the volume is limited: volume 0.1 at
  // scale 5 plays at 0.5.
  float scale = clampOr(volumeScale, 0, 1e6f, 1);
  note(SoundCallKind::PlayOneShot, clip->name(), std::clamp(volume_ * scale, 0.0f, 1.0f));
  AudioBackend* b = backend();
  if (b == nullptr) return;
  prune();
  AudioBackend::Voice voice = b->play(clip, settings(scale, false));
  if (voice == 0) return;
  if (paused_) b->setPaused(voice, true);
  oneShots_.push_back({voice, scale, clip});
}

// Silences everything without recording a call; stop() adds the record. The ids must reach the
// backend before they are forgotten here.
void AudioSource::halt() {
  AudioBackend* b = backend();
  if (b != nullptr) {
    if (voice_ != 0) b->stop(voice_);
    for (const OneShot& s : oneShots_) b->stop(s.voice);
  }
  voice_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::stop() {
  note(SoundCallKind::Stop, clipName(), volume_);
  halt();
}

void AudioSource::pause() { hold(true); }

void AudioSource::unpause() { hold(false); }

void AudioSource::hold(bool paused) {
  if (paused_ == paused) return;
  note(paused ? SoundCallKind::Pause : SoundCallKind::Unpause, clipName(), volume_);
  // Set even without a backend, so the state is remembered and asking for it again stays
  // unrecorded.
  paused_ = paused;
  AudioBackend* b = backend();
  if (b == nullptr) return;
  if (voice_ != 0) b->setPaused(voice_, paused);
  for (const OneShot& s : oneShots_) b->setPaused(s.voice, paused);
}

// A backend counts a paused voice as playing, so the source's own pause is checked as well.
bool AudioSource::isPlaying() const {
  AudioBackend* b = backend();
  return b != nullptr && voice_ != 0 && !paused_ && b->playing(voice_);
}

void AudioSource::applyToVoices() {
  AudioBackend* b = backend();
  if (b == nullptr) return;
  if (voice_ != 0) b->apply(voice_, settings(1, loop_));
  for (const OneShot& s : oneShots_) b->apply(s.voice, settings(s.scale, false));
}

void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  note(SoundCallKind::Settings, clipName(), volume_);
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  note(SoundCallKind::Settings, clipName(), volume_);
  applyToVoices();
}

void AudioSource::setVolume(float volume) {
  // A non-finite volume falls back to the current one and so ends at the next line, unrecorded.
  volume = clampOr(volume, 0, 1, volume_);
  if (volume == volume_) return;
  volume_ = volume;
  note(SoundCallKind::Settings, clipName(), volume_);
  applyToVoices();
}

void AudioSource::setPitch(float pitch) {
  pitch = clampOr(pitch, kMinPitch, kMaxPitch, pitch_);
  if (pitch == pitch_) return;
  pitch_ = pitch;
  note(SoundCallKind::Settings, clipName(), volume_);
}

void AudioSource::onDisable() {
  // voice_ stays set after a clip ends by itself, so disabling then still records a stop; a source
  // with no voices records none.
  if (voice_ != 0 || !oneShots_.empty()) stop();
}

void AudioSource::onDestroy() { halt(); }

}  // namespace tolvi::audio
