/*
 * Shows one called ball and runs the ring that measures its time. `BallData` must come first,
 * since the ring routine takes its times from the stored record. When the ring reaches 0, the
 * routine hands the ball to `BallGenerate::BallMovement`, which calls back into `EmptyRing`.
 */
#include "bingo_ball_prefab.h"

#include <cmath>

#include "bingo_ball_generate.h"
#include "tolvi/core/engine.h"

namespace Bingo {

namespace core = tolvi::core;

void BallPrefab::BallData(const SendBallReponseClass::SendBallResponseData& data, std::shared_ptr<tolvi::ui::Sprite> ballSprite) {
  sendBallResponseOnBall = data;
  if (ballTypeText) ballTypeText->setText(data.ballType.str(), true);
  if (ballNumberText) ballNumberText->setText(std::to_string(data.ballNumber));
  if (ballColorImage) ballColorImage->setSprite(std::move(ballSprite));
}

// With false only the ring picture is shown and no countdown starts.
void BallPrefab::StartFillAmountAnimation(bool isRejoin) {
  if (ballFillImage) ballFillImage->object().setActive(true);
  if (!isRejoin) return;
  // Two routines at once would both write the same fill, so the old one is stopped first.
  StopBallFillImageTimer();
  ring_ = startRoutine(BallFillImageTimerA());
}

void BallPrefab::StopBallFillImageTimer() {
  if (ring_) stopRoutine(ring_);
  ring_ = {};
}

bool BallPrefab::ringRunning() const { return ring_ && isRunning(ring_); }

float BallPrefab::fill() const { return ballFillImage ? ballFillImage->fillAmount() : 0.0f; }

void BallPrefab::EmptyRing() {
  StopBallFillImageTimer();
  if (ballFillImage) ballFillImage->setFillAmount(0);
}

core::Routine BallPrefab::BallFillImageTimerA() {
  const float total = sendBallResponseOnBall.totalTime;
  const float remaining = sendBallResponseOnBall.remainingTime;
  // With 4 s left of 10 s the fill starts at 0.4 and drops by 0.1 a second, so it lasts 4 s. A
  // total of 0 or less, or a time that is not finite, gives 0 and avoids the division.
  float fill = std::isfinite(total) && std::isfinite(remaining) && total > 0 ? remaining / total : 0.0f;
  const float step = total > 0 && std::isfinite(total) ? 1.0f / total : 0.0f;
  if (ballFillImage) ballFillImage->setFillAmount(fill);
  // A ball that starts empty stays at the launcher.
  if (fill <= 0) co_return;
  while (fill > 0) {
    co_await core::wait::nextFrame();
    fill -= step * static_cast<float>(engine().time().deltaGame);
    if (ballFillImage) ballFillImage->setFillAmount(fill > 0 ? fill : 0.0f);
  }
  // The handle is cleared before `BallMovement`, whose `EmptyRing` would otherwise stop the very
  // routine that is making the call.
  ring_ = {};
  if (ballFillImage) ballFillImage->setFillAmount(0);
  if (auto* balls = BallGenerate::Instance()) balls->BallMovement(*this);
}

}  // namespace Bingo
