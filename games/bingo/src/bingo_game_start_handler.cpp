/*
 * Runs the count-in before a match through a repeating named operation and chained tweens.
 * OneTwoThreeTimer grows the new-game picture and, when that ends, starts DecreaseTimer repeating;
 * each step lowers the count and makes a digit whose last swing calls digitHidden. When a digit
 * hides with the count at 0, go stops the repeat, shows the go picture and starts the music and
 * the main clock on the game manager's table. The steps and the digit callbacks share countDown,
 * so the order in which it changes matters.
 */
#include "bingo_game_start_handler.h"

#include "bingo_game_manager.h"
#include "bingo_socket_event_reciever.h"
#include "tolvi/core/log.h"
#include "tolvi/tween/ease.h"
#include "tolvi/tween/transform_tweens.h"

namespace Bingo {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

namespace {
constexpr const char* kStepName = "DecreaseTimer";
}  // namespace

// callRepeating and cancel reach DecreaseTimer by this name, so it is registered before either can
// be used.
GameStartHandler::GameStartHandler() { registerOperation(kStepName, [this] { DecreaseTimer(); }); }

void GameStartHandler::OneTwoThreeTimer(int roundTimer) {
  reachedGo_ = false;
  if (!newGameBeginTxt) return;
  newGameBeginTxt->setActive(true);
  newGameBeginTxt->transform().setLocalScale({0, 0, 1});
  grow_.kill();
  grow_ = tween::scale(newGameBeginTxt->transform(), 1.0f, kGrowIn);
  // The count is set only when the picture has grown. Cancelling first keeps a repeat from an
  // earlier countdown from running beside the new one, and a negative count becomes 0.
  grow_.onComplete([this, roundTimer] {
    cancel(kStepName);
    countDown = roundTimer < 0 ? 0 : roundTimer;
    callRepeating(kStepName, 0, kStep);
  });
}

void GameStartHandler::DecreaseTimer() {
  if (countDown <= 0) return;
  // The guard above keeps countDown at 1 or more, so the cast cannot wrap. A count of 3 gives
  // index 2, the third picture and the third clip.
  const auto index = static_cast<std::size_t>(countDown - 1);
  std::shared_ptr<tolvi::ui::Sprite> picture;
  if (index < gameTimerSpriteList.size()) {
    picture = gameTimerSpriteList[index];
  } else {
    core::logWarning("GameStartHandler || DecreaseTimer || no digit picture for " + std::to_string(countDown));
  }
  core::Object* digit = countDownPrefab && numberSpriteParent ? countDownPrefab(numberSpriteParent.get(), picture) : nullptr;
  // Lowered before the digit can hide, because digitHidden tests the new value: the digit made at
  // count 1 must find 0 to reach go, also when it could not be made and digitHidden is called
  // directly below.
  --countDown;
  if (index < game123TimerClip.size()) {
    GameManager::table().PlayEffect(game123TimerClip[index]);
    core::logInfo("clip name " + game123TimerClip[index]);
  } else {
    core::logWarning("GameStartHandler || DecreaseTimer || no countdown clip for " + std::to_string(index + 1));
  }
  if (digit == nullptr) {
    digitHidden();
    return;
  }
  // A finished digit is only set inactive, so it stays in this list until ResetCountdown destroys
  // it.
  digits_.emplace_back(digit);
  core::Transform& t = digit->transform();
  core::Ref<core::Object> held(digit);
  // The three swings are nested so that each starts when the one before ends. Every callback tests
  // held first, as ResetCountdown can destroy the digit in mid-swing.
  tween::localRotate(t, {0, 0, -20}, kSwing).setEase(tween::Ease::Linear).onComplete([this, held] {
    if (!held) return;
    tween::localRotate(held->transform(), {0, 0, 20}, kSwing).setEase(tween::Ease::Linear).onComplete([this, held] {
      if (!held) return;
      tween::localRotate(held->transform(), {0, 0, -100}, kSwing).setEase(tween::Ease::Linear).onComplete([this, held] {
        if (!held) return;
        held->setActive(false);
        digitHidden();
      });
    });
  });
}

void GameStartHandler::digitHidden() {
  // For a countdown from 3, steps run at 0, 1 and 2 s. The first digit hides at 0.9 s with the
  // count at 2, so nothing happens; the last hides at 2.9 s with the count at 0 and starts go,
  // before the step due at 3 s.
  if (countDown == 0) go();
}

void GameStartHandler::go() {
  core::logInfo("countdown " + std::to_string(countDown));
  cancel(kStepName);
  reachedGo_ = true;
  if (newGameBeginTxt) newGameBeginTxt->setActive(false);
  BingoTable& table = GameManager::table();
  table.PlayEffect(goSoundClip);
  if (goTxt) {
    goTxt->setActive(true);
    goTxt->transform().setLocalScale({0, 0, 1});
    goTween_.kill();
    core::Ref<core::Object> held(goTxt.get());
    goTween_ = tween::scale(goTxt->transform(), 1.0f, kGoIn);
    goTween_.setEase(tween::Ease::OutBack).onComplete([this, held] {
      if (held) goTween_ = tween::scale(held->transform(), 0.0f, kGoOut);
    });
  }
  table.ClearEffectsClip();
  table.BGAudioPlay();
  table.CancelMainTimer();
  table.MainTimer(matchTime());
}

double GameStartHandler::matchTime() const {
  auto* receiver = SocketEventReciever::Instance();
  if (receiver != nullptr && receiver->hasJoinTable) return receiver->joinTableResponse.Data.totalTime;
  return rejoinTotalTime;
}

void GameStartHandler::CancelGameStartTimer() {
  // A countdown with steps left goes on. At 0 only the repeat is cancelled; a last digit still
  // swinging leads to go all the same.
  if (countDown == 0) cancel(kStepName);
}

void GameStartHandler::ResetCountdown() {
  countDown = 0;
  cancel(kStepName);
  // The completion of this tween would set the count and start the repeat again, so it is killed
  // too.
  grow_.kill();
  // With the count now 0, a digit that finished its swing would trigger go; destroying the digits
  // prevents that.
  for (auto& digit : digits_) {
    if (digit) core::destroy(digit.get());
  }
  digits_.clear();
}

}  // namespace Bingo
