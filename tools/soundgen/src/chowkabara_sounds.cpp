// The Chowka Bara scene's clips, named as its game manager, result screen and sound settings look
// them up: diceClip, moveClip, safeZoneClip, homeEnteringClip, killSound, turnPassSound, winClip,
// lossClip and the music loop BackgroundMusic.

#include <array>
#include <cmath>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

// Each step of one note multiplies the frequency by the twelfth root of two, so note 62, seven
// below 69, gives about 293.7 Hz.
double noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Four cowries shaken in a cupped hand and let fall: short clicks of bright noise.
Samples diceClip() {
  Samples s = silence(0.42);
  for (int i = 0; i < 7; ++i) {
    // The seven clicks fade as they go, with gain falling by 0.05 each time from 0.6 to 0.3. More
    // than twelve clicks would bring the gain to zero or below. The last one runs from 0.30 to
    // 0.33 s, and each click has its own seed, 101 to 107.
    addNoise(s, 0.05 * i, {.seconds = 0.03, .gain = 0.6f - 0.05f * static_cast<float>(i), .attack = 0.0008, .decay = 140,
                           .low = 0.2, .high = 0.95, .seed = 101u + static_cast<std::uint32_t>(i)});
  }
  finish(s, 0.8f);
  return s;
}

Samples moveClip() {
  Samples s = silence(0.09);
  addTone(s, 0, {.hz = 620, .toHz = 480, .seconds = 0.08, .gain = 0.6f, .attack = 0.002, .decay = 45});
  // A very short noise burst on top of the falling tone gives the move its contact sound.
  addNoise(s, 0, {.seconds = 0.02, .gain = 0.25f, .attack = 0.0005, .decay = 200, .low = 0.05, .high = 0.8, .seed = 111});
  finish(s, 0.7f);
  return s;
}

Samples safeZoneClip() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = noteHz(76), .seconds = 0.45, .gain = 0.5f, .attack = 0.004, .decay = 7, .overtone = 0.3f});
  // Seven notes above the first, a fifth, and entering while that one still sounds. It ends at
  // 0.48 s, inside the 0.5 s clip.
  addTone(s, 0.08, {.hz = noteHz(83), .seconds = 0.4, .gain = 0.4f, .attack = 0.004, .decay = 7, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

Samples homeEnteringClip() {
  Samples s = silence(0.7);
  const std::array<int, 4> notes = {72, 76, 79, 84};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Starts are 0.09 s apart, so the fourth note runs from 0.27 to 0.67 s and just fits the 0.7 s
    // clip. A fifth note would end at 0.76 s and need a longer one.
    addTone(s, 0.09 * static_cast<double>(i), {.hz = noteHz(notes[i]), .seconds = 0.4, .gain = 0.45f, .attack = 0.004,
                                               .decay = 6, .overtone = 0.25f});
  }
  finish(s, 0.75f);
  return s;
}

Samples killSound() {
  Samples s = silence(0.45);
  // The tone drops from 420 to 90 Hz over 0.4 s, while the noise below covers only the first 0.12
  // s, as the impact.
  addTone(s, 0, {.hz = 420, .toHz = 90, .seconds = 0.4, .gain = 0.6f, .attack = 0.003, .decay = 6, .overtone = 0.2f});
  addNoise(s, 0, {.seconds = 0.12, .gain = 0.5f, .attack = 0.001, .decay = 30, .low = 0.02, .high = 0.5, .seed = 121});
  finish(s, 0.8f);
  return s;
}

Samples turnPassSound() {
  Samples s = silence(0.35);
  addTone(s, 0, {.hz = noteHz(67), .seconds = 0.14, .gain = 0.45f, .attack = 0.003, .decay = 16});
  // Starts 0.02 s after the first note ends, so the two stay separate, and it lies five notes
  // lower to make the figure fall.
  addTone(s, 0.16, {.hz = noteHz(62), .seconds = 0.16, .gain = 0.45f, .attack = 0.003, .decay = 14});
  finish(s, 0.6f);
  return s;
}

Samples winClip() {
  Samples s = silence(1.3);
  const std::array<int, 6> notes = {67, 72, 76, 79, 76, 84};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Only the last note is held for 0.6 s; the others get 0.3 s. It starts at 0.14 * 5 = 0.70 s
    // and ends at 1.3 s, exactly the clip's length, so a change to the step, the note count or the
    // hold must also change the silence above.
    addTone(s, 0.14 * static_cast<double>(i), {.hz = noteHz(notes[i]), .seconds = i + 1 == notes.size() ? 0.6 : 0.3,
                                               .gain = 0.45f, .attack = 0.005, .decay = 4, .overtone = 0.3f});
  }
  finish(s, 0.75f, 0.05);
  return s;
}

Samples lossClip() {
  Samples s = silence(1.0);
  const std::array<int, 4> notes = {67, 65, 62, 58};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The fourth note starts at 0.6 s and ends at 0.95 s, within the 1.0 s clip.
    addTone(s, 0.2 * static_cast<double>(i), {.hz = noteHz(notes[i]), .seconds = 0.35, .gain = 0.4f, .attack = 0.006,
                                              .decay = 5, .overtone = 0.15f});
  }
  finish(s, 0.65f, 0.05);
  return s;
}

// Four bars of 2 s over a drone: a plucked pattern in the bhairav colours, every note decayed by
// the bar's end so the loop joins without a seam.
Samples backgroundMusic() {
  constexpr double kBar = 2.0, kStep = 0.25;
  const std::array<std::array<int, 4>, 4> bars = {{{62, 63, 66, 69}, {67, 66, 63, 62}, {62, 66, 69, 70}, {69, 67, 66, 63}}};
  const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 2, 0};
  // Four bars of 2 s make 8 s, and another row in bars lengthens the loop by itself.
  Samples s = silence(kBar * bars.size());
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    // The same note 50, about 147 Hz, sounds under every bar. It stops at 1.9 s, leaving 0.1 s
    // before the next bar strikes it again.
    addTone(s, start, {.hz = noteHz(50), .seconds = 1.9, .gain = 0.3f, .attack = 0.02, .decay = 1.6, .overtone = 0.4f});
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      // The pattern picks from the bar's four notes, so the first bar plays 62, 63, 66, 69, 66,
      // 63, 66, 62. Its entries must stay between 0 and 3, because the array index is unchecked.
      addTone(s, start + kStep * static_cast<double>(i),
              {.hz = noteHz(bars[bar][pattern[i]]), .seconds = 0.45, .gain = 0.2f, .attack = 0.004, .decay = 8,
               .overtone = 0.2f});
    }
  }
  finish(s, 0.5f, 0.05);
  return s;
}

SoundSet chowkaBaraSounds() {
  // Pairs each clip name with the function that makes it; no samples are computed here.
  return {"chowkabara_sounds",
          {{"diceClip", diceClip},
           {"moveClip", moveClip},
           {"safeZoneClip", safeZoneClip},
           {"homeEnteringClip", homeEnteringClip},
           {"killSound", killSound},
           {"turnPassSound", turnPassSound},
           {"winClip", winClip},
           {"lossClip", lossClip},
           {"BackgroundMusic", backgroundMusic}}};
}

// Set up during the program's static initialisation, so the clip functions must not depend on
// other files' globals being ready if they are run that early.
const SetRegistration kRegistration{chowkaBaraSounds};

}  // namespace
}  // namespace tolvi::soundgen
