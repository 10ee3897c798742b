// The Poker table's ten clips, named by the index the table plays them with ("Sound0" ...
// "Sound9"): a panel closed, an automatic action ticked, the own turn, a bet, a check, a fold, a
// player leaving, a winner, a card dealt, the timer.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"
#include "synth.h"

namespace tolvi::soundgen {
namespace {

// Equal temperament around note 69 at 440 Hz: twelve steps up double the frequency, so 79 gives
// about 784 Hz and 84 about 1047 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One short blip whose pitch drops to three quarters while it dies away, so closePanel glides from
// 1200 to 900 Hz. With a single tone in the buffer, finish sets the loudness through its 0.7 peak,
// and the pitch is what tells the callers apart.
Samples click(double hz) {
  Samples s = silence(0.07);
  addTone(s, 0, {.hz = hz, .toHz = hz * 0.75, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  finish(s, 0.7f);
  return s;
}

Samples closePanel() { return click(1200); }
Samples tick() { return click(1900); }

Samples ownTurn() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = midiHz(79), .seconds = 0.25, .gain = 0.5f, .attack = 0.004, .decay = 10, .overtone = 0.25f});
  // Starts before the first note ends at 0.25 s, so the two overlap, and ends at 0.48 s, just
  // inside the 0.5 s buffer.
  addTone(s, 0.14, {.hz = midiHz(84), .seconds = 0.34, .gain = 0.5f, .attack = 0.004, .decay = 8, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

// Chips pushed onto the table.
Samples bet() {
  Samples s = silence(0.4);
  for (int i = 0; i < 4; ++i) {
    const double at = 0.06 * i;
    // Each chip is pitched above the one before: the first glides from 2300 to 2000 Hz, the fourth
    // from 2780 to 2420 Hz, starting at 0.18 s.
    addTone(s, at, {.hz = 2300.0 + 160 * i, .toHz = 2000.0 + 140 * i, .seconds = 0.07, .gain = 0.35f, .attack = 0.001, .decay = 60});
    // A seed per chip keeps the four bursts from being identical copies. A high of 1.0 leaves the
    // top of the noise unsmoothed, which gives the bright edge.
    addNoise(s, at, {.seconds = 0.03, .gain = 0.3f, .attack = 0.0005, .decay = 150, .low = 0.2, .high = 1.0,
                     .seed = 610 + static_cast<std::uint32_t>(i)});
  }
  finish(s, 0.75f);
  return s;
}

// Two knocks on the felt.
Samples check() {
  Samples s = silence(0.3);
  for (int i = 0; i < 2; ++i) {
    // The small coefficients keep only the dull lower part of the noise. The second knock starts
    // at 0.12 s, well after the first has ended at 0.06 s.
    addNoise(s, 0.12 * i, {.seconds = 0.06, .gain = 0.7f, .attack = 0.001, .decay = 50, .low = 0.01, .high = 0.15,
                           .seed = 620 + static_cast<std::uint32_t>(i)});
  }
  finish(s, 0.8f);
  return s;
}

// Cards slid away.
Samples fold() {
  Samples s = silence(0.3);
  // The slow 0.03 s attack makes the noise swell in like a slide; a 1 ms attack, as in check,
  // would make it a knock.
  addNoise(s, 0, {.seconds = 0.25, .gain = 0.6f, .attack = 0.03, .decay = 12, .low = 0.05, .high = 0.6, .seed = 630});
  finish(s, 0.7f);
  return s;
}

Samples leave() {
  Samples s = silence(0.5);
  addTone(s, 0, {.hz = midiHz(72), .seconds = 0.2, .gain = 0.45f, .attack = 0.004, .decay = 12, .overtone = 0.2f});
  addTone(s, 0.15, {.hz = midiHz(67), .seconds = 0.3, .gain = 0.45f, .attack = 0.004, .decay = 10, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

Samples winner() {
  Samples s = silence(1.0);
  const std::array<int, 4> notes = {72, 76, 79, 84};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Notes enter every 0.11 s but ring for 0.6 s, so they pile up into a chord. The last runs
    // from 0.33 to 0.93 s; more notes or a wider step need a longer buffer, or the end is cut.
    addTone(s, 0.11 * static_cast<double>(i),
            {.hz = midiHz(notes[i]), .seconds = 0.6, .gain = 0.4f, .attack = 0.004, .decay = 5, .overtone = 0.25f});
  }
  finish(s, 0.75f);
  return s;
}

Samples deal() {
  Samples s = silence(0.16);
  addNoise(s, 0, {.seconds = 0.14, .gain = 0.7f, .attack = 0.02, .decay = 24, .low = 0.03, .high = 0.5, .seed = 680});
  finish(s, 0.8f);
  return s;
}

Samples timer() {
  Samples s = silence(0.05);
  addTone(s, 0, {.hz = 3000, .seconds = 0.03, .gain = 0.5f, .attack = 0.0005, .decay = 160});
  finish(s, 0.6f);
  return s;
}

// The entries hold functions, so nothing is synthesised until writeSet calls them. The digit in
// each name is the table's index, so a clip keeps its name even if the list is reordered.
SoundSet pokerSounds() {
  return SoundSet{"poker_sounds",
                  {{"Sound0", closePanel},
                   {"Sound1", tick},
                   {"Sound2", ownTurn},
                   {"Sound3", bet},
                   {"Sound4", check},
                   {"Sound5", fold},
                   {"Sound6", leave},
                   {"Sound7", winner},
                   {"Sound8", deal},
                   {"Sound9", timer}}};
}

const SetRegistration kRegistration{pokerSounds};

}  // namespace
}  // namespace tolvi::soundgen
