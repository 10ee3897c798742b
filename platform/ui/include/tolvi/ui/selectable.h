#pragma once
// Selectables: the base of every widget that reacts to the pointer.
//
// Rules:
// - A selectable is interactable when its own flag is on, every canvas group above allows it and
//   it is active and enabled. A non-interactable one takes no input (its events are swallowed,
//   not passed up).
// - Looks: ColorTint multiplies the state's colour into the target graphic's tint (the
//   graphic's own colour is untouched); SpriteSwap shows the state's sprite on the target image.
//   Changes are immediate.

#include <memory>

#include "tolvi/ui/pointer_events.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {

class Graphic;

class Selectable : public UiComponent, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Pressed, Disabled };
  struct Colors {
    Color normal = Color::white();
    Color pressed = Color::rgb8(200, 200, 200);
    Color disabled = Color::rgb8(200, 200, 200, 128);
  };
  struct Sprites {
    std::shared_ptr<Sprite> pressed;
    std::shared_ptr<Sprite> disabled;
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Own flag and the groups above.
  bool isInteractable() const;

  Transition transition() const { return transition_; }
  void setTransition(Transition t) { transition_ = t; refreshLook(); }
  Colors& colors() { return colors_; }
  Sprites& sprites() { return sprites_; }
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  State state() const;
  void refreshLook();
  // Called by the frame walk with the canvas-group verdict, so looks follow group changes.
  void updateLook(bool groupsAllow);

  void onPointerDown(PointerEvent&) override;
  void onPointerUp(PointerEvent&) override;

 protected:
  void onEnable() override { refreshLook(); }
  void onDisable() override { pressed_ = false; refreshLook(); }
  bool pressed_ = false;

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Colors colors_;
  Sprites sprites_;
  void applyLook(State s);
  core::Ref<Graphic> target_;
  bool targetSet_ = false;
  State shown_ = State::Normal;
  bool lookApplied_ = false;
};

}  // namespace tolvi::ui
