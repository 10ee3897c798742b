#pragma once

#include <functional>
#include <vector>

#include "tolvi/audio/backend.h"

namespace tolvi::audio {

class SilentBackend final : public AudioBackend {
 public:
  explicit SilentBackend(std::function<double()> clock);
  std::string_view name() const override { return "silent"; }
  Voice play(const std::shared_ptr<const AudioClip>& clip, const SoundSettings& settings) override;
  void stop(Voice voice) override;
  void setPaused(Voice voice, bool paused) override;
  void apply(Voice, const SoundSettings&) override {}
  bool playing(Voice voice) const override;

 private:
  struct State {
    Voice voice = 0;
    double length = 0;  // seconds of the clip at pitch 1
    float pitch = 1;
    bool loop = false;
    double played = 0;  // clip seconds played before `since`
    double since = 0;   // clock time the voice last resumed
    bool paused = false;
  };
  double now() const;
  static double played(const State& s, double now);
  static bool sounding(const State& s, double now);
  State* find(Voice voice);
  const State* find(Voice voice) const;

  std::function<double()> clock_;
  // A handful of voices at a time (ended ones go at the next play): a list searched in place
  // keeps a play free of allocations.
  std::vector<State> voices_;
  Voice next_ = 1;
};

}  // namespace tolvi::audio
