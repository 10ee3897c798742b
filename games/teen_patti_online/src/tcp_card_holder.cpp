/*
 * Shows one card on an image and flips it by narrowing its x scale to zero, swapping the sprite
 * there and widening it again. FlipCard stores the face first; the clip's event then puts it on
 * the image, while a separate timed routine ends the flip and calls back. ShowFace and ShowBack
 * swap the sprite at once, without the animator. A table reset ends a running flip through
 * KillAnim.
 */
#include "tcp_card_holder.h"

#include "tcp_stack_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/animator.h"
#include "tolvi/ui/image.h"

namespace TeenPatti {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

namespace {

// Rest, then "Flip": the card narrows to edge-on, the face goes on, it widens again.
std::shared_ptr<ui::AnimatorController> flipController() {
  // One controller is shared by the holders that come without their own, so the clip captures
  // nothing and works only on the object passed to it.
  static const auto controller = [] {
    auto c = std::make_shared<ui::AnimatorController>();
    c->addState("Rest", {.length = 0.1f, .loop = true, .apply = {}, .events = {}});
    ui::AnimationClip flip;
    flip.length = 0.4f;
    flip.apply = [](core::Object& o, float t) {
      // x goes from 1 at t = 0 through 0.5 at 0.1 to 0 at 0.2, then back to 1 at 0.4.
      const float x = t < 0.2f ? 1 - t / 0.2f : (t - 0.2f) / 0.2f;
      const auto s = o.transform().localScale();
      o.transform().setLocalScale({x, s.y, s.z});
    };
    // The name must match the operation registered in onWake, and the time must stay at the
    // edge-on moment, or the swap becomes visible.
    flip.events.push_back({0.2f, "ChangeCardSprite"});
    c->addState("Flip", flip);
    // No transition leads back to Rest, so FlipCard's completion plays it explicitly.
    c->transitions.push_back({"Rest", "Flip", {{ui::AnimatorController::Condition::Kind::If, "Flip", 0}}, -1});
    return c;
  }();
  return controller;
}

core::Routine completeAfter(double seconds, std::function<void()> done) {
  co_await core::wait::seconds(seconds);
  if (done) done();
}

}  // namespace

void TCP_CardHolder::onWake() {
  if (!cardImage) cardImage = getComponent<ui::Image>();
  if (!anim) {
    anim = getComponent<ui::Animator>();
    if (!anim) anim = object().addComponent<ui::Animator>();
  }
  if (auto* a = anim.get(); a && !a->controller()) a->setController(flipController());
  registerOperation("ChangeCardSprite", [this] { ChangeCardSprite(); });
}

void TCP_CardHolder::onStart() { TCP_StackManager::action_OnReset().join(this, [this] { ResetDataOnRound(); }); }

void TCP_CardHolder::onDestroy() { TCP_StackManager::action_OnReset().leave(this); }

void TCP_CardHolder::FlipCard(std::shared_ptr<ui::Sprite> face, const std::string& name, std::function<void()> OnComplete) {
  cardName = name;
  object().setName(name);
  cardSprite = std::move(face);
  flipping = true;
  if (auto* a = anim.get()) a->setBool("Flip", true);
  else ChangeCardSprite();
  // A new flip within 0.5 s of the last drops the earlier routine, and with it the earlier
  // OnComplete.
  stopRoutine(flip_);
  flip_ = startRoutine(completeAfter(0.5, [this, done = std::move(OnComplete)] {
    flipping = false;
    if (auto* a = anim.get()) {
      a->setBool("Flip", false);
      a->play("Rest");
      const auto s = object().transform().localScale();
      // The clip widens x to 1 whatever the highlight scale, so x is put back to the kept value;
      // at scale 1.2 the card would otherwise end narrower than its height calls for.
      object().transform().setLocalScale({scale, s.y, s.z});
    }
    if (done) done();
  }));
}

void TCP_CardHolder::ChangeCardSprite() {
  if (auto* image = cardImage.get()) image->setSprite(cardSprite);
}

void TCP_CardHolder::ShowFace(std::shared_ptr<ui::Sprite> face, const std::string& name) {
  cardSprite = std::move(face);
  ChangeCardSprite();
  cardName = name;
  object().setName(name);
}

void TCP_CardHolder::ShowBack(std::shared_ptr<ui::Sprite> back) {
  cardSprite = std::move(back);
  ChangeCardSprite();
  cardName.clear();
  object().setName("");
}

void TCP_CardHolder::SetImage(bool on) {
  imageOn = on;
  if (auto* image = cardImage.get()) image->setEnabled(on);
}

void TCP_CardHolder::SetShadow(bool on) {
  shadowOn = on;
  if (auto* shadow = cardShadow.get()) shadow->setEnabled(on);
}

void TCP_CardHolder::SetDim(bool on) {
  dimOn = on;
  if (auto* o = dimOverlay.get()) o->setActive(on);
}

void TCP_CardHolder::SetHighlight(bool on, float toScale) {
  highlightOn = on;
  scale = toScale;
  object().transform().setLocalScale({toScale, toScale, 1});
  if (auto* o = highlightFrame.get()) o->setActive(on);
}

void TCP_CardHolder::KillAnim() {
  // Stopping the routine means the pending OnComplete does not run; the sprite and the name stay
  // as they are.
  stopRoutine(flip_);
  flipping = false;
  if (auto* a = anim.get()) a->rebind();
  if (auto* a = anim.get()) a->setBool("Flip", false);
}

}  // namespace TeenPatti
