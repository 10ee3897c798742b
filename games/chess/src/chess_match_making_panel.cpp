/*
 * Runs the wait for an opponent as a countdown and a loop of pictures. TimerSeconds starts both,
 * Timer then runs every 0.01 s, and when the count reaches zero it ends itself and the picture
 * loop. The ticks just lower the fill, so MatchMakingFillImage has to refill it for a new
 * countdown.
 */
#include "chess_match_making_panel.h"

#include <cmath>
#include <string>

#include "chess_game_manager.h"
#include "chess_game_panel.h"
#include "chess_socket_connection.h"
#include "chess_sound_controller.h"

namespace Quick_Classic {

namespace core = tolvi::core;

namespace {
constexpr const char* kTimer = "Timer";
constexpr const char* kScroll = "ProfileScrollRoutineStart";
}  // namespace

void MatchMakingPanel::onWake() {
  registerOperation(kTimer, [this] { Timer(); });
  registerOperation(kScroll, [this] { ProfileScrollRoutineStart(); });
}

void MatchMakingPanel::TimerSeconds(int timer) {
  ProfileScrollRoutineStart();
  if (!shown()) return;
  timers = static_cast<float>(timer);
  timing = static_cast<float>(timer);
  // Cancelling first keeps a second call from leaving two ticks running, which would count twice
  // as fast.
  cancel(kTimer);
  callRepeating(kTimer, 0.1, kStep);
}

void MatchMakingPanel::Timer() {
  if (matchTimingText) matchTimingText->setText(std::to_string(static_cast<int>(timers)));
  // Each tick removes its share, so a 10 s countdown loses 0.001 a tick; the test on timing keeps
  // a zero countdown from dividing by zero.
  if (fillImage && timing > 0) fillImage->setFillAmount(fillImage->fillAmount() - static_cast<float>(kStep) / timing);
  if (timers <= 0) {
    cancel(kTimer);
    ProfileScrollingRoutineStop();
  }
  timers -= static_cast<float>(kStep);
}

void MatchMakingPanel::MatchMakingFillImage() {
  if (fillImage) fillImage->setFillAmount(1);
}

void MatchMakingPanel::ProfileScrollRoutineStart() {
  if (!shown() || isRunning(profileScrolling_)) return;
  profileScrolling_ = startRoutine(ProfileScrolling());
}

core::Routine MatchMakingPanel::ProfileScrolling() {
  while (shown() && !profileScrollingList.empty()) {
    // shown() is read once a pass, and the list must not change meanwhile, as the loop holds an
    // iterator across each wait.
    for (const auto& picture : profileScrollingList) {
      if (opponentImage) opponentImage->setSprite(picture);
      co_await core::wait::seconds(0.1);
    }
  }
}

void MatchMakingPanel::ProfileScrollingRoutineStop() {
  if (opponentName) opponentName->setText("");
  stopRoutine(profileScrolling_);
}

void MatchMakingPanel::MatchMakingCloseButtonClick() {
  if (auto* gm = ChessGameManager::instance()) gm->Exit();
}

void MatchMakingPanel::RetryClick() {
  SoundController::PlayEffect(SoundController::Effect::Agree);
  if (auto* gm = ChessGameManager::instance()) {
    if (gm->gamePanel) SetShown(&gm->gamePanel->object(), false);
  }
  Show(false);
  if (auto* connection = SocketConnection::instance()) connection->ConnectionSignUp();
}

}  // namespace Quick_Classic
