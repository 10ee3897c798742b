/*
 * Plays the flip as one named repeating operation that shows frame i, advances it and cancels
 * itself at the rest frame.
 */
#include "chowka_animation_close.h"

#include "chowka_game_manager.h"

namespace Quelvar::Chowka_Bara {

namespace {
constexpr const char* kFlip = "DiceAnimation";
}

void AnimationClose::onWake() { registerOperation(kFlip, [this] { DiceAnimation(); }); }

void AnimationClose::RoutineStart(bool isDice) {
  isOpen = isDice;
  ChangeSprite();
}

void AnimationClose::ChangeSprite() {
  // Cancelling first keeps a repeated start from running two flips at once.
  cancel(kFlip);
  callRepeating(kFlip, 0, kFrameTime);
}

bool AnimationClose::flipping() const { return isPending(kFlip); }

void AnimationClose::DiceAnimation() {
  GameManager* manager = GameManager::instance();
  if (manager != nullptr && myImg != nullptr && i >= 0 && static_cast<std::size_t>(i) < manager->cowrieSpriteList.size()) {
    myImg->setSprite(manager->cowrieSpriteList[static_cast<std::size_t>(i)]);
  }
  // The increment below still runs, so i rests at 8 after an open fall; DiceRoutineStop sets it
  // back to 0 and has to come before a flip that should begin at frame 0.
  if (isOpen && i == kOpenFrame) cancel(kFlip);
  ++i;
  if (i == kClosedFrame + 1) DiceRoutineStop();
}

void AnimationClose::DiceRoutineStop() {
  i = 0;
  cancel(kFlip);
}

}  // namespace Quelvar::Chowka_Bara
