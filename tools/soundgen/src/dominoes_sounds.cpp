// The Dominoes scene's clips, named as its sound players: the effects UserTurn, RoundComplete,
// Bonus, PointAdd, Win, Loss, PopupOpen, PilePlaced, DiceClick, DiceThrow, DominoSound and
// SettingButton, and the music loop BackgroundMusic.

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Bell-like notes one after another, `gap` seconds apart, each ringing `ring` seconds.
Samples chime(std::initializer_list<double> pitches, double gap, double ring, float gain = 0.45f) {
  Samples s = silence(gap * static_cast<double>(pitches.size()) + ring);
  double at = 0;
  for (double p : pitches) {
    addTone(s, at, {.hz = midi(p), .seconds = ring, .gain = gain, .attack = 0.004, .decay = 7, .overtone = 0.3f});
    at += gap;
  }
  finish(s, 0.7f);
  return s;
}

// A tile knocked on wood: a short noise burst over a low knock, `pitch` its body.
Samples knock(double pitch, std::uint32_t seed, float gain = 0.6f) {
  Samples s = silence(0.16);
  addNoise(s, 0, {.seconds = 0.05, .gain = gain, .attack = 0.001, .decay = 90, .low = 0.05, .high = 0.5, .seed = seed});
  addTone(s, 0, {.hz = pitch, .toHz = pitch * 0.8, .seconds = 0.12, .gain = gain * 0.6f, .attack = 0.001, .decay = 40});
  finish(s, 0.8f);
  return s;
}

// Tiles swept off the board: a run of knocks falling in pitch.
Samples sweep() {
  Samples s = silence(1.3);
  for (int i = 0; i < 12; ++i) {
    const double at = 0.09 * i;
    addNoise(s, at, {.seconds = 0.04, .gain = 0.45f, .attack = 0.001, .decay = 100, .low = 0.05, .high = 0.6,
                     .seed = static_cast<std::uint32_t>(300 + i)});
    addTone(s, at, {.hz = 520.0 - 18 * i, .seconds = 0.08, .gain = 0.25f, .attack = 0.001, .decay = 50});
  }
  finish(s, 0.75f);
  return s;
}

// Eight bars of 2.4 s (Dm, Bb, F, C), a plucked bass and arpeggio decaying within each bar so the
// loop joins without a seam.
Samples backgroundMusic() {
  constexpr double kBar = 2.4;
  const std::array<std::array<int, 3>, 4> chords = {{{62, 65, 69}, {58, 62, 65}, {65, 69, 72}, {60, 64, 67}}};
  Samples s = silence(kBar * 8);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double start = kBar * bar;
    addTone(s, start, {.hz = midi(chord[0] - 24), .seconds = 2.2, .gain = 0.28f, .attack = 0.015, .decay = 2, .overtone = 0.15f});
    for (int i = 0; i < 6; ++i) {
      const int note = chord[static_cast<std::size_t>(i % 3)] + (i >= 3 ? 12 : 0);
      addTone(s, start + 0.4 * i, {.hz = midi(note), .seconds = 0.35, .gain = 0.12f, .attack = 0.008, .decay = 9});
    }
  }
  finish(s, 0.4f, 0.05);
  return s;
}

SoundSet dominoesSounds() {
  return SoundSet{"dominoes_sounds",
                  {{"UserTurn", [] { return chime({76, 83}, 0.12, 0.3); }},
                   {"RoundComplete", [] { return chime({67, 71, 74, 79}, 0.12, 0.45); }},
                   {"Bonus", [] { return chime({79, 84, 88, 91}, 0.07, 0.3); }},
                   {"PointAdd", [] { return chime({88}, 0.05, 0.2, 0.4f); }},
                   {"Win", [] { return chime({72, 76, 79, 84, 88}, 0.13, 0.55); }},
                   {"Loss", [] { return chime({69, 65, 62, 57}, 0.2, 0.5, 0.4f); }},
                   {"PopupOpen", [] { return chime({74, 81}, 0.06, 0.18, 0.35f); }},
                   {"PilePlaced", [] { return knock(240, 11); }},
                   {"DiceClick", [] { return knock(900, 12, 0.45f); }},
                   {"DiceThrow", [] { return knock(420, 13); }},
                   {"DominoSound", sweep},
                   {"SettingButton", [] { return knock(1400, 14, 0.4f); }},
                   {"BackgroundMusic", backgroundMusic}}};
}

const SetRegistration kRegistration{dominoesSounds};

}  // namespace
}  // namespace tolvi::soundgen
