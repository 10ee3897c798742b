#pragma once
// The transforms whose local values changed, in the order they changed, for caches of world
// placements that look only at those instead of at every transform they hold. The record keeps
// the last kKept changes: a reader that fell further behind must look at everything.
// The pointers are for comparing only: a transform may be gone since it was recorded.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvi::core {

class Transform;

namespace moved_transforms {

inline constexpr std::size_t kKept = 1024;

// The transforms changed since `Transform::changes()` read `from` (one entry a change, so a
// transform may come more than once), appended to `out`; false when the record no longer
// holds them all.
bool since(std::uint64_t from, std::vector<const Transform*>& out);

}  // namespace moved_transforms

}  // namespace tolvi::core
