#include "node_memory.h"

#include <array>
#include <new>

namespace tolvi::tween::detail {
namespace {

// Sizes in steps of 64 bytes up to 1 KiB; at most 64 blocks of each kept per thread.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 16;
constexpr std::size_t kKept = 64;

struct Block {
  Block* next;
};

struct Kept {
  std::array<Block*, kClasses> first{};
  std::array<std::size_t, kClasses> count{};
  bool gone = false;  // a node of a static that outlives the thread's keeping goes to the heap
  ~Kept() {
    gone = true;
    for (Block* b : first) {
      while (b != nullptr) {
        Block* next = b->next;
        ::operator delete(b);
        b = next;
      }
    }
  }
};

thread_local Kept tKept;

std::size_t classOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

}  // namespace

void* takeNodeMemory(std::size_t bytes) {
  const std::size_t c = classOf(bytes);
  if (c >= kClasses || tKept.gone) return ::operator new(bytes);
  if (Block* b = tKept.first[c]) {
    tKept.first[c] = b->next;
    --tKept.count[c];
    return b;
  }
  return ::operator new((c + 1) * kStep);
}

void giveNodeMemory(void* block, std::size_t bytes) {
  const std::size_t c = classOf(bytes);
  if (c >= kClasses || tKept.gone || tKept.count[c] >= kKept) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<Block*>(block);
  b->next = tKept.first[c];
  tKept.first[c] = b;
  ++tKept.count[c];
}

}  // namespace tolvi::tween::detail
