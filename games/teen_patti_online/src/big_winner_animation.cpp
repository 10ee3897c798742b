/*
 * Plays a list of sprites on one image as a routine and switches the image off when the list ends.
 * A play stops the previous routine before it starts its own, and the round reset joined at start
 * ends in the same clean-up as a finished run.
 */
#include "big_winner_animation.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

namespace core = tolvi::core;

namespace {
// The list is taken by value because the routine outlives the call that started it. Forty entries
// at 0.025 s last one second.
core::Routine frames(BigWinnerAnimation* self, core::Ref<tolvi::ui::Image> image, std::vector<std::shared_ptr<tolvi::ui::Sprite>> list) {
  for (const auto& sprite : list) {
    if (auto* i = image.get(); i && sprite) i->setSprite(sprite);
    co_await core::wait::realSeconds(self->m_FrameTime);
  }
  core::logInfo("BIG WINNER ANIM OVER");
  self->ResetDataOnRound();
}
}  // namespace

void BigWinnerAnimation::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void BigWinnerAnimation::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void BigWinnerAnimation::PlayWinnerAnimation(tolvi::ui::Image* inImage, std::vector<std::shared_ptr<tolvi::ui::Sprite>> inSequences) {
  stopRoutine(m_SequenceRoutine);
  if (!inImage || !object().activeInHierarchy()) return;
  imageToUpdate = inImage;
  inImage->setEnabled(true);
  // A tween still running on the image would go on changing it over the frames, so it is killed
  // before the colour is set back to white.
  tolvi::tween::killTarget(inImage);
  inImage->setColor(core::Color::white());
  m_SequenceRoutine = startRoutine(frames(this, core::Ref<tolvi::ui::Image>(inImage), std::move(inSequences)));
}

void BigWinnerAnimation::ResetDataOnRound() {
  stopAllRoutines();
  if (auto* image = imageToUpdate.get()) {
    image->setEnabled(false);
    tolvi::tween::killTarget(image);
  }
}

}  // namespace TeenPatti
