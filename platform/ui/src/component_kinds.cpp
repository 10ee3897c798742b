/*
 * Finds where each UI role sits inside a component class and keeps the answer as byte distances.
 * The first of() for a class on a thread runs classify on the object at hand; later calls read the
 * stored row, which as() adds to a component's address.
 */
#include "component_kinds.h"

#include <typeinfo>
#include <unordered_map>

#include "tolvi/ui/canvas.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/drawable.h"
#include "tolvi/ui/graphic.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/mask.h"
#include "tolvi/ui/selectable.h"

namespace tolvi::ui {
namespace {

template <class T>
std::ptrdiff_t offsetOf(const core::Component* c, const T* sub) {
  // Zero cannot mean "not this role", since a subobject may start at the component's own address.
  if (sub == nullptr) return ComponentKinds::kNot;
  return reinterpret_cast<const char*>(sub) - reinterpret_cast<const char*>(c);
}

ComponentKinds classify(core::Component& c) {
  ComponentKinds k{};
  const Drawable* d = dynamic_cast<Drawable*>(&c);
  k.offset[ComponentKinds::kDrawable] = offsetOf(&c, d);
  k.offset[ComponentKinds::kGraphic] = offsetOf(&c, d != nullptr ? dynamic_cast<const Graphic*>(d) : nullptr);
  k.offset[ComponentKinds::kCanvas] = offsetOf(&c, dynamic_cast<Canvas*>(&c));
  k.offset[ComponentKinds::kGroup] = offsetOf(&c, dynamic_cast<CanvasGroup*>(&c));
  k.offset[ComponentKinds::kReceiver] = offsetOf(&c, dynamic_cast<TouchReceiver*>(&c));
  k.offset[ComponentKinds::kMask] = offsetOf(&c, dynamic_cast<Mask*>(&c));
  k.offset[ComponentKinds::kLayout] = offsetOf(&c, dynamic_cast<LayoutGroup*>(&c));
  k.offset[ComponentKinds::kElement] = offsetOf(&c, dynamic_cast<LayoutElement*>(&c));
  k.offset[ComponentKinds::kFitter] = offsetOf(&c, dynamic_cast<ContentSizeFitter*>(&c));
  k.offset[ComponentKinds::kSelectable] = offsetOf(&c, dynamic_cast<Selectable*>(&c));
  return k;
}

}  // namespace

const ComponentKinds& ComponentKinds::of(const core::Component& c) {
  // A class's subobjects sit at fixed offsets in every object of it, so its casts come out the
  // same each time. Keyed by the type's identity object; each thread keeps its own table.
  thread_local std::unordered_map<const std::type_info*, ComponentKinds> known;
  // On a polymorphic object typeid gives the most-derived type, so a base reference still finds
  // the right row.
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  // unordered_map keeps its elements in place when it grows, so references handed out earlier stay
  // good.
  if (it == known.end()) it = known.emplace(type, classify(const_cast<core::Component&>(c))).first;
  return it->second;
}

}  // namespace tolvi::ui
