// The Chess scene's clips, named as its sound controller's fields: the effects moveClip,
// promotionClip, clickClip, victoryClip, lossClip, wrongClickClip, kingInCheckClip, killClip,
// agreeClip, disagreeClip, drawClip, matchFinishedClip, matchmaking, the last-seconds beat
// lastTimerSoundClip, the emoji sounds emojiSound0 ... emojiSound5 and the music loop bgClip.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A wooden piece set down: a short knock with a little body.
Samples knock(double seconds, double pitch, std::uint32_t seed) {
  Samples s = silence(seconds);
  addNoise(s, 0, {.seconds = 0.05, .gain = 0.6f, .attack = 0.001, .decay = 90, .low = 0.02, .high = 0.5, .seed = seed});
  addTone(s, 0, {.hz = pitch, .toHz = pitch * 0.7, .seconds = seconds * 0.8, .gain = 0.6f, .attack = 0.002, .decay = 28});
  finish(s, 0.85f);
  return s;
}

// Notes one after another, each `step` seconds apart.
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

Samples click() {
  Samples s = silence(0.06);
  addTone(s, 0, {.hz = 2100, .toHz = 1500, .seconds = 0.05, .gain = 0.6f, .attack = 0.0015, .decay = 90});
  finish(s, 0.7f);
  return s;
}

Samples wrongClick() {
  Samples s = silence(0.22);
  addTone(s, 0, {.hz = 180, .toHz = 140, .seconds = 0.2, .gain = 0.6f, .attack = 0.003, .decay = 12, .overtone = 0.5f});
  finish(s, 0.75f);
  return s;
}

Samples kill() {
  Samples s = knock(0.3, 130, 51);
  addNoise(s, 0.02, {.seconds = 0.2, .gain = 0.35f, .attack = 0.005, .decay = 18, .low = 0.05, .high = 0.8, .seed = 52});
  finish(s, 0.85f);
  return s;
}

Samples check() { return notes({76, 72, 76}, 0.09, 0.2, 0.45f); }

Samples beat() {
  Samples s = silence(0.16);
  addTone(s, 0, {.hz = 980, .seconds = 0.12, .gain = 0.5f, .attack = 0.002, .decay = 30});
  finish(s, 0.6f);
  return s;
}

Samples emojiSound(int which) {
  const int base = 72 + which * 2;
  return notes({base, base + 4}, 0.08, 0.16, 0.4f);
}

// Eight bars of 2 s in a slow minor mood (Am, F, C, G twice), every note decayed by the bar's
// end so that the loop joins without a seam.
Samples music() {
  constexpr double kBar = 2.0;
  const std::array<std::array<int, 3>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
  Samples s = silence(kBar * 8);
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
    const double start = kBar * bar;
    addTone(s, start, {.hz = hz(chord[0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.02, .decay = 2.2, .overtone = 0.2f});
    for (int i = 0; i < 4; ++i) {
      addTone(s, start + 0.5 * i, {.hz = hz(chord[static_cast<std::size_t>(i % 3)] + 12), .seconds = 0.45, .gain = 0.16f,
                                   .attack = 0.01, .decay = 8, .overtone = 0.1f});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet chessSounds() {
  SoundSet set{"chess_sounds",
               {{"moveClip", [] { return knock(0.18, 220, 11); }},
                {"clickClip", click},
                {"wrongClickClip", wrongClick},
                {"kingInCheckClip", check},
                {"killClip", kill},
                {"promotionClip", [] { return notes({67, 72, 76, 79}, 0.08, 0.25); }},
                {"agreeClip", [] { return notes({72, 79}, 0.1, 0.2); }},
                {"disagreeClip", [] { return notes({69, 64}, 0.12, 0.25); }},
                {"victoryClip", [] { return notes({72, 76, 79, 84}, 0.14, 0.5); }},
                {"lossClip", [] { return notes({67, 63, 60, 55}, 0.18, 0.5, 0.45f); }},
                {"drawClip", [] { return notes({72, 72}, 0.2, 0.3); }},
                {"matchFinishedClip", [] { return notes({76, 72, 69}, 0.15, 0.4); }},
                {"matchmaking", [] { return notes({64, 69, 73, 76}, 0.07, 0.22); }},
                {"lastTimerSoundClip", beat},
                {"bgClip", music}}};
  for (int i = 0; i < 6; ++i) set.sounds.push_back({"emojiSound" + std::to_string(i), [i] { return emojiSound(i); }});
  return set;
}

const SetRegistration kRegistration{chessSounds};

}  // namespace tolvi::soundgen
