/*
 * Runs one die's frame strip as a routine and lets the rolled face arrive at any point in it.
 * Dice_Animation drops the former face and starts over; SetRolledFace stores the new one, which
 * the routine picks up at its frame and again at the end.
 */
#include "yahtzee_dice_animator.h"

namespace Yahtzee {

namespace core = tolvi::core;

std::shared_ptr<tolvi::ui::Sprite> Yahtzee_Dice_Animator::frame(std::size_t i) const {
  if (i == kFaceFrame && rolled_) return rolled_;
  return i < Dice_AnimSprite.size() ? Dice_AnimSprite[i] : nullptr;
}

void Yahtzee_Dice_Animator::SetRolledFace(std::shared_ptr<tolvi::ui::Sprite> sprite) {
  rolled_ = std::move(sprite);
  // Frame 23 already passed: the value would otherwise never show.
  if (face != nullptr && (!running_ || shown_ >= static_cast<int>(kFaceFrame))) face->setSprite(rolled_);
}

void Yahtzee_Dice_Animator::Dice_Animation(std::function<void()> ended, std::function<void()> settled) {
  // A restart ends the older run together with its callbacks that have not run yet.
  stopRoutine(routine_);
  rolled_.reset();
  running_ = true;
  shown_ = -1;
  routine_ = startRoutine([](Yahtzee_Dice_Animator* self, std::function<void()> ended,
                             std::function<void()> settled) -> core::Routine {
    self->object().transform().setLocalScale({1.3f, 1.3f, 1});
    // At least 24 steps, so the face frame is reached even with a short or empty strip; a missing
    // frame leaves the picture as it is.
    const std::size_t frames = std::max(self->Dice_AnimSprite.size(), kFaceFrame + 1);
    for (std::size_t i = 0; i < frames; ++i) {
      co_await core::wait::realSeconds(kFrameSeconds);
      if (self->face != nullptr) {
        if (auto sprite = self->frame(i)) self->face->setSprite(sprite);
      }
      self->shown_ = static_cast<int>(i);
    }
    // The last frame of the strip is not the face: the rolled face is what stays.
    if (self->face != nullptr && self->rolled_) self->face->setSprite(self->rolled_);
    self->object().transform().setLocalScale({1, 1, 1});
    // Cleared before `ended`, so a callback that asks running() finds this die finished.
    self->running_ = false;
    if (ended) ended();
    co_await core::wait::realSeconds(0.1);
    if (settled) settled();
  }(this, std::move(ended), std::move(settled)));
}

}  // namespace Yahtzee
