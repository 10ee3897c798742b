/*
 * Keeps the time of voices without making sound. Each voice stores the clip seconds played up to a
 * moment and that moment, and its progress is worked out when asked for, so no update per frame is
 * needed. Finished voices stay in the list until the next play() removes them.
 */
#include "silent_backend.h"

#include <algorithm>

#include "tolvi/core/engine.h"

namespace tolvi::audio {

SilentBackend::SilentBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

double SilentBackend::now() const {
  if (clock_) return clock_();
  core::Engine* engine = core::Engine::currentOrNull();
  // Without an engine time stands still at 0.
  return engine != nullptr ? engine->realTime() : 0;
}

double SilentBackend::played(const State& s, double now) {
  // With 1 second played by time 10 and pitch 2, the result at 10.5 is 2.
  return s.paused ? s.played : s.played + (now - s.since) * s.pitch;
}

bool SilentBackend::sounding(const State& s, double now) { return s.loop || played(s, now) < s.length; }

SilentBackend::State* SilentBackend::find(Voice voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const State& s) { return s.voice == voice; });
  return it != voices_.end() ? &*it : nullptr;
}

const SilentBackend::State* SilentBackend::find(Voice voice) const {
  return const_cast<SilentBackend*>(this)->find(voice);
}

AudioBackend::Voice SilentBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                        const SoundSettings& settings) {
  const double t = now();
  std::erase_if(voices_, [t](const State& s) { return !sounding(s, t); });
  if (!clip) return 0;
  State s;
  s.voice = next_++;
  s.length = clip->length();
  // A pitch of 0 or less would keep the voice from ever finishing.
  s.pitch = std::max(settings.pitch, 0.01f);
  s.loop = settings.loop;
  s.since = t;
  voices_.push_back(s);
  return s.voice;
}

void SilentBackend::stop(Voice voice) {
  if (State* s = find(voice)) voices_.erase(voices_.begin() + (s - voices_.data()));
}

void SilentBackend::setPaused(Voice voice, bool paused) {
  State* s = find(voice);
  if (s == nullptr || s->paused == paused) return;
  const double t = now();
  // The progress is stored before the flag flips, because played() reads that flag. On resuming it
  // returns the stored value, and the new `since` leaves the pause out.
  s->played = played(*s, t);
  s->since = t;
  s->paused = paused;
}

bool SilentBackend::playing(Voice voice) const {
  const State* s = find(voice);
  return s != nullptr && sounding(*s, now());
}

std::unique_ptr<AudioBackend> makeSilentBackend(std::function<double()> clock) {
  return std::make_unique<SilentBackend>(std::move(clock));
}

}  // namespace tolvi::audio
