#pragma once
// One tick of the match clock and of the waiting-for-opponent countdown: what the labels show and
// what falls due, from the seconds left (lowered by the tick).
//
// Rules:
// - Match clock: a tick with 0 or fewer seconds left shows nothing new. Otherwise the seconds go
//   down by one and the clock reads "mm:ss" of what is left (75 s shows 01:14 at its first tick);
//   from 00:10 the warning reads the seconds and " Seconds Left "; at 00:09 the timer sound
//   starts; at 00:01 the board locks.
// - Waiting countdown: a tick below 0 does nothing; otherwise the seconds go down by one and the
//   label reads (seconds mod 60) and " sec"; at 0 it reads "5 sec" and the countdown stops.

#include <optional>
#include <string>

namespace Solitaire {

struct MatchClockTick {
  bool shown = false;  // the clock's text changed
  std::string text;
  std::optional<std::string> warning;
  bool timerSound = false;
  bool lock = false;
};
MatchClockTick matchClockTick(int& timeInSecond);

struct WaitingTick {
  bool shown = false;
  std::string label;
  bool stop = false;
};
WaitingTick waitingTick(int& timerSecond);

}  // namespace Solitaire
