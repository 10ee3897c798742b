/*
 * Switches the winner text image and its glow on for a play and off again at the stack manager's
 * reset action, which it joins at start and leaves when destroyed.
 */
#include "tcp_winner_text_anim.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

void TCP_WinnerTextAnim::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }
void TCP_WinnerTextAnim::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_WinnerTextAnim::ResetDataOnRound() {
  stopAllRoutines();
  if (auto* image = mSequenceImage.get()) {
    tolvi::tween::killTarget(image);
    image->setColor(tolvi::core::Color::white());
    image->setEnabled(false);
  }
  if (auto* g = glow.get()) g->setActive(false);
}

void TCP_WinnerTextAnim::PlayWinnerAnimation(const std::vector<std::shared_ptr<tolvi::ui::Sprite>>&) {
  // Starting from the reset state stops routines and tweens of an earlier play, which could
  // otherwise go on changing the image.
  ResetDataOnRound();
  if (auto* image = mSequenceImage.get()) {
    image->setEnabled(true);
    tolvi::tween::killTarget(image);
    image->setColor(tolvi::core::Color::white());
  }
  if (auto* g = glow.get()) g->setActive(true);
}

}  // namespace TeenPatti
