#pragma once
// Memory for tween nodes. A hit or a deal makes and ends tweens by the dozen: their blocks are
// kept per thread for the next tweens instead of going back to the heap each time.

#include <cstddef>

namespace tolvi::tween::detail {

void* takeNodeMemory(std::size_t bytes);
void giveNodeMemory(void* block, std::size_t bytes);

// For std::allocate_shared: the node and its count in one kept block.
template <class T>
struct NodeAllocator {
  using value_type = T;
  NodeAllocator() = default;
  template <class U>
  NodeAllocator(const NodeAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(takeNodeMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { giveNodeMemory(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const NodeAllocator<U>&) const {
    return true;
  }
};

}  // namespace tolvi::tween::detail
