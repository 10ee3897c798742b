/*
 * Turns pointer changes into press, click, drag and drop calls on UI objects. The state of a
 * finger lives in pointers_ from down to up, so a move or up without a down is ignored. Objects
 * are picked by raycast and their handlers called through sendTo; refresh first copies the stored
 * object handles into the event that the handlers see. A press on something draggable becomes a
 * drag at kDragThreshold, and from then on it can no longer click.
 */
#include "tolvi/ui/event_system.h"

#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

bool EventSystem::dragging(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.event.dragging;
}

void EventSystem::setSelected(core::Object* object) { selected_ = object; }

void EventSystem::process(const std::vector<PointerChange>& changes) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const PointerChange& c = changes[i];
    // Only the last of a run of moves of one finger counts (one hit test per run).
    if (c.kind == PointerChange::Kind::Move && i + 1 < changes.size() &&
        changes[i + 1].kind == PointerChange::Kind::Move && changes[i + 1].fingerId == c.fingerId) {
      continue;
    }
    handle(c);
  }
}

void EventSystem::handle(const PointerChange& c) {
  switch (c.kind) {
    case PointerChange::Kind::Down: down(c.fingerId, c.position); break;
    case PointerChange::Kind::Move: move(c.fingerId, c.position); break;
    case PointerChange::Kind::Up: up(c.fingerId, c.position, false); break;
    case PointerChange::Kind::Cancel: up(c.fingerId, c.position, true); break;
  }
}

void EventSystem::refresh(Pointer& p) {
  p.event.pressed = p.pressed.get();
  p.event.dragged = p.dragged.get();
  p.event.pressHit = p.pressHit.get();
}

void EventSystem::down(int id, Vec2 pos) {
  // A second down for a finger that is still held first ends the old press as cancelled, so its
  // target still gets a pointer-up.
  if (pointers_.contains(id)) up(id, pos, true);
  Pointer& p = pointers_[id];
  core::Object* hit = ui_.raycast(pos).object;
  p.event = PointerEvent{};
  p.event.pointerId = id;
  p.event.position = p.event.pressPosition = pos;
  p.event.hit = hit;
  p.pressHit = hit;
  core::Object* pressed = handlerObject<PointerDownHandler>(hit);
  // An object that takes clicks but not downs is still recorded as pressed, which the click test
  // in up needs.
  if (pressed == nullptr) pressed = handlerObject<PointerClickHandler>(hit);
  p.pressed = pressed;
  p.dragged = handlerObject<DragHandler>(hit);
  p.eligibleForClick = true;
  if (selected_.get() != nullptr && selected_.get() != pressed) selected_ = nullptr;
  refresh(p);
  sendTo<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(p.event); });
}

void EventSystem::move(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  // Measured from the previous move, so the first onDrag carries the last step and not the whole
  // way from the press.
  p.event.delta = pos - p.event.position;
  p.event.position = pos;
  if (p.dragged.get() == nullptr) return;
  p.event.hit = ui_.raycast(pos).object;
  refresh(p);
  if (!p.event.dragging) {
    if (Vec2::distance(pos, p.event.pressPosition) < kDragThreshold) return;
    p.event.dragging = true;
    p.eligibleForClick = false;
    if (p.pressed.get() != nullptr && p.pressed.get() != p.dragged.get()) {
      core::Object* pressed = p.pressed.get();
      // Cleared before the call so that up sends this object no second pointer-up.
      p.pressed = nullptr;
      sendTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(p.event); });
      refresh(p);
    }
    sendTo<BeginDragHandler>(p.dragged.get(), [&](BeginDragHandler& h) { h.onBeginDrag(p.event); });
  }
  if (auto q = pointers_.find(id); q == pointers_.end()) return;
  sendTo<DragHandler>(p.dragged.get(), [&](DragHandler& h) { h.onDrag(p.event); });
}

// Sends pointer-up, then click or drop, then end-drag. A cancel skips the middle step, keeps the
// last position and reports a zero delta, yet a running drag still gets its end.
void EventSystem::up(int id, Vec2 pos, bool cancel) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Moved out of the map before handlers run, so p stays valid if a handler changes pointers_.
  Pointer p = std::move(it->second);
  pointers_.erase(it);
  p.event.delta = cancel ? Vec2{} : pos - p.event.position;
  if (!cancel) p.event.position = pos;
  p.event.hit = ui_.raycast(p.event.position).object;
  refresh(p);
  sendTo<PointerUpHandler>(p.pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(p.event); });
  if (!cancel) {
    if (!p.event.dragging && p.eligibleForClick && p.pressed.get() != nullptr &&
        p.pressed.get() == handlerObject<PointerClickHandler>(p.event.hit)) {
      sendTo<PointerClickHandler>(p.pressed.get(), [&](PointerClickHandler& h) { h.onPointerClick(p.event); });
    } else if (p.event.dragging) {
      core::Object* target = handlerObject<DropHandler>(p.event.hit);
      sendTo<DropHandler>(target, [&](DropHandler& h) { h.onDrop(p.event); });
    }
  }
  if (p.event.dragging) {
    sendTo<EndDragHandler>(p.dragged.get(), [&](EndDragHandler& h) { h.onEndDrag(p.event); });
  }
}

}  // namespace tolvi::ui
