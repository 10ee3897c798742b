/*
 * Runs the countdown as a named repeating operation. The constructor registers the tick, a start
 * stores the whole seconds and schedules it, and the tick updates the texts until zero, when it
 * restores the board and cancels itself.
 */
#include "bingo_power_timer.h"

#include <cmath>
#include <cstdio>

#include "bingo_game_manager.h"

namespace Bingo {

namespace {
constexpr const char* kTickName = "SuperPowerCountDown";

void show(const tolvi::core::Ref<tolvi::ui::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}
void setActive(const tolvi::core::Ref<tolvi::core::Object>& object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace

PowerTimer::PowerTimer() { registerOperation(kTickName, [this] { SuperPowerCountDown(); }); }

void PowerTimer::SuperPowerTimer(float remainingTime, bool isSuperPowerTimer) {
  // NaN would fail the zero test forever, hence the finite check. From 3.9 the ticks show 3, 2, 1,
  // 0 at 0.1, 1.1, 2.1 and 3.1 s.
  superPowerRemainingTime = std::isfinite(remainingTime) ? std::trunc(remainingTime) : 0.0f;
  isFreeDaub = isSuperPowerTimer;
  cancel(kTickName);
  running_ = callRepeating(kTickName, kFirstTick, kTick);
}

void PowerTimer::SuperPowerCountDown() {
  if (!isFreeDaub) return;
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(superPowerRemainingTime));
  show(freeDaubTimerText, text);
  show(goldenBallTimerTxt, text);
  show(doubleScoreTimerText, text);
  if (superPowerRemainingTime <= 0) {
    superPowerRemainingTime = 0;
    if (auto* manager = GameManager::Instance()) manager->boardNumberEnum = BoardNumberEnum::SELECT_BALL;
    SuperPowerTimerCancel();
    setActive(doubleScoreTimerParent, false);
    setActive(doubleScoreTopImageParent, false);
    setActive(goldPanel, false);
    setActive(gamePlayPanel, true);
  }
  // Also runs after the zero tick, leaving -1.
  superPowerRemainingTime -= 1;
}

void PowerTimer::SuperPowerTimerCancel() {
  cancel(kTickName);
  running_ = false;
}

}  // namespace Bingo
