// The Slicewave scene's clips, named as its sound player lists them: the effects by their names
// (ThrowFruit ... CounDown), three blade swishes Blade1 ... Blade3, two splatters Splatter1 and
// Splatter2, the fruit's cut sound FruitCut, and the music loop Music.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double pitchOf(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The buffer outlasts the tone by 0.05 s, so the 4 ms fade in finish falls on silence. Finish also
// scales the lone tone to a 0.7 peak, so pitch range, length and decay shape the differences
// between clips.
Samples sweep(double fromHz, double toHz, double seconds, float gain, double decay) {
  Samples s = silence(seconds + 0.05);
  addTone(s, 0, {.hz = fromHz, .toHz = toHz, .seconds = seconds, .gain = gain, .attack = 0.004, .decay = decay,
                 .overtone = 0.3f});
  finish(s, 0.7f);
  return s;
}

// Each note rings 0.35 s whatever the step, so quick runs overlap. The extra 0.4 s holds the last
// ring: four notes at a step of 0.1 make 0.8 s, with the last sounding from 0.3 to 0.65 s.
Samples run(std::initializer_list<int> notes, double step, float gain) {
  Samples s = silence(step * static_cast<double>(notes.size()) + 0.4);
  double at = 0;
  for (int note : notes) {
    addTone(s, at, {.hz = pitchOf(note), .seconds = 0.35, .gain = gain, .attack = 0.003, .decay = 7, .overtone = 0.4f});
    at += step;
  }
  finish(s, 0.75f);
  return s;
}

Samples explosion() {
  Samples s = silence(0.9);
  // A deep, slow rumble under a higher, faster drop. Their gains add up to more than 1 before the
  // overtones, which is fine because finish rescales the mix.
  addTone(s, 0, {.hz = 90, .toHz = 30, .seconds = 0.8, .gain = 0.8f, .attack = 0.002, .decay = 4, .overtone = 0.6f});
  addTone(s, 0, {.hz = 300, .toHz = 60, .seconds = 0.3, .gain = 0.4f, .attack = 0.001, .decay = 10, .overtone = 0.8f});
  finish(s, 0.8f);
  return s;
}

// Four bars of 1.5 s: a bass pulse and a bright arpeggio.
Samples music() {
  // kStep is a quarter of kBar; change them together, or the four arpeggio notes no longer fill
  // the bar.
  constexpr double kBar = 1.5, kStep = 0.375;
  const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  Samples s = silence(kBar * 4);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    // Two octaves below the chord's root: 60 becomes 36, about 65 Hz. It stops after 1.3 s, so no
    // bass crosses into the next bar or past the loop's end.
    addTone(s, start, {.hz = pitchOf(chords[bar][0] - 24), .seconds = 1.3, .gain = 0.3f, .attack = 0.01, .decay = 3});
    for (int i = 0; i < 4; ++i) {
      // The fourth note wraps round to the root, so the first bar plays 72, 76, 79, 72.
      const int note = chords[bar][static_cast<std::size_t>(i % 3)] + 12;
      addTone(s, start + kStep * i, {.hz = pitchOf(note), .seconds = 0.3, .gain = 0.15f, .attack = 0.01, .decay = 8});
    }
  }
  // The last note ends at 5.925 s of 6, before the 0.05 s fade begins, so the fade doesn't dull
  // it.
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet slicewaveSounds() {
  SoundSet set{"slicewave_sounds", {}};
  set.sounds.push_back({"ThrowFruit", [] { return sweep(220, 520, 0.25, 0.5f, 8); }});
  set.sounds.push_back({"ThrowBomb", [] { return sweep(160, 360, 0.3, 0.55f, 7); }});
  set.sounds.push_back({"BombExplode", explosion});
  set.sounds.push_back({"Blade", [] { return sweep(1800, 700, 0.12, 0.35f, 20); }});
  set.sounds.push_back({"BombFuse", [] { return sweep(2400, 2200, 0.6, 0.2f, 3); }});
  set.sounds.push_back({"MissFruit", [] { return sweep(330, 140, 0.35, 0.55f, 7); }});
  set.sounds.push_back({"GameStart", [] { return run({60, 64, 67, 72}, 0.1, 0.5f); }});
  set.sounds.push_back({"Combo", [] { return run({72, 76, 79, 84}, 0.07, 0.5f); }});
  set.sounds.push_back({"GameOver", [] { return run({67, 63, 60, 55}, 0.18, 0.5f); }});
  set.sounds.push_back({"Splatter", [] { return sweep(600, 200, 0.15, 0.45f, 18); }});
  // Equal ends make the glide a steady 880 Hz.
  set.sounds.push_back({"CounDown", [] { return sweep(880, 880, 0.12, 0.5f, 20); }});
  for (int i = 1; i <= 3; ++i) {
    // Captured by value because the maker runs long after the loop has ended. The three blades
    // start at 1800, 2100 and 2400 Hz and all fall to 600.
    const double from = 1500 + 300.0 * i;
    set.sounds.push_back({"Blade" + std::to_string(i), [from] { return sweep(from, 600, 0.12, 0.35f, 20); }});
  }
  set.sounds.push_back({"Splatter1", [] { return sweep(650, 180, 0.16, 0.45f, 16); }});
  set.sounds.push_back({"Splatter2", [] { return sweep(520, 150, 0.2, 0.45f, 14); }});
  // A fruit's own cut sound: a short wet slice.
  set.sounds.push_back({"FruitCut", [] { return sweep(900, 220, 0.14, 0.5f, 17); }});
  set.sounds.push_back({"Music", music});
  return set;
}

// Constructing this object during static initialisation puts the maker in the registry, where
// allSets finds it; no other list names the set.
const SetRegistration kRegistration{slicewaveSounds};

}  // namespace tolvi::soundgen
