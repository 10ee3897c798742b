#pragma once
// Mono samples in [-1, 1] at one rate, and the few shapes the game sounds are made of: tones with
// a quick attack and an exponential decay, glides, and filtered noise. Noise comes from a seeded
// generator, so the same call gives the same samples on every machine and run.

#include <cstdint>
#include <vector>

namespace tolvi::soundgen {

inline constexpr int kRate = 22050;

using Samples = std::vector<float>;

Samples silence(double seconds);

struct Tone {
  double hz = 440;
  double toHz = 0;        // > 0: the pitch glides there over the length
  double seconds = 0.2;
  float gain = 0.5f;
  double attack = 0.005;  // seconds to full gain
  double decay = 10;      // e-foldings per second after the attack
  float overtone = 0;     // gain of the octave above, relative to the tone
};
// Adds the tone from `at` seconds on (what falls past the end is dropped).
void addTone(Samples& out, double at, const Tone& tone);

struct Noise {
  double seconds = 0.1;
  float gain = 0.5f;
  double attack = 0.002;
  double decay = 30;
  double low = 0.0;   // one-pole low-pass coefficients in (0, 1]: the band kept lies between
  double high = 1.0;  // the slow (low) and the fast (high) smoothing of the noise
  std::uint32_t seed = 1;
};
void addNoise(Samples& out, double at, const Noise& noise);

// Scales the samples so the loudest one has magnitude `peak`, and fades the last `fade` seconds
// to zero (no click at the end or at a loop's seam).
void finish(Samples& out, float peak, double fade = 0.004);

}  // namespace tolvi::soundgen
