/*
 * Mixes shapes into a buffer whose length silence fixes. addTone and addNoise add to what is there
 * without clamping, so finish must come last to bring the sum to its peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvi::soundgen {
namespace {

// Negative times count as 0 and fractions of a frame are dropped: 0.07 s is 1543 frames.
std::size_t frameAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

// Rises linearly to 1, then decays exponentially. A zero attack skips the first branch, so it
// never divides by zero.
double envelope(double t, double attack, double decay) {
  return t < attack ? t / attack : std::exp(-(t - attack) * decay);
}

}  // namespace

Samples silence(double seconds) { return Samples(frameAt(seconds), 0.0f); }

void addTone(Samples& out, double at, const Tone& tone) {
  const std::size_t first = frameAt(at);
  const std::size_t count = frameAt(tone.seconds);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = tone.toHz > 0 ? tone.hz + (tone.toHz - tone.hz) * t / tone.seconds : tone.hz;
    // Phase is accumulated per frame so that a gliding pitch bends smoothly, without jumps in the
    // wave.
    phase += 2 * std::numbers::pi * hz / kRate;
    const double wave = std::sin(phase) + tone.overtone * std::sin(2 * phase);
    out[first + i] += static_cast<float>(tone.gain * envelope(t, tone.attack, tone.decay) * wave);
  }
}

void addNoise(Samples& out, double at, const Noise& noise) {
  const std::size_t first = frameAt(at);
  const std::size_t count = frameAt(noise.seconds);
  // Xorshift would stay at zero forever from a zero state.
  std::uint32_t state = noise.seed != 0 ? noise.seed : 1;
  double slow = 0, fast = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    fast += noise.high * (white - fast);
    slow += noise.low * (white - slow);
    const double t = static_cast<double>(i) / kRate;
    // The difference of the two smoothings removes what lies below the slow one, leaving a band.
    out[first + i] += static_cast<float>(noise.gain * envelope(t, noise.attack, noise.decay) * (fast - slow));
  }
}

void finish(Samples& out, float peak, double fade) {
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::abs(s));
  // A silent buffer stays silent instead of dividing by zero.
  const float scale = loudest > 0 ? peak / loudest : 0;
  const std::size_t fadeFrames = std::min(out.size(), frameAt(fade));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t left = out.size() - i;
    // `left` counts down to 1, so with 88 fade frames the last sample keeps 1/88 of its level.
    const float tail = left < fadeFrames ? static_cast<float>(left) / static_cast<float>(fadeFrames) : 1.0f;
    out[i] *= scale * tail;
  }
}

}  // namespace tolvi::soundgen
