/*
 * Captures and restores how a ball looks, writes its number, and runs the draining ring that ends
 * with the ball being handed to the strip. look() and setLook() cover the same properties, and
 * parts that are not set are skipped, so a change to one needs the matching change in the other.
 * ring_ holds the current drain; starting, emptying and stopping each kill it first, so a ball has
 * one drain at a time.
 */
#include "tambola_ball_prefab.h"

#include <algorithm>
#include <cmath>

#include "tambola_ball_generate.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"

namespace Tambola {

namespace tween = tolvi::tween;

BallPrefab::Look BallPrefab::look() const {
  const tolvi::core::Transform& t = object().transform();
  // The initialiser is positional and must follow the field order of Look: position and scale
  // share a type, so swapping them would still compile.
  Look out{object().name(), t.localPosition(), t.localScale(), t.localRotation(), nullptr, {}, {}, {}, {}, 0, false};
  if (ballPicture) {
    out.picture = ballPicture->sprite();
    out.pictureColour = ballPicture->color();
  }
  if (ballFillImage) {
    out.ringColour = ballFillImage->color();
    out.fill = ballFillImage->fillAmount();
    out.ringShown = ballFillImage->object().activeSelf();
  }
  if (ballNumText) {
    out.textColour = ballNumText->color();
    out.text = ballNumText->text();
  }
  return out;
}

void BallPrefab::setLook(const Look& fresh) {
  object().setName(fresh.name);
  tolvi::core::Transform& t = object().transform();
  t.setLocalPosition(fresh.position);
  t.setLocalScale(fresh.scale);
  t.setLocalRotation(fresh.rotation);
  if (ballPicture) {
    ballPicture->setSprite(fresh.picture);
    ballPicture->setColor(fresh.pictureColour);
  }
  if (ballFillImage) {
    ballFillImage->setColor(fresh.ringColour);
    ballFillImage->setFillAmount(fresh.fill);
    ballFillImage->object().setActive(fresh.ringShown);
  }
  if (ballNumText) {
    ballNumText->setColor(fresh.textColour);
    ballNumText->setText(fresh.text);
  }
}

void BallPrefab::BallData(int number) {
  if (ballNumText) ballNumText->setText(std::to_string(number));
}

void BallPrefab::StartFillAmountAnimation(float totalTimer, float remainingSendBallTime) {
  ring_.kill();
  if (!ballFillImage) return;
  ballFillImage->object().setActive(true);
  const float remaining = std::isfinite(remainingSendBallTime) ? std::max(0.0f, remainingSendBallTime) : 0.0f;
  // A total of 10 with 4 remaining starts the ring at 0.4. An unusable total falls back to the
  // remaining time, so 4 / 4 starts it full, and 0 remaining gives 0 without dividing by zero.
  const float total = std::isfinite(totalTimer) && totalTimer > 0 ? totalTimer : remaining;
  ballFillImage->setFillAmount(total > 0 ? remaining / total : 0.0f);
  tolvi::core::Ref<BallPrefab> self = this;
  ring_ = tolvi::ui::tweenFill(*ballFillImage, 0, remaining).setEase(tween::Ease::Linear).onComplete([self] {
    // The callback runs later, when the ball or the strip may be gone, so both are checked.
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
  // Tweens are killed per target, so the rectangle and each graphic need their own call.
  if (auto* rect = tolvi::ui::rectOf(&object())) tween::killTarget(*rect);
  if (ballFillImage) tween::killTarget(*ballFillImage);
  if (ballPicture) tween::killTarget(*ballPicture);
  if (ballNumText) tween::killTarget(*ballNumText);
}

}  // namespace Tambola
