/*
 * Runs one seat's dice roll as a coroutine and passes the value on at its end. A press does
 * nothing but call `pressed`; a roll begins with DiceAnimationStart, whose 0.1 s tween starts
 * DiceRoll, which ends in ShowFace and `handOver`. `roll_` holds the running routine, while
 * `rollsStopped_` lets StopRoll also cancel a start whose tween is still running.
 */
#include "dice_animation.h"

#include <string>

#include "sound_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/rect_transform.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void DiceAnimation::OnPress() {
  if (dice == nullptr || !dice->touchTarget()) return;
  if (pressed) pressed();
}

// Face n lies at index n - 1: with six sprites, face 6 takes index 5 and face 7 is logged and
// refused. A face below 1 returns without a log.
void DiceAnimation::ShowFace(int face) {
  if (face > static_cast<int>(diceList.size())) {
    core::logError("DiceAnimation || face " + std::to_string(face) + " is no face of the dice");
    return;
  }
  if (dice == nullptr || face < 1) return;
  dice->setSprite(diceList[static_cast<std::size_t>(face - 1)]);
  tolvi::ui::rectOf(&dice->object())->setSizeDelta({82, 82});
  if (faceText != nullptr) faceText->setText(std::to_string(face));
  faceShown = face;
}

void DiceAnimation::DiceAnimationStart(int value, int seat) {
  core::Ref<DiceAnimation> me(this);
  // A turn that starts before the roll does cancels it: its frames would take the new turn's dice.
  const int stopped = rollsStopped_;
  tween::scale(object().transform(), 1.0f, 0.1).onComplete([me, value, seat, stopped] {
    DiceAnimation* d = me.get();
    if (d == nullptr || !d->object().activeInHierarchy() || d->rollsStopped_ != stopped) return;
    if (d->dice != nullptr) tolvi::ui::rectOf(&d->dice->object())->setSizeDelta({82, 82});
    if (auto* sounds = SoundManager::instance()) sounds->SoundPlay("diceAnimationAudio");
    // Two starts within 0.1 s both pass the count check, since a start does not raise
    // `rollsStopped_`. Stopping first keeps a single routine writing the sprite.
    d->stopRoutine(d->roll_);
    d->roll_ = d->startRoutine(d->DiceRoll(value, seat));
    tween::scale(d->object().transform(), 1.0f, 0.1);
  });
}

core::Routine DiceAnimation::DiceRoll(int value, int seat) {
  framesShown = 0;
  faceShown = 0;
  if (dice != nullptr) {
    core::Transform& t = dice->object().transform();
    t.setLocalScale({0.7f, 0.7f, 0.7f});
    core::Ref<DiceAnimation> me(this);
    tween::scale(t, 1.5f, 0.24).setEase(tween::Ease::Linear).onComplete([me] {
      if (DiceAnimation* d = me.get(); d != nullptr && d->dice != nullptr) tween::scale(d->dice->object().transform(), 1.0f, 0.24);
    });
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    // Repeated in each frame, so touch switched on elsewhere during the roll goes off again.
    if (dice != nullptr) dice->setTouchTarget(false);
    co_await core::wait::seconds(0.02);
    if (dice != nullptr && frame < static_cast<int>(diceAnimtion.size())) dice->setSprite(diceAnimtion[static_cast<std::size_t>(frame)]);
    // Cycles 1 to 6: frame 5 gives 6, frame 6 gives 1, and the last frame, 22, gives 5.
    if (faceText != nullptr) faceText->setText(std::to_string(frame % 6 + 1));
    ++framesShown;
  }
  if (dice != nullptr && dice->object().transform().localScale().x >= 1) tween::scale(dice->object().transform(), 1.0f, 0.01);
  // Asked after the frames, so a value announced during the roll still counts; `value` stands in
  // when no callback is set.
  diceNumber = announcedValue ? announcedValue() : value;
  if (auto* sounds = SoundManager::instance(); sounds != nullptr && sounds->soundAudioSource != nullptr) {
    sounds->soundAudioSource->stop();
  }
  co_await core::wait::seconds(0.01);
  if (diceNumber < 1) co_return;
  if (diceNumber > static_cast<int>(diceList.size())) {
    core::logError("Log try Catch =>face " + std::to_string(diceNumber) + " is no face of the dice");
    co_return;
  }
  ShowFace(diceNumber);
  co_await core::wait::seconds(0.1);
  if (handOver) handOver(value, seat);
}

}  // namespace LudoClassic
