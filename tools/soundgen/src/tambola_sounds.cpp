// The Tambola sounds: a call-out for each of the 90 numbers, a claim sound for each pattern, the
// welcome, countdown, winning and game-over effects, the tap click and the music loop.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The notes of a major pentatonic scale from C5, one per digit.
constexpr std::array<int, 10> kDigitNotes = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};

void chime(Samples& s, double at, int midi, float gain = 0.5f, double seconds = 0.26) {
  addTone(s, at, {.hz = noteHz(midi), .seconds = seconds, .gain = gain, .attack = 0.004, .decay = 9, .overtone = 0.3f});
}

// Number n: a low tone for its tens, then a bright one for its units; a pair of units tones when
// they are equal (11, 22, ...), so every number sounds its own.
Samples callOut(int n) {
  Samples s = silence(0.7);
  const int tens = n / 10, units = n % 10;
  chime(s, 0, kDigitNotes[static_cast<std::size_t>(tens)] - 12, 0.55f, 0.3);
  chime(s, 0.28, kDigitNotes[static_cast<std::size_t>(units)]);
  if (tens == units) chime(s, 0.42, kDigitNotes[static_cast<std::size_t>(units)], 0.35f);
  finish(s, 0.75f);
  return s;
}

Samples arpeggio(std::initializer_list<int> notes, double step, float gain) {
  Samples s = silence(step * static_cast<double>(notes.size()) + 0.5);
  double at = 0;
  for (int note : notes) {
    chime(s, at, note, gain, 0.45);
    at += step;
  }
  finish(s, 0.75f);
  return s;
}

Samples countDown() {
  Samples s = silence(5.0);
  for (int i = 0; i < 5; ++i) {
    addTone(s, static_cast<double>(i), {.hz = i == 4 ? 1320.0 : 880.0, .seconds = 0.12, .gain = 0.5f, .attack = 0.002, .decay = 30});
  }
  finish(s, 0.7f);
  return s;
}

Samples click() {
  Samples s = silence(0.06);
  addTone(s, 0, {.hz = 2100, .toHz = 1500, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  finish(s, 0.7f);
  return s;
}

// Eight bars of 1.5 s over F, Dm, Bb, C: bass on the beat and a light pattern above, each note
// faded by its bar's end so the loop joins without a seam.
Samples music() {
  constexpr double kBar = 1.5, kStep = 0.25;
  const std::array<std::array<int, 4>, 4> chords = {{{65, 69, 72, 77}, {62, 65, 69, 74}, {58, 62, 65, 70}, {60, 64, 67, 72}}};
  const std::array<int, 6> pattern = {0, 2, 1, 3, 2, 1};
  Samples s = silence(kBar * 8);
  for (std::size_t bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[bar % chords.size()];
    const double start = kBar * static_cast<double>(bar);
    addTone(s, start, {.hz = noteHz(chord[0] - 24), .seconds = 1.2, .gain = 0.3f, .attack = 0.01, .decay = 3, .overtone = 0.3f});
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      addTone(s, start + kStep * static_cast<double>(i),
              {.hz = noteHz(chord[pattern[i]]), .seconds = 0.3, .gain = 0.18f, .attack = 0.008, .decay = 9, .overtone = 0.1f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet tambolaSounds() {
  SoundSet set{"tambola_sounds", {}};
  for (int n = 1; n <= 90; ++n) set.sounds.push_back({"Ball" + std::to_string(n), [n] { return callOut(n); }});
  set.sounds.push_back({"Early Five", [] { return arpeggio({72, 76, 79}, 0.09, 0.5f); }});
  set.sounds.push_back({"Top Line", [] { return arpeggio({74, 78, 81, 86}, 0.08, 0.5f); }});
  set.sounds.push_back({"Middle Line", [] { return arpeggio({76, 79, 83, 88}, 0.08, 0.5f); }});
  set.sounds.push_back({"Bottom Line", [] { return arpeggio({77, 81, 84, 89}, 0.08, 0.5f); }});
  set.sounds.push_back({"Corners", [] { return arpeggio({79, 72, 79, 84}, 0.1, 0.5f); }});
  set.sounds.push_back({"Full House", [] { return arpeggio({72, 76, 79, 84, 88, 91, 96}, 0.09, 0.5f); }});
  set.sounds.push_back({"Welcome", [] { return arpeggio({67, 72, 76, 79, 84}, 0.12, 0.45f); }});
  set.sounds.push_back({"Winning", [] { return arpeggio({72, 76, 79, 84, 79, 84, 88}, 0.14, 0.5f); }});
  set.sounds.push_back({"GameOver", [] { return arpeggio({76, 72, 67, 60}, 0.22, 0.45f); }});
  set.sounds.push_back({"CountDown", countDown});
  set.sounds.push_back({"Click", click});
  set.sounds.push_back({"Music", music});
  return set;
}

const SetRegistration kRegistration{tambolaSounds};

}  // namespace tolvi::soundgen
