#pragma once
// Where sounds go. A backend plays voices (a source's clip or one of its one-shots) and keeps a
// record of every call the sources make, which the test driver reads.
//
// Backends: SDL_mixer for a real window (opened at the first sound; when no audio device opens it
// logs a warning once and goes on silently) and the silent backend of headless runs and tests.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/audio/clip.h"

namespace tolvi::audio {

struct SoundSettings {
  float volume = 1;  // 0..1 (a one-shot's scale already applied)
  float pitch = 1;
  bool loop = false;
  bool muted = false;
};

enum class SoundCallKind { Play, PlayOneShot, Stop, Pause, Unpause, Settings };
std::string_view soundCallName(SoundCallKind kind);

// One call of a source, as the source saw it.
struct SoundCall {
  SoundCallKind kind = SoundCallKind::Play;
  std::string source;  // object path
  std::string clip;    // the clip's name; "" when none
  float volume = 1;    // a one-shot: the source volume times its scale
  float pitch = 1;
  bool loop = false;
  bool muted = false;
  double time = 0;  // real seconds
};

// Keeps the most recent calls (a long session drops the oldest).
class AudioRecorder {
 public:
  static constexpr std::size_t kLimit = 10000;
  void record(SoundCall call);
  std::vector<SoundCall> calls() const { return {calls_.begin(), calls_.end()}; }
  std::vector<SoundCall> callsOf(std::string_view source) const;
  void clear() { calls_.clear(); }

 private:
  std::deque<SoundCall> calls_;
};

class AudioBackend {
 public:
  using Voice = std::uint64_t;  // 0: none

  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // Starts a voice from the clip's start; 0 when it cannot play (logged).
  virtual Voice play(const std::shared_ptr<const AudioClip>& clip, const SoundSettings& settings) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setPaused(Voice voice, bool paused) = 0;
  // Volume and mute of a playing voice.
  virtual void apply(Voice voice, const SoundSettings& settings) = 0;
  // Not finished and not stopped (a paused voice counts).
  virtual bool playing(Voice voice) const = 0;

  AudioRecorder& recorder() { return recorder_; }

 private:
  AudioRecorder recorder_;
};

// The silent backend: plays nothing, keeps time. A voice lasts its clip's length divided by its
// pitch on `clock` (real seconds; the current engine's real time when not given), paused time
// excluded; a looping voice lasts until stopped.
std::unique_ptr<AudioBackend> makeSilentBackend(std::function<double()> clock = {});

// SDL_mixer. The pitch of a voice is fixed when it starts (the clip is resampled); loop changes
// count from the next play.
std::unique_ptr<AudioBackend> makeSdlMixerBackend();

}  // namespace tolvi::audio
