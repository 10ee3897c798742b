// The Yahtzee scene's clips, named as its sound component's fields: the effects DiceRollSound,
// YatzhySound, ButtonClick, Check_Score_Sound, BonusSound, Playerjoined_Sound, Panel_On, WinSound,
// Loosersound, the music loop BackgroundSound and the last seconds' Warning_Timer_Sound.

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

// Dice shaken in a cup: a run of short knocks.
Samples diceRoll() {
  Samples s = silence(0.34);
  for (int i = 0; i < 7; ++i) {
    const double at = 0.04 * i + 0.006 * (i % 3);
    addNoise(s, at, {.seconds = 0.03, .gain = 0.5f, .attack = 0.001, .decay = 120, .low = 0.1, .high = 0.7,
                     .seed = static_cast<std::uint32_t>(70 + i)});
    addTone(s, at, {.hz = 900.0 + 110 * (i % 4), .seconds = 0.025, .gain = 0.2f, .attack = 0.001, .decay = 140});
  }
  finish(s, 0.8f);
  return s;
}

Samples click() {
  Samples s = silence(0.06);
  addTone(s, 0, {.hz = 2000, .toHz = 1500, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  finish(s, 0.7f);
  return s;
}

// Dice landing in the row: a soft thud and a bright note.
Samples checkScore() {
  Samples s = silence(0.3);
  addNoise(s, 0, {.seconds = 0.06, .gain = 0.4f, .attack = 0.002, .decay = 60, .low = 0.02, .high = 0.3, .seed = 81});
  addTone(s, 0.03, {.hz = hz(84), .seconds = 0.25, .gain = 0.4f, .attack = 0.003, .decay = 14, .overtone = 0.2f});
  finish(s, 0.75f);
  return s;
}

Samples warning() {
  Samples s = silence(1.0);
  for (int i = 0; i < 2; ++i) {
    addTone(s, 0.5 * i, {.hz = 880, .seconds = 0.12, .gain = 0.5f, .attack = 0.002, .decay = 30});
  }
  finish(s, 0.6f);
  return s;
}

// Eight bars of 2 s in a light major mood (C, Am, F, G twice), every note decayed by the bar's end
// so that the loop joins without a seam.
Samples music() {
  constexpr double kBar = 2.0;
  const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  Samples s = silence(kBar * 8);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double start = kBar * bar;
    addTone(s, start, {.hz = hz(chord[0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.02, .decay = 2.2, .overtone = 0.2f});
    for (int i = 0; i < 4; ++i) {
      addTone(s, start + 0.5 * i, {.hz = hz(chord[static_cast<std::size_t>(i % 3)] + 12), .seconds = 0.4, .gain = 0.15f,
                                   .attack = 0.01, .decay = 8, .overtone = 0.1f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet yahtzeeSounds() {
  return SoundSet{"yahtzee_sounds",
                  {{"DiceRollSound", diceRoll},
                   {"YatzhySound", [] { return notes({72, 76, 79, 84, 88}, 0.08, 0.3); }},
                   {"ButtonClick", click},
                   {"Check_Score_Sound", checkScore},
                   {"BonusSound", [] { return notes({67, 72, 76, 79, 84}, 0.1, 0.35); }},
                   {"Playerjoined_Sound", [] { return notes({69, 76}, 0.1, 0.25); }},
                   {"Panel_On", [] { return notes({72, 79}, 0.08, 0.2); }},
                   {"WinSound", [] { return notes({72, 76, 79, 84}, 0.14, 0.5); }},
                   {"Loosersound", [] { return notes({67, 63, 60, 55}, 0.18, 0.5, 0.45f); }},
                   {"Warning_Timer_Sound", warning},
                   {"BackgroundSound", music}}};
}

const SetRegistration kRegistration{yahtzeeSounds};

}  // namespace tolvi::soundgen
