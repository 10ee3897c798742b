// The Ludo scene's clips, named as its sound manager asks for them: tokenMoveAudio (a step),
// trunAudio (the own turn), timerAudio (the turn's last seconds, looped), killAudio,
// winAudio, loseAudio, tokenEnterHomeAudio, tokenEnterSafeZoneAudio, diceAnimationAudio, the
// emoji sounds emoji0 ... emoji11 and the music loop bgMusic.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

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

// A token set down on the next square: a light plastic tap.
Samples step() {
  Samples s = silence(0.09);
  addNoise(s, 0, {.seconds = 0.03, .gain = 0.5f, .attack = 0.001, .decay = 120, .low = 0.1, .high = 0.7, .seed = 31});
  addTone(s, 0, {.hz = 880, .toHz = 660, .seconds = 0.07, .gain = 0.45f, .attack = 0.001, .decay = 60});
  finish(s, 0.7f);
  return s;
}

// The dice rattling in the cup and landing.
Samples diceRoll() {
  Samples s = silence(0.6);
  for (int k = 0; k < 7; ++k) {
    addNoise(s, 0.06 * k, {.seconds = 0.04, .gain = 0.45f - 0.03f * static_cast<float>(k), .attack = 0.001, .decay = 110,
                           .low = 0.15, .high = 0.9, .seed = static_cast<std::uint32_t>(40 + k)});
  }
  addTone(s, 0.46, {.hz = 240, .toHz = 180, .seconds = 0.12, .gain = 0.5f, .attack = 0.002, .decay = 30});
  finish(s, 0.8f);
  return s;
}

Samples tick() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = 1200, .seconds = 0.05, .gain = 0.5f, .attack = 0.001, .decay = 70});
  finish(s, 0.6f);
  return s;
}

Samples capture() {
  Samples s = silence(0.45);
  addTone(s, 0, {.hz = 520, .toHz = 130, .seconds = 0.4, .gain = 0.55f, .attack = 0.003, .decay = 7, .overtone = 0.4f});
  addNoise(s, 0, {.seconds = 0.15, .gain = 0.3f, .attack = 0.002, .decay = 25, .low = 0.05, .high = 0.6, .seed = 61});
  finish(s, 0.85f);
  return s;
}

// Four bars of 2 s (C, Am, F, G), every note decayed by the bar's end so the loop joins.
Samples music() {
  constexpr double kBar = 2.0;
  const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  Samples s = silence(kBar * 8);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double start = kBar * bar;
    addTone(s, start, {.hz = hz(chord[0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.02, .decay = 2.2, .overtone = 0.2f});
    for (int i = 0; i < 4; ++i) {
      addTone(s, start + 0.5 * i, {.hz = hz(chord[static_cast<std::size_t>((i * 2) % 3)] + 12), .seconds = 0.4, .gain = 0.15f,
                                   .attack = 0.01, .decay = 9, .overtone = 0.1f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet ludoSounds() {
  SoundSet set{"ludo_sounds",
               {{"tokenMoveAudio", step},
                {"trunAudio", [] { return notes({72, 79}, 0.09, 0.2, 0.45f); }},
                {"timerAudio", tick},
                {"killAudio", capture},
                {"winAudio", [] { return notes({72, 76, 79, 84}, 0.14, 0.5); }},
                {"loseAudio", [] { return notes({67, 63, 60, 55}, 0.18, 0.5, 0.45f); }},
                {"tokenEnterHomeAudio", [] { return notes({76, 79, 84, 88}, 0.08, 0.3); }},
                {"tokenEnterSafeZoneAudio", [] { return notes({79, 84}, 0.06, 0.18, 0.4f); }},
                {"diceAnimationAudio", diceRoll},
                {"bgMusic", music}}};
  for (int i = 0; i < 12; ++i) {
    const int base = 70 + (i % 6) * 2;
    set.sounds.push_back({"emoji" + std::to_string(i), [base] { return notes({base, base + 5}, 0.08, 0.16, 0.4f); }});
  }
  return set;
}

const SetRegistration kRegistration{ludoSounds};

}  // namespace tolvi::soundgen
