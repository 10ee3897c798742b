#include "silent_backend.h"

#include <algorithm>

#include "tolvi/core/engine.h"

namespace tolvi::audio {

SilentBackend::SilentBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

double SilentBackend::now() const {
  if (clock_) return clock_();
  core::Engine* engine = core::Engine::currentOrNull();
  return engine != nullptr ? engine->realTime() : 0;
}

double SilentBackend::played(const State& s) const {
  return s.paused ? s.played : s.played + (now() - s.since) * s.pitch;
}

AudioBackend::Voice SilentBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                        const SoundSettings& settings) {
  std::erase_if(voices_, [this](const auto& v) { return !playing(v.first); });
  if (!clip) return 0;
  State s;
  s.length = clip->length();
  s.pitch = std::max(settings.pitch, 0.01f);
  s.loop = settings.loop;
  s.since = now();
  Voice voice = next_++;
  voices_.emplace(voice, s);
  return voice;
}

void SilentBackend::stop(Voice voice) { voices_.erase(voice); }

void SilentBackend::setPaused(Voice voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused == paused) return;
  State& s = it->second;
  s.played = played(s);
  s.since = now();
  s.paused = paused;
}

bool SilentBackend::playing(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || played(it->second) < it->second.length;
}

std::unique_ptr<AudioBackend> makeSilentBackend(std::function<double()> clock) {
  return std::make_unique<SilentBackend>(std::move(clock));
}

}  // namespace tolvi::audio
