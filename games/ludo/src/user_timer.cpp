/*
 * Runs one countdown on a ring image with a single routine. Reapet stores the times and replaces
 * the routine; Ticks then calls Tick until it returns false. Tick lowers remainTime by the game
 * time since lastTick_, and isSound keeps a later tick from starting the clip again. TurnDataReset
 * ends a countdown early.
 */
#include "user_timer.h"

#include <algorithm>

#include "tolvi/core/engine.h"

#include "socket_number_evnet_receiver.h"
#include "sound_manager.h"

namespace LudoClassic {

namespace {
constexpr const char* kTimerClip = "timerAudio";
}

void UserTimer::Reapet(double remaining, double total, tolvi::core::Color colour) {
  remainTime = remaining;
  turnTime = total;
  if (AllPlayerTimerImage != nullptr) {
    AllPlayerTimerImage->object().setActive(true);
    AllPlayerTimerImage->setColor(colour);
  }
  stopRoutine(ticks_);
  if (!object().activeInHierarchy()) return;
  // Set before the routine starts, or the first tick would also take off the time since the last
  // countdown.
  lastTick_ = engine().gameTime();
  ticks_ = startRoutine(Ticks());
}

tolvi::core::Routine UserTimer::Ticks() {
  while (Tick()) co_await tolvi::core::wait::seconds(kTick);
}

bool UserTimer::Tick() {
  const double now = engine().gameTime();
  // Taken before this tick's time comes off, so a new turn begins at its given share: 3 of 10
  // gives 0.3, already low enough for the sound. A total of 0 gives 0, which ends the countdown.
  const double fill = turnTime > 0 ? remainTime / turnTime : 0;
  remainTime -= std::max(now - lastTick_, 0.0);
  lastTick_ = now;
  if (AllPlayerTimerImage != nullptr) {
    AllPlayerTimerImage->setFillAmount(static_cast<float>(fill));
    AllPlayerTimerImage->object().setActive(true);
  }
  if (fill <= 0.3 && fill > 0 && !isSound) {
    auto* receiver = SocketNumberEvnetReceiver::instance();
    if (receiver != nullptr &&
        receiver->userTurnStart.data.startTurnSeatIndex == receiver->signUpResponce.data.thisPlayerSeatIndex) {
      isSound = true;
      if (auto* sounds = SoundManager::instance()) sounds->TimeSound(kTimerClip);
    }
  }
  if (fill <= 0) {
    if (AllPlayerTimerImage != nullptr) {
      AllPlayerTimerImage->setFillAmount(1);
      AllPlayerTimerImage->object().setActive(false);
    }
    if (auto* sounds = SoundManager::instance()) sounds->TimeSoundStop(kTimerClip);
    isSound = false;
    return false;
  }
  return true;
}

void UserTimer::TurnDataReset() {
  stopRoutine(ticks_);
  isSound = false;
  if (AllPlayerTimerImage != nullptr) AllPlayerTimerImage->object().setActive(false);
}

// The ticking sound is one start of a loop; nothing of it runs on to stop.
void UserTimer::TimeCountStop() {}

}  // namespace LudoClassic
