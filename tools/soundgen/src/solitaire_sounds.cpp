// The Solitaire scene's clips, named as its audio manager's fields: the effects cardSwipeMusic,
// cardEndDragMusic, setColumnMusic, setFoundationMusic, undoMusic and winMusic, the timer's
// timeUp, and the music loop gameSoundMusic.

#include <array>
#include <cmath>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A card sliding over felt: a soft band of noise.
Samples swipe(double seconds, double low, double high, std::uint32_t seed) {
  Samples s = silence(seconds);
  addNoise(s, 0, {.seconds = seconds * 0.9, .gain = 0.5f, .attack = 0.01, .decay = 14, .low = low, .high = high, .seed = seed});
  finish(s, 0.7f);
  return s;
}

// A card laid down: a short tap with a little body.
Samples tap(double pitch, std::uint32_t seed) {
  Samples s = silence(0.14);
  addNoise(s, 0, {.seconds = 0.04, .gain = 0.5f, .attack = 0.001, .decay = 110, .low = 0.05, .high = 0.6, .seed = seed});
  addTone(s, 0, {.hz = pitch, .toHz = pitch * 0.8, .seconds = 0.1, .gain = 0.4f, .attack = 0.002, .decay = 40});
  finish(s, 0.8f);
  return s;
}

Samples notes(std::initializer_list<int> pitches, double step, double length, float gain = 0.5f) {
  Samples s = silence(step * static_cast<double>(pitches.size()) + length);
  double at = 0;
  for (int p : pitches) {
    addTone(s, at, {.hz = hz(p), .seconds = length, .gain = gain, .attack = 0.005, .decay = 6, .overtone = 0.25f});
    at += step;
  }
  finish(s, 0.7f);
  return s;
}

Samples tick() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = 1320, .seconds = 0.08, .gain = 0.5f, .attack = 0.002, .decay = 40});
  finish(s, 0.6f);
  return s;
}

// Eight bars of 2 s in a light major mood (C, Am, F, G twice), every note decayed by the bar's
// end so that the loop joins without a seam.
Samples music() {
  constexpr double kBar = 2.0;
  const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  Samples s = silence(kBar * 8);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double start = kBar * bar;
    addTone(s, start, {.hz = hz(chord[0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.02, .decay = 2.2, .overtone = 0.2f});
    for (int i = 0; i < 4; ++i) {
      addTone(s, start + 0.5 * i, {.hz = hz(chord[static_cast<std::size_t>(i % 3)] + 12), .seconds = 0.45, .gain = 0.15f,
                                   .attack = 0.01, .decay = 8, .overtone = 0.1f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet solitaireSounds() {
  return SoundSet{"solitaire_sounds",
                  {{"cardSwipeMusic", [] { return swipe(0.18, 0.1, 0.7, 21); }},
                   {"cardEndDragMusic", [] { return tap(260, 22); }},
                   {"setColumnMusic", [] { return tap(330, 23); }},
                   {"setFoundationMusic", [] { return notes({76, 84}, 0.06, 0.2, 0.45f); }},
                   {"undoMusic", [] { return swipe(0.22, 0.05, 0.4, 24); }},
                   {"winMusic", [] { return notes({72, 76, 79, 84}, 0.12, 0.45); }},
                   {"timeUp", tick},
                   {"gameSoundMusic", music}}};
}

const SetRegistration kRegistration{solitaireSounds};

}  // namespace tolvi::soundgen
