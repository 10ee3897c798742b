// The Bingo scene's clips, named as its settings document lists them: the countdown digits
// Count1 ... Count9 and GoSound, a call for each ball Ball1 ... Ball75 (its column's bell, then its
// number), the effects BingoSound, Last30Seconds, DaubMatch, WrongDaub, TimeUp (looped), Winning and
// the music loop Music.

#include <array>
#include <cmath>
#include <string>

#include "sets.h"

namespace tolvi::soundgen {
namespace {

double pitchOf(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The bell of each column B I N G O, low to high.
constexpr std::array<int, 5> kColumnBells = {60, 64, 67, 71, 74};
// The ten digits on a minor pentatonic run from A4.
constexpr std::array<int, 10> kDigits = {69, 72, 74, 76, 79, 81, 84, 86, 88, 91};

void bell(Samples& s, double at, int note, float gain, double seconds) {
  addTone(s, at, {.hz = pitchOf(note), .seconds = seconds, .gain = gain, .attack = 0.003, .decay = 7, .overtone = 0.4f});
}

// Ball n: its column's bell, then one short tone per digit.
Samples ballCall(int n) {
  Samples s = silence(0.9);
  bell(s, 0, kColumnBells[static_cast<std::size_t>((n - 1) / 15)], 0.5f, 0.35);
  const std::string digits = std::to_string(n);
  double at = 0.3;
  for (char d : digits) {
    addTone(s, at, {.hz = pitchOf(kDigits[static_cast<std::size_t>(d - '0')]), .seconds = 0.18, .gain = 0.45f, .attack = 0.004,
                    .decay = 14});
    at += 0.2;
  }
  finish(s, 0.75f);
  return s;
}

Samples run(std::initializer_list<int> notes, double step, float gain) {
  Samples s = silence(step * static_cast<double>(notes.size()) + 0.4);
  double at = 0;
  for (int note : notes) {
    bell(s, at, note, gain, 0.4);
    at += step;
  }
  finish(s, 0.75f);
  return s;
}

Samples beep(double hz, double seconds, double decay) {
  Samples s = silence(seconds + 0.05);
  addTone(s, 0, {.hz = hz, .seconds = seconds, .gain = 0.6f, .attack = 0.002, .decay = decay});
  finish(s, 0.7f);
  return s;
}

Samples wrong() {
  Samples s = silence(0.35);
  addTone(s, 0, {.hz = 220, .toHz = 140, .seconds = 0.3, .gain = 0.6f, .attack = 0.004, .decay = 8, .overtone = 0.2f});
  finish(s, 0.7f);
  return s;
}

// A one-second tick-tock that loops without a seam.
Samples timeUp() {
  Samples s = silence(1.0);
  addTone(s, 0, {.hz = 1200, .seconds = 0.08, .gain = 0.5f, .attack = 0.001, .decay = 60});
  addTone(s, 0.5, {.hz = 900, .seconds = 0.08, .gain = 0.5f, .attack = 0.001, .decay = 60});
  finish(s, 0.6f, 0.02);
  return s;
}

// Four bars of 2 s over Am, F, C, G: a bass note and a slow broken chord.
Samples music() {
  constexpr double kBar = 2.0, kStep = 0.5;
  const std::array<std::array<int, 3>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
  Samples s = silence(kBar * 4);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const double start = kBar * static_cast<double>(bar);
    addTone(s, start, {.hz = pitchOf(chords[bar][0] - 12), .seconds = 1.8, .gain = 0.3f, .attack = 0.01, .decay = 2});
    for (int i = 0; i < 4; ++i) {
      const int note = chords[bar][static_cast<std::size_t>(i % 3)] + 12;
      addTone(s, start + kStep * i, {.hz = pitchOf(note), .seconds = 0.45, .gain = 0.15f, .attack = 0.01, .decay = 6});
    }
  }
  finish(s, 0.45f, 0.05);
  return s;
}

}  // namespace

SoundSet bingoSounds() {
  SoundSet set{"bingo_sounds", {}};
  for (int digit = 1; digit <= 9; ++digit) {
    set.sounds.push_back({"Count" + std::to_string(digit), [digit] { return beep(pitchOf(kDigits[static_cast<std::size_t>(digit)]), 0.15, 20); }});
  }
  set.sounds.push_back({"GoSound", [] { return run({72, 79, 84}, 0.08, 0.5f); }});
  for (int n = 1; n <= 75; ++n) set.sounds.push_back({"Ball" + std::to_string(n), [n] { return ballCall(n); }});
  set.sounds.push_back({"BingoSound", [] { return run({72, 76, 79, 84, 88}, 0.07, 0.5f); }});
  set.sounds.push_back({"Last30Seconds", [] { return run({76, 72, 76, 72}, 0.15, 0.45f); }});
  set.sounds.push_back({"DaubMatch", [] { return beep(1320, 0.1, 25); }});
  set.sounds.push_back({"WrongDaub", wrong});
  set.sounds.push_back({"TimeUp", timeUp});
  set.sounds.push_back({"Winning", [] { return run({67, 72, 76, 79, 84, 88, 91}, 0.12, 0.5f); }});
  set.sounds.push_back({"Music", music});
  return set;
}

const SetRegistration kRegistration{bingoSounds};

}  // namespace tolvi::soundgen
