#include "tambola_ball_prefab.h"

#include <algorithm>
#include <cmath>

#include "tambola_ball_generate.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace tween = tolvi::tween;

void BallPrefab::BallData(int number) {
  if (ballNumText) ballNumText->setText(std::to_string(number));
}

void BallPrefab::StartFillAmountAnimation(float totalTimer, float remainingSendBallTime) {
  ring_.kill();
  if (!ballFillImage) return;
  ballFillImage->object().setActive(true);
  const float remaining = std::isfinite(remainingSendBallTime) ? std::max(0.0f, remainingSendBallTime) : 0.0f;
  const float total = std::isfinite(totalTimer) && totalTimer > 0 ? totalTimer : remaining;
  ballFillImage->setFillAmount(total > 0 ? remaining / total : 0.0f);
  tolvi::core::Ref<BallPrefab> self = this;
  ring_ = tolvi::ui::tweenFill(*ballFillImage, 0, remaining).setEase(tween::Ease::Linear).onComplete([self] {
    if (!self) return;
    if (auto* strip = BallGenerate::instance()) strip->BallMovement(*self.get());
  });
}

void BallPrefab::EmptyRing() {
  ring_.kill();
  if (!ballFillImage) return;
  ballFillImage->setFillAmount(0);
  ballFillImage->object().setActive(false);
}

void BallPrefab::StopAnimations() {
  ring_.kill();
  tween::killTarget(object());
  if (ballFillImage) tween::killTarget(*ballFillImage);
}

}  // namespace Tambola
