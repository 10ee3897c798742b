#pragma once
// A weak reference to an object or component: reads as null once its target is destroyed
// (when its destroy hooks run), so stored pointers never dangle.

#include "tolvi/core/lifeline.h"

namespace tolvi::core {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : ptr_(target), watch_(target ? target->watch() : LifelineWatch{}) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return ptr_ != nullptr && watch_.alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  LifelineWatch watch_;
};

}  // namespace tolvi::core
