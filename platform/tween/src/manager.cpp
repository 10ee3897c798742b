#include "tolvi/tween/manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "node.h"
#include "tolvi/core/log.h"

namespace tolvi::tween {
namespace {
TweenManager* gCurrent = nullptr;
}  // namespace

// The roots by target key: an open-addressed table of chains through the nodes, so that filing
// a tween and finding a target's tweens allocate nothing once the table has its size.
struct TweenManager::TargetIndex {
  struct Slot {
    const void* key = nullptr;  // nullptr: never used; kGone: emptied
    detail::Node* first = nullptr;
    detail::Node* last = nullptr;
  };
  static inline const char kGoneMark = 0;
  static constexpr const void* kGone = &kGoneMark;

  std::vector<Slot> slots = std::vector<Slot>(64);
  std::size_t used = 0;  // slots holding a key or emptied
  std::size_t live = 0;  // slots holding a key
  std::uint64_t made = 0;

  std::size_t home(const void* key) const {
    const auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) >> 32) & (slots.size() - 1);
  }

  Slot* find(const void* key) {
    for (std::size_t i = home(key);; i = (i + 1) & (slots.size() - 1)) {
      if (slots[i].key == key) return &slots[i];
      if (slots[i].key == nullptr) return nullptr;
    }
  }

  Slot& findOrAdd(const void* key) {
    // One walk: the key's slot, or else the first emptied slot on the way, or the free one.
    Slot* reuse = nullptr;
    std::size_t i = home(key);
    for (;; i = (i + 1) & (slots.size() - 1)) {
      if (slots[i].key == key) return slots[i];
      if (slots[i].key == nullptr) break;
      if (slots[i].key == kGone && reuse == nullptr) reuse = &slots[i];
    }
    if (reuse == nullptr) {
      if (2 * (used + 1) > slots.size()) {
        grow();
        i = home(key);
        while (slots[i].key != nullptr) i = (i + 1) & (slots.size() - 1);
      }
      reuse = &slots[i];
      ++used;
    }
    ++live;
    reuse->key = key;
    return *reuse;
  }

  void empty(Slot& slot) {
    slot = Slot{kGone, nullptr, nullptr};
    --live;
  }

  void grow() {
    std::size_t size = 64;
    while (size < 4 * (live + 1)) size *= 2;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
    used = live;
    for (const Slot& slot : old) {
      if (slot.key == nullptr || slot.key == kGone) continue;
      std::size_t i = home(slot.key);
      while (slots[i].key != nullptr) i = (i + 1) & (slots.size() - 1);
      slots[i] = slot;
    }
  }

  void file(detail::Node& node) {
    const void* key = node.target.key();
    if (key == nullptr) return;
    Slot& slot = findOrAdd(key);
    // Mostly the newest; a tween given a new target goes to its place by creation order.
    detail::Node* after = slot.last;
    while (after != nullptr && after->serial > node.serial) after = after->prevFiled;
    node.prevFiled = after;
    node.nextFiled = after != nullptr ? after->nextFiled : slot.first;
    (node.nextFiled != nullptr ? node.nextFiled->prevFiled : slot.last) = &node;
    (after != nullptr ? after->nextFiled : slot.first) = &node;
    node.filedKey = key;
  }

  void unfile(detail::Node& node) {
    if (node.filedKey == nullptr) return;
    if (Slot* slot = find(node.filedKey)) {
      (node.prevFiled != nullptr ? node.prevFiled->nextFiled : slot->first) = node.nextFiled;
      (node.nextFiled != nullptr ? node.nextFiled->prevFiled : slot->last) = node.prevFiled;
      if (slot->first == nullptr) empty(*slot);
    }
    node.filedKey = nullptr;
    node.prevFiled = node.nextFiled = nullptr;
  }
};

TweenManager::TweenManager(core::Engine& engine) : engine_(engine), byTarget_(std::make_unique<TargetIndex>()) {
  if (gCurrent != nullptr) core::logWarning("Tween || a second tween manager replaces the current one");
  gCurrent = this;
  hook_ = engine_.addPhaseHook(core::Phase::Tweens,
                               [this](const core::FrameTime& time) { update(time); });
}

TweenManager::~TweenManager() {
  engine_.removeHook(hook_);
  if (gCurrent == this) gCurrent = nullptr;
  for (const auto& root : roots_) root->manager = nullptr;  // a handle may still hold one
}

TweenManager* TweenManager::current() { return gCurrent; }

TweenHandle TweenManager::add(std::shared_ptr<detail::Node> node) {
  TweenHandle handle(node);
  adopt(std::move(node));
  return handle;
}

