/*
 * Loops a pointing hand over the tutorial card. `onStart` runs the first cycle, and each cycle's
 * tween sequence starts the next one when it completes, until the card has moved into the trick.
 * Destroying the component kills the running sequence.
 */
#include "callbreak_ftue_hand_animation.h"

#include "tolvi/tween/transform_tweens.h"
#include "tolvi/ui/tweens.h"

namespace MarloGamesCallBreak {

namespace core = tolvi::core;
namespace tween = tolvi::tween;
namespace {

constexpr int kFirstVisibleCycle = 3;
constexpr float kDropScale = 2;
constexpr double kDropSeconds = 0.5;
constexpr double kFadeSeconds = 0.4;
constexpr double kMoveSeconds = 0.7;
constexpr float kLift = 15;

}  // namespace

void CallBreak_FTUEHandAnimation::onWake() {
  if (!image_Hand) image_Hand = getComponent<tolvi::ui::Image>();
}

void CallBreak_FTUEHandAnimation::onStart() { Cycle(); }

void CallBreak_FTUEHandAnimation::onDestroy() {
  sequence.kill();
}

void CallBreak_FTUEHandAnimation::Cycle() {
  core::Object* card = object().parent();
  // Without a parent card the loop ends here, because only a completed sequence starts another
  // cycle.
  if (card == nullptr) return;
  count += 1;
  sequence = tween::sequence(object());
  transform().setPosition(card->transform().position());
  if (image_Hand) image_Hand->setAlpha(0);
  if (count >= kFirstVisibleCycle) {
    transform().setLocalScale({kDropScale, kDropScale, kDropScale});
    // This tween is not appended to the sequence, so the drop runs alongside the fade-in. A
    // visible cycle therefore lasts 0.4 + 0.7 + 0.4 = 1.5 s, an invisible one 1.1 s.
    tween::scale(transform(), 1.0f, kDropSeconds);
    if (image_Hand) sequence.append(tolvi::ui::fade(*image_Hand, 1, kFadeSeconds));
  }
  const core::Vec3 world = card->transform().position();
  sequence.append(tween::localMove(transform(), {world.x, card->transform().localPosition().y + kLift, world.z}, kMoveSeconds));
  if (image_Hand) sequence.append(tolvi::ui::fade(*image_Hand, 0, kFadeSeconds));
  // The weak reference lets the completion find out that the hand is gone before it touches it.
  sequence.onComplete([ref = core::Ref<CallBreak_FTUEHandAnimation>(this)] {
    CallBreak_FTUEHandAnimation* self = ref.get();
    if (self == nullptr) return;
    core::Object* parent = self->object().parent();
    core::Object* holder = parent != nullptr ? parent->parent() : nullptr;
    if (holder != nullptr && holder->name() == kThrownParent) return;
    self->Cycle();
  });
}

}  // namespace MarloGamesCallBreak
