/*
 * Splits the rotation vector into a unit axis and an angle for one tween: (0, 0, -360) becomes
 * axis (0, 0, -1) and 360 degrees.
 */
#include "loading_effect.h"

#include "tolvi/core/object.h"
#include "tolvi/tween/transform_tweens.h"

namespace TeenPatti {

void LoadingEffect::onStart() {
  auto* icon = m_LoadingImageRect.get();
  const float degrees = rotation.length();
  // A zero rotation has no direction, and the divisions below would divide by zero.
  if (!icon || degrees == 0) return;
  const tolvi::core::Vec3 axis{rotation.x / degrees, rotation.y / degrees, rotation.z / degrees};
  spin_ = tolvi::tween::spin(icon->transform(), axis, degrees);
}

}  // namespace TeenPatti
