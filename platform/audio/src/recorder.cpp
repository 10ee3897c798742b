/*
 * Names the kinds of sound call and keeps the recorded calls in order, oldest first.
 */
#include <array>

#include "tolvi/audio/backend.h"

namespace tolvi::audio {

std::string_view soundCallName(SoundCallKind kind) {
  // Indexed by the value of SoundCallKind, so the order must match the enum. A kind beyond the
  // table reads as "unknown".
  static constexpr std::array<std::string_view, 6> kNames = {"play",  "playOneShot", "stop",
                                                              "pause", "unpause",     "settings"};
  auto i = static_cast<std::size_t>(kind);
  return i < kNames.size() ? kNames[i] : "unknown";
}

void AudioRecorder::record(SoundCall call) {
  if (calls_.size() >= kLimit) calls_.pop_front();
  calls_.push_back(std::move(call));
}

std::vector<SoundCall> AudioRecorder::callsOf(std::string_view source) const {
  std::vector<SoundCall> out;
  for (const SoundCall& c : calls_) {
    if (c.source == source) out.push_back(c);
  }
  return out;
}

}  // namespace tolvi::audio
