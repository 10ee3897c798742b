/*
 * Runs the tutorial as a chain of steps that advances when the player acts. CardMoveInScoring
 * resets the shared card and applies the scene values for `index`; GoToDestination or Flip then
 * locks the step with ending_, animates the card and in the end reaches NextStep, which lays out
 * again. Delayed callbacks compare the layout_ number they captured with the current one, so an
 * overtaken step cannot advance the tutorial. AutoPlayBtn leaves the chain from the last step.
 */
#include "solitaire_ftue_controller.h"

#include "solitaire_hand_controller.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/tween/manager.h"
#include "tolvi/tween/transform_tweens.h"
#include "tolvi/tween/value_tweens.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/rect_transform.h"
#include "tolvi/ui/tweens.h"
#include "tolvi/ui/widgets.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace ui = tolvi::ui;
namespace tween = tolvi::tween;
using core::Object;

namespace {

// Steps count from 0 and ftueSprite sets how many there are, so it needs at least 4 entries for
// this step to be laid out.
constexpr int kLastStep = 3;
constexpr float kOpenCardShift = 56;

void show(Object* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

void place(Object* object, ui::Vec2 at) {
  if (auto* r = ui::rectOf(object)) r->setAnchoredPosition(at);
}

// The step's entry of a scene list, or none (logged) when the list has no such entry.
template <class T>
const T* entry(const std::vector<T>& list, int step, const char* what) {
  // The pointer leads into the scene's own list, so it is to be used before that list changes.
  if (step >= 0 && step < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(step)];
  core::logError("SolitaireFTUEController || CardMoveInScoring || the scene's " + std::string(what) + " has no entry " +
                 std::to_string(step) + ": left as it is");
  return nullptr;
}

}  // namespace

// Showing the screen again lays out the current `index` from its beginning, so a step cut short by
// hiding starts over.
void SolitaireFTUEController::onEnable() { CardMoveInScoring(); }

void SolitaireFTUEController::CardMoveInScoring() {
  // Raised before anything else, even when nothing is laid out: a callback that captured 5 finds 6
  // here and does nothing.
  ++layout_;
  ending_ = false;
  if (index >= stepCount() || index < 0) {
    index = 0;
    return;
  }
  core::logInfo("Index " + std::to_string(index));
  isRotation = false;
  if (ftueImg != nullptr) show(&ftueImg->object(), true);
  if (Object* card = selectedCard.get()) {
    // Running tweens must stop before the reset, or a leftover slide or turn would move the card
    // away from its start again.
    tween::killTarget(*card);
    card->transform().setLocalEulerAngles({0, 0, 0});
    card->setParent(start.get(), false);
    place(card, {0, 0});
  }
  show(opneCardPanel.get(), false);
  if (autoPlay != nullptr) autoPlay->setInteractable(false);
  if (const std::string* sprite = entry(ftueSprite, index, "ftueSprite"); sprite != nullptr && showSprite) {
    showSprite(bg, *sprite);
  }
  if (index == kFlipStep) {
    // Child 0 is the cover that Flip hides halfway through the turn, so it has to be shown again
    // for this step.
    if (Object* card = selectedCard.get(); card != nullptr && card->childCount() > 0) card->child(0)->setActive(true);
    isRotation = true;
    show(opneCardPanel.get(), true);
  }
  // The last step places no card: cardSprite, postionOfEnd and postionOfstart need entries for
  // steps 0 to 2 only, while ftueSprite and handPos need one for step 3 too.
  if (index == kLastStep) {
    if (autoPlay != nullptr) autoPlay->setInteractable(true);
    if (skipButton != nullptr) show(&skipButton->object(), false);
    if (ftueImg != nullptr) show(&ftueImg->object(), false);
  } else {
    if (const std::string* sprite = entry(cardSprite, index, "cardSprite"); sprite != nullptr && showSprite) {
      showSprite(ftueImg, *sprite);
    }
    if (const ui::Vec2* at = entry(postionOfEnd, index, "postionOfEnd")) place(endPos.get(), *at);
    if (const ui::Vec2* at = entry(postionOfstart, index, "postionOfstart")) place(start.get(), *at);
  }
  if (const ui::Vec2* at = entry(handPos, index, "handPos")) place(hand.get(), *at);
  show(hand.get(), true);
  if (handController != nullptr) handController->HandShown(index);
}

void SolitaireFTUEController::NextStep() {
  ++index;
  CardMoveInScoring();
}

void SolitaireFTUEController::settle(Object* card) {
  // The same slide once more, as long as the step's end: the next step follows it.
  ui::tweenAnchoredPosition(*ui::rectOf(card), {0, 0}, 0.7).onComplete([this, watch = watch(), step = layout_] {
    if (watch.alive() && step == layout_) NextStep();
  });
}

void SolitaireFTUEController::GoToDestination(Object* card, Object* destination) {
  // A second release or tap during the animation is refused; the next layout clears the flag.
  if (card == nullptr || ending_) return;
  ending_ = true;
  // The parent changes before the slide, so that {0, 0} below is measured in the destination. The
  // slide takes 0.2 s and settle 0.7 s, so the next step comes after about 0.9 s.
  card->setParent(destination, true);
  core::Ref<Object> ref(card);
  ui::tweenAnchoredPosition(*ui::rectOf(card), {0, 0}, 0.2).onComplete([this, watch = watch(), ref, step = layout_] {
    if (watch.alive() && ref && step == layout_) settle(ref.get());
  });
}

// The slide (0.3 s), the turn (two halves of 0.2 s) and a 0.7 s timer start together, and the
// timer alone ends the step, after the other two are done.
void SolitaireFTUEController::Flip(Object* card, Object* destination) {
  if (card == nullptr || ending_) return;
  ending_ = true;
  card->transform().setLocalEulerAngles({0, -180, 0});
  card->setParent(destination, true);
  ui::tweenAnchoredPosition(*ui::rectOf(card), {0, 0}, 0.3);
  // Entry 0 stays where it is; each later card moves left by the shift, for example from x = 112
  // to 56.
  for (std::size_t i = 1; i < openCards.size(); ++i) {
    if (auto* r = ui::rectOf(openCards[i].get())) ui::tweenAnchoredX(*r, r->anchoredPosition().x - kOpenCardShift, 0.15);
  }
  core::Ref<Object> ref(card);
  tween::localRotate(card->transform(), {0, -90, 0}, 0.2).onComplete([ref] {
    if (!ref) return;
    // At -90 degrees the card is edge-on, so the cover can vanish here without a visible jump.
    if (ref->childCount() > 0) ref->child(0)->setActive(false);
    tween::localRotate(ref->transform(), {0, 0, 0}, 0.2);
  });
  // The settle runs beside the turn (its slide would fight the card's, so it only keeps time).
  tween::value<float>(0, 1, 0.7, [](float) {}, *card).onComplete([this, watch = watch(), step = layout_] {
    if (watch.alive() && step == layout_) NextStep();
  });
}

void SolitaireFTUEController::AutoPlayBtn() {
  // ended_ stays set once auto-play was accepted, which also turns SkipButton into a no-op.
  if (index != kLastStep || ended_) return;
  ended_ = true;
  if (autoPlay != nullptr) autoPlay->setInteractable(false);
  auto finish = [this, watch = watch()] {
    if (!watch.alive()) return;
    // Back to 0 before the screen hides, so a later showing begins with the first step.
    index = 0;
    object().setActive(false);
    if (endTutorial) endTutorial();
    if (splashImage != nullptr) show(&splashImage->object(), false);
  };
  if (splashImage == nullptr) {
    finish();
    return;
  }
  show(&splashImage->object(), true);
  core::Ref<Object> splash(&splashImage->object());
  // The splash is looked up again through its Ref after the first fade, as the raw pointer cannot
  // tell whether the object still exists.
  ui::fade(*splashImage, 0, 0.2).onComplete([splash, finish] {
    auto* image = splash ? splash->getComponent<ui::Image>() : nullptr;
    if (image == nullptr) return;
    ui::fade(*image, 1, 0.5).onComplete(finish);
  });
}

void SolitaireFTUEController::SkipButton() {
  if (ended_) return;
  // Jumps straight to the last step, and the new layout makes the callbacks of a step still ending
  // stale.
  index = kLastStep;
  CardMoveInScoring();
}

}  // namespace Solitaire
