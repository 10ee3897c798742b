#pragma once
// Conversions between the engine's vectors and Bullet's (both x, y, z and quaternions x, y, z, w).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <cmath>

#include "tolvi/core/math.h"

namespace tolvi::physics::detail {

inline btVector3 toBt(core::Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(core::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline core::Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline core::Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool finite(core::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(core::Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace tolvi::physics::detail
