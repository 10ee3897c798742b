// The match clock's and the waiting countdown's ticks, second by second.
#include <gtest/gtest.h>

#include "solitaire_clock_ticks.h"

namespace Solitaire {
namespace {

// Each tick lowers `left` itself and shows the new value, so 75 first gives "01:14" and the loop
// starts from 74 with "01:13".
TEST(SolitaireClockTicks, TheMatchClockCountsDownWarnsSoundsAndLocks) {
  int left = 75;
  MatchClockTick first = matchClockTick(left);
  EXPECT_EQ(first.text, "01:14");
  EXPECT_FALSE(first.warning);
  std::vector<std::string> texts;
  int sounds = 0, locks = 0;
  std::optional<std::string> firstWarning;
  while (left > 0) {
    const MatchClockTick t = matchClockTick(left);
    texts.push_back(t.text);
    if (t.warning && !firstWarning) firstWarning = texts.back() + " " + *t.warning;
    // Adding the flags counts the ticks that raised them; each must fire exactly once in the whole
    // run.
    sounds += t.timerSound;
    locks += t.lock;
    if (t.timerSound) {
      EXPECT_EQ(t.text, "00:09");
    }
    if (t.lock) {
      EXPECT_EQ(t.text, "00:01");
    }
  }
  EXPECT_EQ(texts.front(), "01:13");
  EXPECT_EQ(texts.back(), "00:00");
  EXPECT_EQ(firstWarning, "00:10 10 Seconds Left ");
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(locks, 1);
  // At 0, and below, a tick shows nothing.
  EXPECT_FALSE(matchClockTick(left).shown);
  // A named variable, because the tick changes its argument; here it must stay at -3.
  int negative = -3;
  EXPECT_FALSE(matchClockTick(negative).shown);
  EXPECT_EQ(negative, -3);
}

// From 3 the labels are 2 and 1, and the tick that reaches zero shows "5 sec" and stops.
TEST(SolitaireClockTicks, TheWaitingCountdownEndsOnFiveSeconds) {
  int left = 3;
  std::vector<std::string> labels;
  bool stopped = false;
  while (!stopped) {
    const WaitingTick t = waitingTick(left);
    labels.push_back(t.label);
    stopped = t.stop;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"2 sec", "1 sec", "5 sec"}));
  int minute = 75;
  // Only the seconds part is shown: 75 drops to 74, which is 1 minute 14.
  EXPECT_EQ(waitingTick(minute).label, "14 sec");
  int below = -1;
  EXPECT_FALSE(waitingTick(below).shown);
}

}  // namespace
}  // namespace Solitaire