void TweenManager::adopt(std::shared_ptr<detail::Node> node) {
  node->manager = this;
  node->serial = ++byTarget_->made;
  byTarget_->file(*node);
  roots_.push_back(std::move(node));
}

void TweenManager::retarget(detail::Node& node, TweenTarget target) {
  byTarget_->unfile(node);
  node.target = std::move(target);
  byTarget_->file(node);
}

void TweenManager::update(const core::FrameTime& time) {
  if (updating_) return;
  updating_ = true;
  // Tweens made by callbacks of this pass wait for the next frame.
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (engine_.stopping()) break;
    detail::Node* node = roots_[i].get();
    if (!node->liveRoot()) continue;
    if (!node->target.alive()) {
      node->killNow(true);
      continue;
    }
    if (node->paused) continue;
    node->updated = true;
    node->position += node->clock == core::ClockKind::Game ? time.deltaGame : time.deltaReal;
    if (node->goTo(node->position, true)) node->finish();
  }
  updating_ = false;
  if (ending_ == 0) dropEnded();
}

template <class Pick>
void TweenManager::endRoots(bool complete, Pick&& pick) {
  // Tweens made by the callbacks of these ends are left alone.
  ++ending_;
  bool ended = false;
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!roots_[i]->liveRoot() || !pick(*roots_[i])) continue;
    std::shared_ptr<detail::Node> node = roots_[i];  // its callbacks may add roots
    ended = true;
    if (complete) {
      node->completeNow();
    } else {
      node->killNow(!node->target.alive());
    }
  }
  // Outside a frame's pass the ended roots go at once, so that many kills between two frames
  // (a message restarting a walk, say) never leave a longer list for the next kill to scan.
  if (--ending_ == 0 && ended && !updating_) dropEnded();
}

void TweenManager::dropEnded() {
  std::erase_if(roots_, [this](const auto& n) {
    if (n->liveRoot()) return false;
    byTarget_->unfile(*n);
    n->manager = nullptr;
    return true;
  });
}

void TweenManager::killTarget(const TweenTarget& target, bool complete) {
  const void* key = target.key();
  if (key == nullptr) return;
  const TargetIndex::Slot* slot = byTarget_->find(key);
  if (slot == nullptr) return;
  // The target's tweens of this moment, in creation order: tweens made by the callbacks of these
  // ends are left alone, and a callback may change the chains. The nodes stay in roots_ (and
  // alive) until the next drop, which waits for the last kill under way.
  constexpr std::size_t kInPlace = 16;
  std::array<detail::Node*, kInPlace> few{};
  std::vector<detail::Node*> many;
  std::size_t n = 0;
  for (detail::Node* node = slot->first; node != nullptr; node = node->nextFiled) {
    if (n < kInPlace) {
      few[n] = node;
    } else {
      if (many.empty()) many.assign(few.begin(), few.end());
      many.push_back(node);
    }
    ++n;
  }
  detail::Node* const* picked = n <= kInPlace ? few.data() : many.data();
  ++ending_;
  for (std::size_t i = 0; i < n; ++i) {
    detail::Node* node = picked[i];
    if (!node->liveRoot() || !node->target.sameKey(target)) continue;
    if (complete) {
      node->completeNow();
    } else {
      node->killNow(!node->target.alive());
    }
  }
  --ending_;
}

void TweenManager::killAll(bool complete) {
  endRoots(complete, [](const detail::Node&) { return true; });
}

std::size_t TweenManager::liveCount() const {
  std::size_t n = 0;
  for (const auto& root : roots_) {
    if (!root->liveRoot()) continue;
    root->visit([&](const detail::Node&) { ++n; });
  }
  return n;
}

std::size_t TweenManager::liveCount(const TweenTarget& target) const {
  std::size_t n = 0;
  for (const auto& root : roots_) {
    if (!root->liveRoot()) continue;
    root->visit([&](const detail::Node& node) {
      if (node.target.sameKey(target)) ++n;
    });
  }
  return n;
}

std::vector<TweenHandle> TweenManager::tweensOf(const TweenTarget& target) const {
  std::vector<TweenHandle> out;
  for (const auto& root : roots_) {
    if (root->liveRoot() && root->target.sameKey(target)) {
      out.emplace_back(root);
    }
  }
  return out;
}

void killTarget(const TweenTarget& target, bool complete) {
  if (TweenManager* manager = TweenManager::current()) manager->killTarget(target, complete);
}

}  // namespace tolvi::tween
