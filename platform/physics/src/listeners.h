#pragma once
// Event delivery shared by hit areas and triggers: the enabled listener components of an object,
// each asked only while the event still holds (the handlers before it may have switched an area
// off, destroyed an object or disabled a listener).

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"

namespace tolvi::physics::detail {

// True once the object, or an object above it, is being destroyed.
inline bool leaving(const core::Object& object) {
  for (const core::Object* o = &object; o != nullptr; o = o->parent()) {
    if (o->destroying()) return true;
  }
  return false;
}

template <class Listener, class Live, class Call>
void notifyListeners(core::Object& object, Live&& live, Call&& call, const char* what) {
  std::vector<std::pair<core::Ref<core::Component>, Listener*>> listeners;
  for (const auto& c : object.components()) {
    if (auto* l = dynamic_cast<Listener*>(c.get())) listeners.emplace_back(c.get(), l);
  }
  for (auto& [ref, listener] : listeners) {
    if (!live()) return;
    core::Component* c = ref.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    try {
      call(*listener);
    } catch (const std::exception& e) {
      core::logException(c->object().path() + " || " + c->typeName() + "." + what + " || " + e.what());
    }
  }
}

}  // namespace tolvi::physics::detail
