/*
 * Keeps a control's target graphic in step with whether it is disabled, pressed or normal. Pointer
 * events and setters change the flags and call refreshLook, which works out the state and has
 * applyLook tint the graphic or swap its sprite. updateLook does the same for a caller that
 * already knows what the canvas groups allow, and repaints on a change.
 */
#include "tolvi/ui/selectable.h"

#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/image.h"

namespace tolvi::ui {

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  refreshLook();
}

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::effectOn(object()).interactable;
}

Graphic* Selectable::targetGraphic() const {
  // Once a target has been set it counts even when null, so passing null means no graphic instead
  // of the fallback.
  if (targetSet_) return target_.get();
  return object().getComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* g) {
  // Resets the old graphic while targetGraphic() still finds it; otherwise it would keep the tint
  // or sprite of its last state.
  if (Graphic* old = targetGraphic(); old != nullptr && old != g) {
    old->setTint(Color::white());
    if (auto* img = dynamic_cast<Image*>(old)) img->setOverrideSprite(nullptr);
  }
  target_ = g;
  targetSet_ = true;
  lookApplied_ = false;
  refreshLook();
}

Selectable::State Selectable::state() const {
  if (!isInteractable()) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::refreshLook() { applyLook(state()); }

void Selectable::updateLook(bool groupsAllow) {
  State s = !(interactable_ && groupsAllow) ? State::Disabled : (pressed_ ? State::Pressed : State::Normal);
  if (!lookApplied_ || s != shown_) applyLook(s);
}

void Selectable::applyLook(State s) {
  shown_ = s;
  lookApplied_ = true;
  Graphic* g = targetGraphic();
  if (g == nullptr) return;
  switch (transition_) {
    case Transition::None:
      g->setTint(Color::white());
      break;
    case Transition::ColorTint:
      g->setTint(s == State::Disabled ? colors_.disabled : s == State::Pressed ? colors_.pressed : colors_.normal);
      break;
    case Transition::SpriteSwap:
      if (auto* img = dynamic_cast<Image*>(g)) {
        img->setOverrideSprite(s == State::Disabled ? sprites_.disabled : s == State::Pressed ? sprites_.pressed : nullptr);
      }
      break;
  }
}

void Selectable::onPointerDown(PointerEvent&) {
  if (!isInteractable()) return;
  pressed_ = true;
  refreshLook();
}

void Selectable::onPointerUp(PointerEvent&) {
  // Cleared even when not interactable, so a control disabled in mid-press does not come back
  // looking pressed.
  pressed_ = false;
  refreshLook();
}

}  // namespace tolvi::ui
