/*
 * Advances both countdowns by one step per call, changing the caller's counter and returning what
 * to display or trigger.
 */
#include "solitaire_clock_ticks.h"

#include "tolvi/core/format.h"

namespace Solitaire {

MatchClockTick matchClockTick(int& timeInSecond) {
  MatchClockTick tick;
  if (timeInSecond <= 0) return tick;
  --timeInSecond;
  const int minutes = timeInSecond / 60;
  const int seconds = timeInSecond % 60;
  tick.shown = true;
  tick.text = tolvi::core::padInt(minutes, 2) + ":" + tolvi::core::padInt(seconds, 2);
  if (minutes == 0 && seconds <= 10) {
    tick.warning = std::to_string(seconds) + " Seconds Left ";
    // Equality fits because each call lowers the counter by one: entering with 10 leaves 9 and
    // sets this once per countdown.
    tick.timerSound = seconds == 9;
    tick.lock = seconds == 1;
  }
  return tick;
}

WaitingTick waitingTick(int& timerSecond) {
  WaitingTick tick;
  if (timerSecond < 0) return tick;
  --timerSecond;
  tick.shown = true;
  // Entering with 1 or 0 stops the countdown.
  if (timerSecond <= 0) {
    tick.label = "5 sec";
    tick.stop = true;
    return tick;
  }
  tick.label = std::to_string(timerSecond % 60) + " sec";
  return tick;
}

}  // namespace Solitaire
