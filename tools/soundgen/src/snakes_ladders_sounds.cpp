// The Snakes and Ladders scene's clips, named as its game manager's sound fields: the effects
// tokenEnterSafePlace, tokenEnterHome, tokenMovement, tokenKill, turnPass, ladderClimb, snakeBite,
// win, loss, the time-out tick timeOutTick and the music loop backgroundMusic.

#include <array>
#include <cmath>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Takes pairs of start time and note, so uneven rhythms are possible. `seconds` is the length of
// the whole clip, not of a note: each note lasts 0.4 s and is cut where the clip ends. In
// tokenEnterSafePlace the second note starts at 0.08 s and would end at 0.48 s, but the clip stops
// at 0.4 s, with the fade in finish softening the cut.
Samples notes(double seconds, std::initializer_list<std::pair<double, int>> at, float gain, double decay) {
  Samples s = silence(seconds);
  for (auto [when, note] : at) {
    addTone(s, when, {.hz = midiHz(note), .seconds = 0.4, .gain = gain, .attack = 0.004, .decay = decay, .overtone = 0.2f});
  }
  finish(s, 0.75f);
  return s;
}

Samples tokenMovement() {
  Samples s = silence(0.08);
  addTone(s, 0, {.hz = 620, .toHz = 520, .seconds = 0.07, .gain = 0.5f, .attack = 0.002, .decay = 60});
  // A 20 ms burst that dies much faster than the tone, so it only marks the moment of contact.
  addNoise(s, 0, {.seconds = 0.02, .gain = 0.25f, .attack = 0.001, .decay = 200, .low = 0.05, .high = 0.8, .seed = 3});
  finish(s, 0.6f);
  return s;
}

Samples tokenKill() {
  Samples s = silence(0.35);
  addNoise(s, 0, {.seconds = 0.2, .gain = 0.8f, .attack = 0.001, .decay = 22, .low = 0.02, .high = 0.6, .seed = 5});
  addTone(s, 0, {.hz = 220, .toHz = 90, .seconds = 0.3, .gain = 0.6f, .attack = 0.002, .decay = 12});
  finish(s, 0.8f);
  return s;
}

Samples ladderClimb() {
  Samples s = silence(0.45);
  for (int i = 0; i < 6; ++i) {
    // Climbs in whole tones from 67 to 77. Each note overlaps the next by half its length, and the
    // last ends at 0.42 s, inside the 0.45 s buffer.
    addTone(s, 0.06 * i, {.hz = midiHz(67 + 2 * i), .seconds = 0.12, .gain = 0.4f, .attack = 0.003, .decay = 25});
  }
  finish(s, 0.7f);
  return s;
}

Samples snakeBite() {
  Samples s = silence(0.6);
  addNoise(s, 0, {.seconds = 0.5, .gain = 0.6f, .attack = 0.05, .decay = 6, .low = 0.2, .high = 0.95, .seed = 9});
  // Enters at 0.05 s, just as the hiss reaches full gain, so the falling pitch follows the swell.
  addTone(s, 0.05, {.hz = 500, .toHz = 160, .seconds = 0.5, .gain = 0.4f, .attack = 0.01, .decay = 5});
  finish(s, 0.75f);
  return s;
}

Samples timeOutTick() {
  Samples s = silence(1.0);
  // The ticks sit half the clip apart, so when it loops the gap across the seam is also 0.5 s and
  // the beat stays even.
  for (double at : {0.0, 0.5}) addTone(s, at, {.hz = 1400, .seconds = 0.05, .gain = 0.5f, .attack = 0.001, .decay = 80});
  finish(s, 0.6f);
  return s;
}

// Eight bars of 1 s in G major: a bass note on each beat and a pentatonic tune over it.
Samples backgroundMusic() {
  constexpr double kBar = 1.0;
  const std::array<int, 8> bass = {43, 43, 48, 48, 50, 50, 43, 43};
  // Two notes for each bass entry, read as bar * 2 + half: bar 3, second half, is entry 7, note
  // 69. Lengthening bass without adding two tune notes per bar would read past the end.
  const std::array<int, 16> tune = {67, 71, 74, 71, 72, 76, 72, 69, 74, 78, 74, 71, 67, 71, 74, 79};
  Samples s = silence(kBar * bass.size());
  for (std::size_t bar = 0; bar < bass.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    addTone(s, start, {.hz = midiHz(bass[bar]), .seconds = 0.9, .gain = 0.3f, .attack = 0.01, .decay = 4, .overtone = 0.3f});
    for (int half = 0; half < 2; ++half) {
      addTone(s, start + 0.5 * half, {.hz = midiHz(tune[bar * 2 + static_cast<std::size_t>(half)]), .seconds = 0.45,
                                      .gain = 0.18f, .attack = 0.01, .decay = 8, .overtone = 0.15f});
    }
  }
  // The last tune note ends at 7.95 s, where the fade starts, so the fade only covers silence and
  // the loop restarts from zero.
  finish(s, 0.45f, 0.05);
  return s;
}

// Each name here becomes the file name and the index key that writeSet produces, so renaming an
// entry renames its output.
SoundSet snakesLaddersSounds() {
  return {"snakes_ladders_sounds",
          {{"tokenEnterSafePlace", [] { return notes(0.4, {{0, 79}, {0.08, 84}}, 0.45f, 10); }},
           {"tokenEnterHome", [] { return notes(0.6, {{0, 72}, {0.1, 76}, {0.2, 79}, {0.3, 84}}, 0.4f, 8); }},
           {"tokenMovement", tokenMovement},
           {"tokenKill", tokenKill},
           {"turnPass", [] { return notes(0.5, {{0, 76}, {0.12, 81}}, 0.45f, 9); }},
           {"ladderClimb", ladderClimb},
           {"snakeBite", snakeBite},
           {"win", [] { return notes(1.2, {{0, 72}, {0.15, 76}, {0.3, 79}, {0.5, 84}, {0.7, 88}}, 0.4f, 5); }},
           {"loss", [] { return notes(1.0, {{0, 72}, {0.25, 69}, {0.5, 65}, {0.75, 60}}, 0.4f, 5); }},
           {"timeOutTick", timeOutTick},
           {"backgroundMusic", backgroundMusic}}};
}

const SetRegistration kRegistration{snakesLaddersSounds};

}  // namespace
}  // namespace tolvi::soundgen
