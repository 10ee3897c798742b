/*
 * Slides the active action buttons between two heights, with one tween for each button started by
 * a staggered routine. A new walk first kills the running one, then shows the cover. The two
 * counters, cleared when a walk begins, let the last completion know that it may hide the cover or
 * the buttons. `tweens_` holds the running handles so that `KillAnim` can cancel them.
 */
#include "tcp_animations.h"

#include <memory>

#include "tcp_stack_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/value_tweens.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace tween = tolvi::tween;

void Animations::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void Animations::onDestroy() {
  TCP_StackManager::action_OnReset().leave(this);
  KillAnim();
}

void Animations::cover(bool shown) {
  coverShown = shown;
  if (auto* o = HidePanelImage.get()) o->setActive(shown);
}

void Animations::KillAnim() {
  cover(false);
  // This ends the side-show text and picture routines too, as they run on the same component.
  stopAllRoutines();
  for (auto& t : tweens_) t.kill(false);
  tweens_.clear();
}

void Animations::AnimateActionButtonsDown() {
  if (isButtonDown) return;
  KillAnim();
  isButtonDown = true;
  cover(true);
  // On an inactive object no walk starts: the cover stays up and the buttons keep their heights.
  if (object().activeInHierarchy()) startRoutine(walk(false));
}

void Animations::AnimateActionButtonsUp() {
  KillAnim();
  isButtonDown = false;
  cover(true);
  if (object().activeInHierarchy()) startRoutine(walk(true));
}

core::Routine Animations::walk(bool up) {
  activeActionBtnCounter = 0;
  activeActionBtnReachedToActiveCounter = 0;
  for (auto& b : actionsButtons) {
    if (b && b->activeInHierarchy()) ++activeActionBtnCounter;
  }
  const float height = positionOfActionBtnAnimation[up ? 1 : 0];
  for (auto it = actionsButtons.rbegin(); it != actionsButtons.rend(); ++it) {
    core::Object* button = it->get();
    if (!button || !button->activeInHierarchy()) continue;
    const float from = button->transform().localPosition().y;
    // Shared because the completion must name its own handle, which exists only once the tween has
    // been made.
    auto handle = std::make_shared<tween::TweenHandle>();
    *handle = tween::value<float>(from, height, up ? 0.5 : 0.3,
                                  [ref = core::Ref<core::Object>(button)](float y) {
                                    if (auto* o = ref.get()) {
                                      auto p = o->transform().localPosition();
                                      o->transform().setLocalPosition({p.x, y, p.z});
                                    }
                                  },
                                  *this)
                  .setEase(up ? tween::Ease::OutBack : tween::Ease::InBack)
                  .onComplete([this, up, handle] {
                    // Tested before the increment: with 3 active buttons the completions see 0, 1
                    // and 2, and only the last reaches 3 - 1.
                    if (activeActionBtnReachedToActiveCounter >= activeActionBtnCounter - 1) {
                      if (up) cover(false);
                      else if (hideAllActionButtons) hideAllActionButtons();
                    }
                    ++activeActionBtnReachedToActiveCounter;
                    std::erase(tweens_, *handle);
                  });
    tweens_.push_back(*handle);
    co_await core::wait::seconds(0.1);
  }
}

void Animations::ResetDataOnRound() {
  KillAnim();
  // Must be cleared before the call below, which returns at once while it is set.
  isButtonDown = false;
  AnimateActionButtonsDown();
}

}  // namespace TeenPatti
