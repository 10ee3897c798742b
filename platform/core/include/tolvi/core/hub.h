#pragma once
// A static multicast action (the games' reset hubs and static actions).
//
// - Members join with their owner (usually in their enable hook) and leave by owner (disable).
// - `call` runs the members joined before it, in join order. A member whose owner left or was
//   destroyed meanwhile is skipped; one that joined meanwhile waits for the next call. A member
//   that throws is logged and the rest still run.
// - Nothing runs once the engine is ending the run.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/lifeline.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

template <class... Args>
class Hub {
 public:
  using Fn = std::function<void(Args...)>;

  template <class Owner>
  void join(const Owner* owner, Fn fn) {
    members_.push_back(std::make_unique<Member>(Member{nextId_++, owner, owner->watch(), std::move(fn)}));
  }
  // A member with no owner: it stays until `leaveAll`.
  void join(Fn fn) {
    members_.push_back(std::make_unique<Member>(Member{nextId_++, nullptr, LifelineWatch::always(), std::move(fn)}));
  }
  void leave(const void* owner) {
    for (auto& m : members_) {
      if (m->owner == owner) markLeft(*m);
    }
    dropLeavers();
  }
  void leaveAll() {
    for (auto& m : members_) markLeft(*m);
    dropLeavers();
  }

  void operator()(Args... args) { call(args...); }
  // The snapshot is the members joined before the call: later joiners have higher ids, and
  // members are never removed while a call runs (leavers are marked, then dropped when the
  // outermost call ends), so no member is copied and none is destroyed while it runs.
  void call(Args... args) {
    const std::uint64_t end = nextId_;
    const Engine* engine = Engine::currentOrNull();
    ++calling_;
    for (std::size_t i = 0; i < members_.size(); ++i) {
      const Member& m = *members_[i];
      if (m.id >= end) break;
      if (engine != nullptr && engine->stopping()) break;
      if (m.left || !m.watch.alive()) continue;
      try {
        m.fn(args...);
      } catch (const std::exception& ex) {
        logException(std::string("Hub || a member failed || ") + ex.what());
      } catch (...) {
        logException("Hub || a member failed");
      }
    }
    --calling_;
    dropLeavers();
  }

  std::size_t size() const { return members_.size() - leavers_; }
  bool has(const void* owner) const {
    for (const auto& m : members_) {
      if (m->owner == owner && !m->left) return true;
    }
    return false;
  }

 private:
  struct Member {
    std::uint64_t id;
    const void* owner;
    LifelineWatch watch;
    Fn fn;
    bool left = false;
  };
  void markLeft(Member& m) {
    if (m.left) return;
    m.left = true;
    ++leavers_;
  }
  void dropLeavers() {
    if (calling_ != 0 || leavers_ == 0) return;
    std::erase_if(members_, [](const auto& m) { return m->left; });
    leavers_ = 0;
  }
  std::vector<std::unique_ptr<Member>> members_;
  std::uint64_t nextId_ = 1;
  int calling_ = 0;
  std::size_t leavers_ = 0;  // marked, not yet dropped
};

}  // namespace tolvi::core
