#pragma once
// The pointer dispatcher: turns pointer changes into events on objects.
//
// Rules:
// - Down: the top-most hit (ui_system.h `raycast`) is looked up; the press goes to the first
//   down handler up from it (else the first click handler), the drag to the first drag handler.
// - A drag begins once the pointer is 10 logical pixels or more from the press position; then
//   begin-drag and drag events follow (drag on every later move). If the drag goes to another
//   object than the press, that one gets its up at once and no click.
// - Up: the up handler of the press gets its up first; then a click if no drag happened and the
//   click handler under the pointer now is the pressed object; or, after a drag, a drop on the
//   first drop handler under the pointer now (a fresh hit test, so a dragged object that stops
//   blocking touches lets the one below take it); then end-drag. No drop without a drag.
// - Cancel: up and end-drag without click or drop.
// - Each finger is its own pointer (with multi-touch off only one finger gets here, input.h).

#include <map>

#include "tolvi/core/ref.h"
#include "tolvi/ui/input.h"
#include "tolvi/ui/pointer_events.h"

namespace tolvi::ui {

class UiSystem;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  static constexpr float kDragThreshold = 10;
  void process(const std::vector<PointerChange>& changes);
  void handle(const PointerChange& change);
  bool pointerDown(int pointerId = 0) const { return pointers_.contains(pointerId); }
  bool dragging(int pointerId = 0) const;

  // The selected object (the focused input field).
  core::Object* selected() const { return selected_.get(); }
  void setSelected(core::Object* object);

 private:
  struct Pointer {
    PointerEvent event;
    core::Ref<core::Object> pressed, dragged, pressHit;
    bool eligibleForClick = true;
  };
  void down(int id, Vec2 p);
  void move(int id, Vec2 p);
  void up(int id, Vec2 p, bool cancel);
  void refresh(Pointer& ptr);

  UiSystem& ui_;
  std::map<int, Pointer> pointers_;
  core::Ref<core::Object> selected_;
};

}  // namespace tolvi::ui
