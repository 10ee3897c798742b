/*
 * Synthesises the card game's short effects and its music loop from tones and bands of noise. Each
 * clip function allocates silence of a fixed length, mixes its layers in at offsets in seconds,
 * and calls finish last. callBreakSounds pairs these functions with their clip names without
 * running them, and a registration object passes that set on. The clip functions share no mutable
 * state, so one can be changed alone.
 */
#include "callbreak_sounds.h"

#include "sets.h"

#include <array>
#include <cmath>

namespace tolvi::soundgen {
namespace {

// Twelve notes double the frequency: note 69 is 440 Hz and note 57 is 220 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A card sliding over the cloth: a band of noise that swells and fades.
void addSwish(Samples& out, double at, double seconds, std::uint32_t seed) {
  addNoise(out, at, {.seconds = seconds, .gain = 0.7f, .attack = 0.03, .decay = 20, .low = 0.02, .high = 0.45, .seed = seed});
}

Samples cardDealing() {
  Samples s = silence(0.18);
  addSwish(s, 0, 0.16, 11);
  // A short, brighter tick closes the slide. It runs from 0.13 to 0.17 s, overlapping the end of
  // the swish.
  addNoise(s, 0.13, {.seconds = 0.04, .gain = 0.4f, .attack = 0.001, .decay = 120, .low = 0.05, .high = 0.9, .seed = 12});
  finish(s, 0.8f);
  return s;
}

Samples throwCard() {
  Samples s = silence(0.14);
  addNoise(s, 0, {.seconds = 0.12, .gain = 0.8f, .attack = 0.001, .decay = 45, .low = 0.01, .high = 0.7, .seed = 21});
  addTone(s, 0, {.hz = 170, .toHz = 110, .seconds = 0.1, .gain = 0.5f, .attack = 0.002, .decay = 35});
  finish(s, 0.85f);
  return s;
}

Samples handCollect() {
  Samples s = silence(0.45);
  // Three swishes of 0.14 s start 0.07 s apart, so each overlaps the next, and their seeds are 31,
  // 32 and 33. The last ends at 0.28 s, just before the low thud at 0.3 s.
  for (int i = 0; i < 3; ++i) addSwish(s, 0.07 * i, 0.14, 31 + static_cast<std::uint32_t>(i));
  addTone(s, 0.3, {.hz = 150, .toHz = 100, .seconds = 0.12, .gain = 0.3f, .attack = 0.003, .decay = 30});
  finish(s, 0.8f);
  return s;
}

Samples userTurn() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = midiHz(81), .seconds = 0.3, .gain = 0.5f, .attack = 0.004, .decay = 9, .overtone = 0.25f});
  // This note ends at 0.12 + 0.38 = 0.5 s, exactly the clip's length, so a later start or longer
  // note needs more silence above.
  addTone(s, 0.12, {.hz = midiHz(88), .seconds = 0.38, .gain = 0.5f, .attack = 0.004, .decay = 8, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

Samples buttonClick() {
  Samples s = silence(0.06);
  addTone(s, 0, {.hz = 1900, .toHz = 1400, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  addNoise(s, 0, {.seconds = 0.01, .gain = 0.3f, .attack = 0.0005, .decay = 400, .low = 0.05, .high = 1.0, .seed = 41});
  finish(s, 0.7f);
  return s;
}

// Four bars of 2 s (C, Am, F, G): a bass note on beats one and three and an arpeggio in eighths,
// every note decayed by the bar's end so the loop joins without a seam.
Samples backClip() {
  constexpr double kBar = 2.0, kEighth = 0.25;
  const std::array<std::array<int, 4>, 4> chords = {{{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}};
  // Indices into the four chord notes, one per eighth: the first bar plays 60, 64, 67, 72, 67, 64,
  // 67, 64. Eight steps of 0.25 s fill the 2 s bar, so the pattern's length and kEighth must
  // change together.
  const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 2, 1};
  Samples s = silence(kBar * chords.size());
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    // These offsets are seconds, not beat numbers: with eighths of 0.25 s a beat lasts 0.5 s, so
    // 1.0 is beat three.
    for (double beat : {0.0, 1.0}) {
      addTone(s, start + beat, {.hz = midiHz(chords[bar][0] - 12), .seconds = 1.0, .gain = 0.35f, .attack = 0.01,
                                .decay = 3.5, .overtone = 0.3f});
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      addTone(s, start + kEighth * static_cast<double>(i),
              {.hz = midiHz(chords[bar][pattern[i]]), .seconds = 0.5, .gain = 0.22f, .attack = 0.01, .decay = 7,
               .overtone = 0.15f});
    }
  }
  finish(s, 0.5f, 0.05);
  return s;
}

}  // namespace

SoundSet callBreakSounds() {
  // The strings are lookup keys, including the lower-case start of backClip, so renaming a
  // function is harmless but renaming a string is not.
  return {"callbreak_sounds",
          {{"CardDealing", cardDealing},
           {"HandCollect", handCollect},
           {"UserTurn", userTurn},
           {"ButtonClick", buttonClick},
           {"ThrowCard", throwCard},
           {"backClip", backClip}}};
}

const SetRegistration kRegistration{callBreakSounds};

}  // namespace tolvi::soundgen
