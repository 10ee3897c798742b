#include "mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>

namespace tolvi::bundle {

namespace {

// The guarded ranges, read by the signal handler: fixed slots of atomics, no allocation, no lock.
struct Slot {
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
};
constexpr std::size_t kSlots = 64;
std::array<Slot, kSlots> slots;
std::uintptr_t pageSize = 4096;

struct sigaction previous;
std::once_flag installed;

void onBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Slot& slot : slots) {
    const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
    if (begin == 0 || address < begin || address >= slot.end.load(std::memory_order_acquire)) continue;
    void* at = reinterpret_cast<void*>(address & ~(pageSize - 1));
    if (::mmap(at, pageSize, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED) {
      return;  // the read is retried and sees zeros
    }
    break;
  }
  // Not ours (or the page could not be replaced): what was there before handles it.
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction != nullptr) previous.sa_sigaction(signal, info, context);
    return;
  }
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
    return;
  }
  // The default: put it back, and the faulting access ends the process as it would have.
  ::sigaction(SIGBUS, &previous, nullptr);
}

void installHandler() {
  pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &previous);
}

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::map(int fd, std::size_t size) {
  if (size == 0) return nullptr;
  std::call_once(installed, installHandler);
  std::size_t slot = 0;
  for (; slot < kSlots; ++slot) {
    std::uintptr_t free = 0;
    // A taken slot holds 1 until its range is known.
    if (slots[slot].begin.compare_exchange_strong(free, 1, std::memory_order_acq_rel)) break;
  }
  if (slot == kSlots) return nullptr;
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (data == MAP_FAILED) {
    slots[slot].begin.store(0, std::memory_order_release);
    return nullptr;
  }
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  slots[slot].end.store(begin + size, std::memory_order_release);
  slots[slot].begin.store(begin, std::memory_order_release);
  return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(data), size, slot));
}

MappedFile::~MappedFile() {
  slots[slot_].end.store(0, std::memory_order_release);
  ::munmap(const_cast<std::uint8_t*>(data_), size_);
  slots[slot_].begin.store(0, std::memory_order_release);
}

}  // namespace tolvi::bundle
