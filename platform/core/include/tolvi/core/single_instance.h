#pragma once
// The single instance of a component class, reached through a static accessor.
//
// Policies (each game names the one it uses):
// - FirstWinsDestroyObject: a second claimer destroys its own object.
// - FirstWinsRemoveComponent: a second claimer removes only itself.
// - LastWins: every claimer replaces the instance.
// - SetIfEmpty: a claimer becomes the instance only when there is none; nothing is destroyed.
// - NewestWinsDestroyOlder: the claimer replaces the instance and destroys the older's object.
// The pointer reads as null once the instance is destroyed.
// Components declare their single instance with SingleComponent (single_component.h); this class
// is the registry underneath it.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::core {

template <class T>
class SingleInstance {
 public:
  static T* get() { return ref_.get(); }

  // True when `self` is the instance afterwards.
  static bool claim(T* self, InstancePolicy policy) {
    T* current = ref_.get();
    if (current == self) return true;
    switch (policy) {
      case InstancePolicy::FirstWinsDestroyObject:
        if (current != nullptr) {
          destroy(&self->object());
          return false;
        }
        break;
      case InstancePolicy::FirstWinsRemoveComponent:
        if (current != nullptr) {
          destroy(static_cast<Component*>(self));
          return false;
        }
        break;
      case InstancePolicy::SetIfEmpty:
        if (current != nullptr) return false;
        break;
      case InstancePolicy::NewestWinsDestroyOlder:
        if (current != nullptr) destroy(&current->object());
        break;
      case InstancePolicy::LastWins:
        break;
    }
    ref_ = Ref<T>(self);
    return true;
  }
  static void release(const T* self) {
    if (ref_.get() == self) ref_.reset();
  }

 private:
  static inline Ref<T> ref_;
};

}  // namespace tolvi::core
