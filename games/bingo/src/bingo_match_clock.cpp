/*
 * Counts a match down with one repeating operation and plays a warning near the end. MainTimer
 * stores the time and schedules TimingMain, which shows the time, lowers it and passes the new
 * value to Last30SecondText; that picks the picture and sound and starts LastGameTimeAnimation.
 * The animation's tweens are kept in members, so a new warning can kill the old one at any stage.
 */
#include "bingo_match_clock.h"

#include <cmath>
#include <cstdio>

#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
constexpr const char* kTickName = "TimingMain";
constexpr float kAlphaTowards = 2;
constexpr float kGrowScale = 1.3f;
constexpr float kShrinkScale = 1.1f;

bool within(float value, float low, float high) { return value >= low && value <= high; }
}  // namespace

MatchClock::MatchClock() { registerOperation(kTickName, [this] { TimingMain(); }); }

std::string MatchClock::clockText(double seconds) {
  if (!std::isfinite(seconds)) seconds = 0;
  const double minutes = std::floor(seconds / 60);
  // Rounding down before printing matters, as the format would round up: 119.7 gives 1 minute and
  // 59 seconds, where an unrounded 59.7 would print as 60.
  const double rest = std::floor(seconds - 60 * minutes);
  char text[48];
  std::snprintf(text, sizeof text, "%.0f:%02.0f", minutes, rest);
  return text;
}

void MatchClock::MainTimer(double configMainTime) {
  if (last30Seconds) last30Seconds->object().setActive(false);
  configTime = std::isfinite(configMainTime) ? static_cast<float>(configMainTime) : 0.0f;
  cancel(kTickName);
  running_ = callRepeating(kTickName, kFirstTick, kTick);
}

void MatchClock::CancelMainTimer() {
  cancel(kTickName);
  running_ = false;
}

void MatchClock::TimingMain() {
  if (timeText) timeText->setText(clockText(configTime));
  // Starting from 3, the ticks at 0.1, 1.1 and 2.1 s show 0:03, 0:02 and 0:01, and the one at 3.1
  // s finds 0 and ends the clock. The subtraction below then leaves -1, which is outside both
  // warning ranges.
  if (configTime <= 0) {
    CancelMainTimer();
    if (stopTimeUpLoop) stopTimeUpLoop();
    if (timeText) timeText->setText("00:00");
  }
  configTime -= 1;
  Last30SecondText(configTime);
}

void MatchClock::Last30SecondText(float time) {
  // Each range is a full second wide, so a time with a fraction cannot step over it: 31.4 goes to
  // 30.4 and then to 29.4, which matches.
  if (within(time, 29, 30)) {
    if (last30Seconds) last30Seconds->setSprite(last30SecSprite);
    if (playLast30Seconds) playLast30Seconds();
    LastGameTimeAnimation();
  } else if (within(time, 9, 10)) {
    if (last30Seconds) last30Seconds->setSprite(last10SecSprite);
    if (startTimeUpLoop) startTimeUpLoop();
    LastGameTimeAnimation();
  }
}

void MatchClock::killWarning() {
  // All four are killed because the stages start one another; a surviving fade-in would still
  // launch the shrink and the fade-out.
  fadeIn_.kill();
  grow_.kill();
  shrink_.kill();
  fadeOut_.kill();
}

void MatchClock::LastGameTimeAnimation() {
  killWarning();
  if (last30SecondsPanel) last30SecondsPanel->setActive(true);
  if (!last30Seconds) return;
  core::Ref<tolvi::ui::Image> image = last30Seconds;
  image->object().setActive(true);
  // Starts from nothing in x and y, so the image grows into view even if an earlier warning was
  // cut off at a larger size.
  image->transform().setLocalScale({0, 0, 1});
  fadeIn_ = tolvi::ui::fade(*image, kAlphaTowards, kWarningStep);
  fadeIn_.setEase(tween::Ease::OutQuad)
      .onStart([this, image] {
        if (oopsText) oopsText->setActive(false);
        if (image) grow_ = tween::scale(image->transform(), kGrowScale, kWarningStep);
      })
      .onComplete([this, image] {
        if (!image) return;
        shrink_ = tween::scale(image->transform(), kShrinkScale, kWarningStep);
        shrink_.setEase(tween::Ease::InQuad);
        fadeOut_ = tolvi::ui::fade(*image, 0, kWarningStep);
        // The shrink and the fade-out both take 1.2 s after the 1.2 s fade-in, so the warning ends
        // here after 2.4 s.
        fadeOut_.onComplete([this, image] {
          if (image) image->transform().setLocalScale({0, 0, 1});
          if (last30SecondsPanel) last30SecondsPanel->setActive(false);
        });
      });
}

}  // namespace Bingo
