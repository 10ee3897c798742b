#pragma once
// Which of the UI's roles a component plays (drawable, canvas, layout group, ...), found by
// dynamic casts once per component class and then read from a table: the per-node lookups of the
// frame walk and the layout pass look at every component of a node whenever UI components come
// or go, and a dynamic cast through these hierarchies costs hundreds of instructions.

#include <cstddef>
#include <cstdint>

namespace tolvi::core {
class Component;
}

namespace tolvi::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Drawable;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Selectable;
class TouchReceiver;

struct ComponentKinds {
  enum Role : std::uint8_t { kDrawable, kGraphic, kCanvas, kGroup, kReceiver, kMask, kLayout, kElement, kFitter,
                             kSelectable, kRoles };
  static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
  // From the component's address to the role's subobject, or kNot.
  std::ptrdiff_t offset[kRoles];

  // The kinds of `c`'s class as it is now (its most-derived type).
  static const ComponentKinds& of(const core::Component& c);

  template <class T>
  T* as(core::Component* c, Role role) const {
    if (offset[role] == kNot) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset[role]);
  }
  Drawable* drawable(core::Component* c) const { return as<Drawable>(c, kDrawable); }
  Graphic* graphic(core::Component* c) const { return as<Graphic>(c, kGraphic); }
  Canvas* canvas(core::Component* c) const { return as<Canvas>(c, kCanvas); }
  CanvasGroup* group(core::Component* c) const { return as<CanvasGroup>(c, kGroup); }
  TouchReceiver* receiver(core::Component* c) const { return as<TouchReceiver>(c, kReceiver); }
  Mask* mask(core::Component* c) const { return as<Mask>(c, kMask); }
  LayoutGroup* layout(core::Component* c) const { return as<LayoutGroup>(c, kLayout); }
  LayoutElement* element(core::Component* c) const { return as<LayoutElement>(c, kElement); }
  ContentSizeFitter* fitter(core::Component* c) const { return as<ContentSizeFitter>(c, kFitter); }
  Selectable* selectable(core::Component* c) const { return as<Selectable>(c, kSelectable); }
};

}  // namespace tolvi::ui
