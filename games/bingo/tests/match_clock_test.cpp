// The match clock (its text, its stop at 0:00, the 30-s and 10-s warnings and their animation)
// and the power timer (truncated seconds, the return to SELECT_BALL, the switch that pauses it).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bingo_match_clock.h"
#include "bingo_power_timer.h"
#include "bingo_world.h"
#include "recording_table.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/texture.h"

namespace Bingo::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

ui::Text* makeText(const std::string& name) {
  core::Object* object = core::Object::create(name);
  object->addComponent<ui::RectTransform>();
  return object->addComponent<ui::Text>();
}

// The pictures are all the same plain white, so the tests tell them apart by the sprite object and
// not by what is drawn.
std::shared_ptr<ui::Sprite> picture(const std::string& name) {
  return ui::Sprite::create(ui::Texture::solid(ui::Color::white()), name);
}

// Seconds are cut, not rounded, so 59.5 gives 0:59 and 0.9 gives 0:00. Minutes do not roll over
// into hours: 3600 gives 60:00. NaN and infinity fall back to 0:00.
TEST(BingoMatchClock, TextIsWholeMinutesAndTwoDigitSeconds) {
  const std::vector<std::pair<double, std::string>> cases = {
      {125, "2:05"}, {60, "1:00"}, {59.5, "0:59"}, {0.9, "0:00"}, {0, "0:00"}, {3600, "60:00"},
      {std::numeric_limits<double>::quiet_NaN(), "0:00"}, {std::numeric_limits<double>::infinity(), "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MatchClock::clockText(seconds), text) << seconds;
  // No exact text is fixed for a time this large; the call only has to return one.
  EXPECT_FALSE(MatchClock::clockText(1e30).empty());
}

// A match clock outside the game's own scene, with just the objects it drives. Its three sound
// callbacks only add to counters, so a test can tell how often each was called.
class ClockScene {
 public:
  ClockScene() {
    world.loadOffline(&table);
    core::Object* object = core::Object::create("Clock");
    clock = object->addComponent<MatchClock>();
    clock->timeText = makeText("timeText");
    core::Object* panel = core::Object::create("last30SecondsPanel");
    core::Object* imageObject = core::Object::create("last30Seconds", panel);
    imageObject->addComponent<ui::RectTransform>();
    image = imageObject->addComponent<ui::Image>();
    clock->last30Seconds = image;
    clock->last30SecondsPanel = panel;
    // The panel starts hidden, so a test that finds it active knows that the clock showed it.
    panel->setActive(false);
    oops = core::Object::create("oopsText");
    clock->oopsText = oops;
    clock->last30SecSprite = picture("30");
    clock->last10SecSprite = picture("10");
    clock->playLast30Seconds = [this] { ++last30Clips; };
    clock->startTimeUpLoop = [this] { ++timeUpStarts; };
    clock->stopTimeUpLoop = [this] { ++timeUpStops; };
  }
  // To `seconds` after the clock started (frames of 1/64 s).
  void at(double seconds) {
    world.run(seconds - elapsed, 1.0 / 64);
    elapsed = seconds;
  }
  std::string shown() const { return clock->timeText->text(); }

  BingoWorld world;
  RecordingTable table;
  MatchClock* clock = nullptr;
  ui::Image* image = nullptr;
  core::Object* oops = nullptr;
  double elapsed = 0;
  int last30Clips = 0, timeUpStarts = 0, timeUpStops = 0;
};

TEST(BingoMatchClock, SixtySecondsTickEverySecondAndStopOnZeroShowingDoubleZero) {
  ClockScene s;
  s.clock->MainTimer(60);
  // The first tick comes 0.1 s after the start, hence the checks at 0.05 and 0.15; later ones are
  // taken about 0.05 s past a tick so that the frame it falls in does not matter.
  s.at(0.05);
  EXPECT_EQ(s.shown(), "");
  s.at(0.15);
  EXPECT_EQ(s.shown(), "1:00");
  // A tick shows the time and then takes one second off, so `configTime` is already one below the
  // text: 1:00 on screen, 59 left.
  EXPECT_FLOAT_EQ(s.clock->configTime, 59);
  s.at(1.15);
  EXPECT_EQ(s.shown(), "0:59");
  s.at(59.15);
  EXPECT_EQ(s.shown(), "0:01");
  EXPECT_TRUE(s.clock->running());
  EXPECT_EQ(s.timeUpStops, 0);
  s.at(60.15);  // the tick that shows 0:00
  EXPECT_EQ(s.shown(), "00:00");
  EXPECT_FALSE(s.clock->running());
  EXPECT_EQ(s.timeUpStops, 1);
  // The last tick shows zero and still takes its second off, so the clock rests at -1. The text at
  // the stop is the fixed "00:00", not the "0:00" of `clockText`.
  EXPECT_FLOAT_EQ(s.clock->configTime, -1);
  s.at(65);
  EXPECT_EQ(s.shown(), "00:00");
  EXPECT_FLOAT_EQ(s.clock->configTime, -1);

  // A restart cancels the running clock: one tick a second, from the new time.
  ClockScene r;
  r.clock->MainTimer(125);
  r.at(0.5);
  // The new clock ticks from 0.6 s, so 0.65 s shows 1:30 and the ticks at 1.6, 2.6 and 3.6 s bring
  // it to 1:27. Had the first clock kept ticking too, the text would have run ahead of that.
  r.clock->MainTimer(90);
  r.at(0.65);
  EXPECT_EQ(r.shown(), "1:30");
  r.at(3.65);
  EXPECT_EQ(r.shown(), "1:27");
  r.clock->CancelMainTimer();
  r.at(6);
  EXPECT_EQ(r.shown(), "1:27");
  // A time that is not finite shows 00:00 on the first tick.
  ClockScene n;
  n.clock->MainTimer(std::numeric_limits<double>::infinity());
  n.at(0.15);
  EXPECT_EQ(n.shown(), "00:00");
}

TEST(BingoMatchClock, WarningsRunOnTwoTicksEachWithTheirPictureAndSound) {
  ClockScene s;
  s.clock->MainTimer(60);
  s.at(29.05);
  EXPECT_EQ(s.last30Clips, 0);
  EXPECT_FALSE(s.clock->last30SecondsPanel->activeSelf());
  // The warning goes by the time left after the tick, not the time shown: at 29.1 s the text is
  // 0:31 and 30 remain. The tick at 30.1 s leaves 29 and warns again; the one at 31.1 s leaves 28
  // and does not.
  s.at(29.15);  // shows 0:31, then 30 left
  EXPECT_EQ(s.shown(), "0:31");
  EXPECT_EQ(s.last30Clips, 1);
  EXPECT_EQ(s.image->sprite(), s.clock->last30SecSprite);
  EXPECT_TRUE(s.clock->last30SecondsPanel->activeSelf());
  EXPECT_TRUE(s.image->object().activeSelf());
  s.at(30.15);
  EXPECT_EQ(s.last30Clips, 2);
  s.at(31.15);
  EXPECT_EQ(s.last30Clips, 2);
  EXPECT_EQ(s.timeUpStarts, 0);

  // The animation of the second warning (from 30.1): it grows to 1.3 and hides the miss text,
  // then shrinks to 1.1 while fading; at its end the scale is 0 and the panel hidden.
  EXPECT_FALSE(s.oops->activeSelf());
  // This is 1.22 s into the animation, near its largest size. The alpha is still at least 1.9 here
  // and below 0.1 at 32.45 s, so nearly all of the fade lies between the two checks.
  s.at(31.32);
  EXPECT_NEAR(s.image->transform().localScale().x, 1.3f, 0.02f);
  EXPECT_GE(s.image->alpha(), 1.9f);
  s.at(32.45);
  EXPECT_TRUE(s.clock->last30SecondsPanel->activeSelf());
  EXPECT_LT(s.image->alpha(), 0.1f);
  s.at(32.6);
  EXPECT_FALSE(s.clock->last30SecondsPanel->activeSelf());
  EXPECT_FLOAT_EQ(s.image->transform().localScale().x, 0);
  // The end of the animation hides the panel but leaves the image object active, so the next
  // warning has only the panel to show again.
  EXPECT_TRUE(s.image->object().activeSelf());

  // The tick at 49.1 s shows 0:11 and leaves 10, the one at 50.1 s leaves 9. As with the 30-second
  // warning, two ticks in a row call the sound, now with the other picture.
  s.at(49.15);
  EXPECT_EQ(s.timeUpStarts, 1);
  EXPECT_EQ(s.image->sprite(), s.clock->last10SecSprite);
  EXPECT_TRUE(s.clock->last30SecondsPanel->activeSelf());
  s.at(50.15);
  EXPECT_EQ(s.timeUpStarts, 2);
  s.at(61);
  EXPECT_EQ(s.timeUpStarts, 2);
  EXPECT_EQ(s.last30Clips, 2);
  EXPECT_EQ(s.timeUpStops, 1);
  // A new clock hides the warning image.
  s.clock->MainTimer(10);
  // No frame has run since `MainTimer`, so the image is hidden by the call itself and not by the
  // first tick.
  EXPECT_FALSE(s.image->object().activeSelf());
}

// A power timer with its three texts and its panels. `gamePlayPanel` starts hidden, the opposite
// of how the timer must leave it, so finding it active at the end proves that the timer showed it.
class PowerScene {
 public:
  PowerScene() {
    world.loadOffline(&table);
    timer = core::Object::create("PowerTimer")->addComponent<PowerTimer>();
    timer->freeDaubTimerText = makeText("freeDaubTimerText");
    timer->goldenBallTimerTxt = makeText("goldenBallTimerTxt");
    timer->doubleScoreTimerText = makeText("doubleScoreTimerText");
    for (auto* ref : {&timer->doubleScoreTimerParent, &timer->doubleScoreTopImageParent, &timer->goldPanel}) {
      *ref = core::Object::create("panel");
    }
    timer->gamePlayPanel = core::Object::create("gamePlayPanel");
    timer->gamePlayPanel->setActive(false);
  }
  void at(double seconds) {
    world.run(seconds - elapsed, 1.0 / 64);
    elapsed = seconds;
  }
  BingoWorld world;
  RecordingTable table;
  PowerTimer* timer = nullptr;
  double elapsed = 0;
};

TEST(BingoPowerTimer, SevenPointNineCountsSevenToZeroThenBackToSelectBall) {
  PowerScene s;
  s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_DOUBLE_SCORE;
  s.timer->SuperPowerTimer(7.9f, true);
  std::vector<std::string> shown;
  // The ticks fall at 0.1 s and each second after. 7.9 is cut to 7, so k = 0 reads "7" and k = 7,
  // at 7.15 s, reads "0". The mode must hold through k = 6 and return to SELECT_BALL on the tick
  // that shows 0.
  for (int k = 0; k <= 7; ++k) {
    s.at(0.15 + k);
    shown.push_back(s.timer->goldenBallTimerTxt->text());
    EXPECT_EQ(s.timer->freeDaubTimerText->text(), shown.back());
    EXPECT_EQ(s.timer->doubleScoreTimerText->text(), shown.back());
    if (k < 7) {
      EXPECT_EQ(s.world.manager().boardNumberEnum, BoardNumberEnum::SELECT_DOUBLE_SCORE);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(s.world.manager().boardNumberEnum, BoardNumberEnum::SELECT_BALL);
  EXPECT_FALSE(s.timer->running());
  EXPECT_FALSE(s.timer->goldPanel->activeSelf());
  EXPECT_FALSE(s.timer->doubleScoreTimerParent->activeSelf());
  EXPECT_FALSE(s.timer->doubleScoreTopImageParent->activeSelf());
  EXPECT_TRUE(s.timer->gamePlayPanel->activeSelf());
  s.at(12);
  EXPECT_EQ(s.timer->goldenBallTimerTxt->text(), "0");
}

TEST(BingoPowerTimer, OffTicksChangeNothingAndACancelStopsTheCount) {
  PowerScene s;
  s.world.manager().boardNumberEnum = BoardNumberEnum::SELECT_FREE_DAUB;
  s.timer->SuperPowerTimer(3, false);
  s.at(5.15);
  EXPECT_EQ(s.timer->freeDaubTimerText->text(), "");
  // Five seconds of ticks with the flag off take nothing from the 3 s, so the count is held and
  // not merely hidden.
  EXPECT_FLOAT_EQ(s.timer->superPowerRemainingTime, 3);
  EXPECT_EQ(s.world.manager().boardNumberEnum, BoardNumberEnum::SELECT_FREE_DAUB);
  s.timer->isFreeDaub = true;  // the flag is read at every tick
  // The tick at 6.1 s is the first to find the flag on, and it shows the full 3: the count goes on
  // from where it was held.
  s.at(6.15);
  EXPECT_EQ(s.timer->freeDaubTimerText->text(), "3");
  s.timer->SuperPowerTimerCancel();
  s.at(10);
  EXPECT_EQ(s.timer->freeDaubTimerText->text(), "3");
  // A cancel is not the end of the count: the last text stays and the mode does not go back to
  // SELECT_BALL.
  EXPECT_EQ(s.world.manager().boardNumberEnum, BoardNumberEnum::SELECT_FREE_DAUB);
  // A time that is not finite counts from 0.
  s.timer->SuperPowerTimer(std::numeric_limits<float>::quiet_NaN(), true);
  // Counting from 0 means the first tick, at 10.1 s, is also the last: it shows 0 and returns the
  // mode at once.
  s.at(10.2);
  EXPECT_EQ(s.timer->freeDaubTimerText->text(), "0");
  EXPECT_EQ(s.world.manager().boardNumberEnum, BoardNumberEnum::SELECT_BALL);
}

}  // namespace
}  // namespace Bingo::testing
