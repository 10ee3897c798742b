#pragma once
// Pointer events delivered to objects, and the interfaces components implement to get them.
//
// A handler is looked for on the hit object first, then up its parents: the first object with an
// active, enabled component implementing the interface gets the event, on every such component
// of it. `PointerEvents` is a component with plain callbacks for code that does not subclass.

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/ui_component.h"

namespace tolvi::ui {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // current screen position
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last event of this pointer
  core::Object* hit = nullptr;      // top-most hit object under the pointer now
  core::Object* pressHit = nullptr; // what was hit at the press
  core::Object* pressed = nullptr;  // the object that took the press
  core::Object* dragged = nullptr;  // the object that takes the drag
  bool dragging = false;
};

struct PointerDownHandler { virtual ~PointerDownHandler() = default; virtual void onPointerDown(PointerEvent&) = 0; };
struct PointerUpHandler { virtual ~PointerUpHandler() = default; virtual void onPointerUp(PointerEvent&) = 0; };
struct PointerClickHandler { virtual ~PointerClickHandler() = default; virtual void onPointerClick(PointerEvent&) = 0; };
struct BeginDragHandler { virtual ~BeginDragHandler() = default; virtual void onBeginDrag(PointerEvent&) = 0; };
struct DragHandler { virtual ~DragHandler() = default; virtual void onDrag(PointerEvent&) = 0; };
struct EndDragHandler { virtual ~EndDragHandler() = default; virtual void onEndDrag(PointerEvent&) = 0; };
struct DropHandler { virtual ~DropHandler() = default; virtual void onDrop(PointerEvent&) = 0; };

// Callbacks for every pointer event; unset callbacks leave the interface unanswered only in the
// sense that they do nothing (the object still takes the event).
class PointerEvents : public UiComponent,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler,
                      public DropHandler {
 public:
  using Fn = std::function<void(PointerEvent&)>;
  std::string typeName() const override { return "PointerEvents"; }
  Fn down, up, click, beginDrag, drag, endDrag, drop;

  void onPointerDown(PointerEvent& e) override { if (down) down(e); }
  void onPointerUp(PointerEvent& e) override { if (up) up(e); }
  void onPointerClick(PointerEvent& e) override { if (click) click(e); }
  void onBeginDrag(PointerEvent& e) override { if (beginDrag) beginDrag(e); }
  void onDrag(PointerEvent& e) override { if (drag) drag(e); }
  void onEndDrag(PointerEvent& e) override { if (endDrag) endDrag(e); }
  void onDrop(PointerEvent& e) override { if (drop) drop(e); }
};

// The object that would take events of handler type H for a hit on `from`.
template <class H>
core::Object* handlerObject(core::Object* from) {
  for (core::Object* o = from; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (c->isActiveAndEnabled() && !c->destroyed() && dynamic_cast<H*>(c.get()) != nullptr) return o;
    }
  }
  return nullptr;
}

// Calls `fn` on every active, enabled component of `target` implementing H. Returns whether any.
template <class H, class Fn>
bool sendTo(core::Object* target, Fn&& fn) {
  if (target == nullptr) return false;
  std::vector<core::Ref<core::Component>> comps;
  for (const auto& c : target->components()) comps.emplace_back(c.get());
  bool any = false;
  for (auto& ref : comps) {
    core::Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      fn(*h);
    }
  }
  return any;
}

}  // namespace tolvi::ui
