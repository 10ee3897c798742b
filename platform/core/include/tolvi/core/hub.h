#pragma once
// A static multicast action (the games' reset hubs and static actions).
//
// - Members join with their owner (usually in their enable hook) and leave by owner (disable).
// - `call` runs a snapshot taken at the call, in join order. A member whose owner left or was
//   destroyed meanwhile is skipped. A member that throws is logged and the rest still run.
// - Nothing runs once the engine is ending the run.

#include <cstdint>
#include <exception>
#include <functional>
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
    members_.push_back({nextId_++, owner, owner->watch(), std::move(fn)});
  }
  // A member with no owner: it stays until `leaveAll`.
  void join(Fn fn) { members_.push_back({nextId_++, nullptr, LifelineWatch::always(), std::move(fn)}); }
  void leave(const void* owner) {
    std::erase_if(members_, [&](const Member& m) { return m.owner == owner; });
  }
  void leaveAll() { members_.clear(); }

  void operator()(Args... args) { call(args...); }
  void call(Args... args) {
    std::vector<Member> snapshot = members_;
    for (const auto& m : snapshot) {
      if (Engine* e = Engine::currentOrNull(); e != nullptr && e->stopping()) return;
      if (!m.watch.alive() || !stillMember(m.id)) continue;
      try {
        m.fn(args...);
      } catch (const std::exception& ex) {
        logException(std::string("Hub || a member failed || ") + ex.what());
      } catch (...) {
        logException("Hub || a member failed");
      }
    }
  }

  std::size_t size() const { return members_.size(); }
  bool has(const void* owner) const {
    for (const auto& m : members_) {
      if (m.owner == owner) return true;
    }
    return false;
  }

 private:
  struct Member {
    std::uint64_t id;
    const void* owner;
    LifelineWatch watch;
    Fn fn;
  };
  bool stillMember(std::uint64_t id) const {
    for (const auto& m : members_) {
      if (m.id == id) return true;
    }
    return false;
  }
  std::vector<Member> members_;
  std::uint64_t nextId_ = 1;
};

}  // namespace tolvi::core
