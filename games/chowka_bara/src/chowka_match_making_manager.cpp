/*
 * Registers a named step on waking; each run writes the remaining seconds, then lowers the count
 * or, at zero or below, cancels the step. Starting from 2 it shows 02, 01, 00.
 */
#include "chowka_match_making_manager.h"

#include "tolvi/core/format.h"

namespace Quelvar::Chowka_Bara {

namespace {
constexpr const char* kStep = "TimerCount";
}

void MatchMakingManager::onWake() { registerOperation(kStep, [this] { TimerCount(); }); }

void MatchMakingManager::TimerCount() {
  if (matchingTimerText != nullptr) {
    matchingTimerText->setText("Matching : " + tolvi::core::padInt(matchingRemainTime, 2) + " sec");
  }
  if (matchingRemainTime <= 0) {
    StopTimeFormatchMaking();
    return;
  }
  --matchingRemainTime;
}

void MatchMakingManager::StopTimeFormatchMaking() { cancel(kStep); }

}  // namespace Quelvar::Chowka_Bara
