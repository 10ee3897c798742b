/*
 * A named repeating step drives the countdown: each run writes the remaining seconds, takes one
 * off and, once below zero, parks the text to the side, cancels itself and deactivates its object.
 */
#include "chowka_game_start_timer_manage.h"

#include "tolvi/core/format.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/tweens.h"

namespace Quelvar::Chowka_Bara {

namespace {
constexpr const char* kStep = "TimeInvoke";
}

void GameStartTimerManage::onWake() { registerOperation(kStep, [this] { TimeInvoke(); }); }

void GameStartTimerManage::GameStartTimer(const GameTimerResponse& record) {
  time = static_cast<float>(record.Data.timer);
  // Ends a countdown still running, so a repeated start counts from the new value.
  cancel(kStep);
  callRepeating(kStep, kFirstStep, 1);
  if (gameStartTxt != nullptr) {
    if (auto* rect = gameStartTxt->rectTransform()) tolvi::ui::tweenAnchoredPosition(*rect, {0, 0}, 0.5);
  }
}

void GameStartTimerManage::TimeInvoke() {
  if (gameStartTxt != nullptr) gameStartTxt->setText("Game Start In " + tolvi::core::formatGeneral(time) + " Seconds...");
  time -= 1;
  if (time < 0) ResetGameStartTimerManage();
}

void GameStartTimerManage::ResetGameStartTimerManage() {
  if (gameStartTxt != nullptr) {
    if (auto* rect = gameStartTxt->rectTransform()) {
      // The slide-in has to die first, or it could pull the parked text back into view.
      tolvi::tween::killTarget(*rect);
      rect->setAnchoredPosition({kParkedX, 0});
    }
  }
  cancel(kStep);
  object().setActive(false);
}

}  // namespace Quelvar::Chowka_Bara
