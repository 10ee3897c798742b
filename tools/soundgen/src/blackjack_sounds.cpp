// The Blackjack scene's clips, named as its sound master looks them up: the effects Deal, Hit,
// Click, Chips, ClockTick, YourTurn and Win, one clip per emoji (Emoji0 ... Emoji5) and the music
// loop Music.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"
#include "synth.h"

namespace tolvi::soundgen {
namespace {

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so note 81 gives
// 880 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples deal() {
  Samples s = silence(0.16);
  addNoise(s, 0, {.seconds = 0.14, .gain = 0.7f, .attack = 0.02, .decay = 24, .low = 0.03, .high = 0.5, .seed = 101});
  finish(s, 0.8f);
  return s;
}

Samples hit() {
  Samples s = silence(0.22);
  addNoise(s, 0, {.seconds = 0.1, .gain = 0.6f, .attack = 0.002, .decay = 40, .low = 0.02, .high = 0.6, .seed = 102});
  // The tone enters 0.04 s after the noise and ends at 0.04 + 0.16 = 0.20 s, inside the 0.22 s
  // clip.
  addTone(s, 0.04, {.hz = midiHz(76), .seconds = 0.16, .gain = 0.45f, .attack = 0.003, .decay = 18, .overtone = 0.2f});
  finish(s, 0.8f);
  return s;
}

Samples click() {
  Samples s = silence(0.06);
  addTone(s, 0, {.hz = 1700, .toHz = 1300, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  finish(s, 0.7f);
  return s;
}

// A few chips falling on each other.
Samples chips() {
  Samples s = silence(0.5);
  for (int i = 0; i < 5; ++i) {
    const double at = 0.07 * i;
    // Each chip starts higher than the one before and glides down: the first runs from 2400 to
    // 2100 Hz, the fifth from 3120 to 2700 Hz. The fifth starts at 0.28 s and ends at 0.35 s,
    // leaving a short tail in the 0.5 s clip.
    addTone(s, at, {.hz = 2400.0 + 180 * i, .toHz = 2100.0 + 150 * i, .seconds = 0.07, .gain = 0.35f, .attack = 0.001, .decay = 60});
    // The seed moves with i, from 110 to 114, so the five bursts do not share one.
    addNoise(s, at, {.seconds = 0.03, .gain = 0.3f, .attack = 0.0005, .decay = 150, .low = 0.2, .high = 1.0,
                     .seed = 110 + static_cast<std::uint32_t>(i)});
  }
  finish(s, 0.75f);
  return s;
}

Samples clockTick() {
  Samples s = silence(0.05);
  addTone(s, 0, {.hz = 3000, .seconds = 0.03, .gain = 0.5f, .attack = 0.0005, .decay = 160});
  finish(s, 0.6f);
  return s;
}

Samples yourTurn() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = midiHz(79), .seconds = 0.25, .gain = 0.5f, .attack = 0.004, .decay = 10, .overtone = 0.25f});
  // The second, higher note overlaps the first, which lasts until 0.25 s, and ends at 0.14 + 0.34
  // = 0.48 s. Lengthening it by more than 0.02 s needs a longer clip.
  addTone(s, 0.14, {.hz = midiHz(84), .seconds = 0.34, .gain = 0.5f, .attack = 0.004, .decay = 8, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

Samples win() {
  Samples s = silence(1.0);
  const std::array<int, 4> notes = {72, 76, 79, 84};
  // Notes start 0.11 s apart but last 0.6 s, so they pile up into a chord. The last one runs from
  // 0.33 to 0.93 s, within the 1.0 s clip.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    addTone(s, 0.11 * static_cast<double>(i),
            {.hz = midiHz(notes[i]), .seconds = 0.6, .gain = 0.4f, .attack = 0.004, .decay = 5, .overtone = 0.25f});
  }
  finish(s, 0.75f);
  return s;
}

// An emoji's voice: a short rising or falling figure of its own.
Samples emoji(int n) {
  const std::array<std::array<int, 3>, 6> figures = {{{72, 76, 79}, {76, 79, 84}, {79, 72, 84}, {72, 67, 64}, {60, 58, 55}, {79, 83, 86}}};
  // The modulo keeps the index inside the table: 6 would reuse figure 0. A seventh emoji therefore
  // needs a new row here as well as a higher limit in blackjackSounds.
  const auto& notes = figures[static_cast<std::size_t>(n) % figures.size()];
  Samples s = silence(0.6);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    addTone(s, 0.12 * static_cast<double>(i),
            {.hz = midiHz(notes[i]), .seconds = 0.22, .gain = 0.4f, .attack = 0.004, .decay = 12, .overtone = 0.3f});
  }
  finish(s, 0.7f);
  return s;
}

// Four bars of 2 s in a minor key, every note decayed by the bar's end so the loop joins.
Samples music() {
  constexpr double kBar = 2.0, kQuarter = 0.5;
  const std::array<std::array<int, 3>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}};
  // The length follows the chord table, 2.0 * 4 = 8 s, so adding a chord adds a bar.
  Samples s = silence(kBar * chords.size());
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    // The bass is the chord's first note an octave down: 57 - 12 = 45, or 110 Hz in the first bar.
    addTone(s, start, {.hz = midiHz(chords[bar][0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.02, .decay = 2.5, .overtone = 0.3f});
    for (int q = 0; q < 4; ++q) {
      // q % 3 walks the three chord notes and returns to the first on the fourth quarter. That
      // last note starts at 1.5 s and ends at 1.95 s, just before the next bar.
      addTone(s, start + kQuarter * q,
              {.hz = midiHz(chords[bar][static_cast<std::size_t>(q % 3)] + 12), .seconds = 0.45, .gain = 0.18f,
               .attack = 0.01, .decay = 8, .overtone = 0.15f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

SoundSet blackjackSounds() {
  SoundSet set{"blackjack_sounds",
               {{"Deal", deal},
                {"Hit", hit},
                {"Click", click},
                {"Chips", chips},
                {"ClockTick", clockTick},
                {"YourTurn", yourTurn},
                {"Win", win},
                {"Music", music}}};
  // Capturing n by value gives each stored function its own number after the loop variable is
  // gone.
  for (int n = 0; n < 6; ++n) set.sounds.push_back({"Emoji" + std::to_string(n), [n] { return emoji(n); }});
  return set;
}

// Constructing this namespace-scope object passes the function to SetRegistration; nothing in this
// file uses the object by name.
const SetRegistration kRegistration{blackjackSounds};

}  // namespace
}  // namespace tolvi::soundgen
