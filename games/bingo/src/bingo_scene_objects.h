#pragma once
// Small steps on the scene's objects that the table's files share: show or hide an object that
// may be gone, and remove what a parent holds (its tweens first).

#include "tolvi/core/object.h"
#include "tolvi/core/ref.h"
#include "tolvi/tween/manager.h"

namespace Bingo {

inline void shown(const tolvi::core::Ref<tolvi::core::Object>& object, bool on) {
  if (object) object->setActive(on);
}

inline void clearChildren(const tolvi::core::Ref<tolvi::core::Object>& parent) {
  if (!parent) return;
  for (tolvi::core::Object* child : parent->children()) {
    tolvi::tween::killTarget(child);
    tolvi::core::destroyImmediate(child);
  }
}

}  // namespace Bingo
