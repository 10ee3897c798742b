#pragma once
// Touching pairs of world members by the ids they entered the world with, and the events between
// the pairs of one step and the next.

#include <cstdint>
#include <vector>

#include "tolvi/core/ref.h"

namespace tolvi::physics::detail {

struct IdPair {
  std::uint64_t a, b;  // a < b: the member that entered the world first
  auto operator<=>(const IdPair&) const = default;
};

inline IdPair idPair(std::uint64_t x, std::uint64_t y) { return x < y ? IdPair{x, y} : IdPair{y, x}; }

template <class Member>
struct ContactEvent {
  bool starts;  // begin or enter; otherwise end or exit
  IdPair pair;
  core::Ref<Member> a, b;
};

// Appends to `events` the pairs of `before` missing from `now`, then those of `now` missing from
// `before`, each in pair order (both lists sorted).
template <class Member, class Lookup>
void diffPairs(const std::vector<IdPair>& before, const std::vector<IdPair>& now, Lookup&& memberOf,
               std::vector<ContactEvent<Member>>& events) {
  std::vector<ContactEvent<Member>> starts;
  auto o = before.begin();
  auto n = now.begin();
  while (o != before.end() || n != now.end()) {
    if (n == now.end() || (o != before.end() && *o < *n)) {
      events.push_back({false, *o, memberOf(o->a), memberOf(o->b)});
      ++o;
    } else if (o == before.end() || *n < *o) {
      starts.push_back({true, *n, memberOf(n->a), memberOf(n->b)});
      ++n;
    } else {
      ++o;
      ++n;
    }
  }
  events.insert(events.end(), starts.begin(), starts.end());
}

}  // namespace tolvi::physics::detail
