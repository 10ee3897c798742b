/*
 * Spins the loading picture by multiplying a small turn onto its local rotation each frame,
 * unscaled by frame time.
 */
#include "callbreak_image_pre_loader.h"

#include "tolvi/core/math.h"
#include "tolvi/core/transform.h"

namespace MarloGamesCallBreak {

void CallBreak_ImagePreLoader::onUpdate(const tolvi::core::FrameTime&) {
  tolvi::core::Transform& t = transform();
  const tolvi::core::Quat q = t.rotation();
  // With an identity rotation q.z is 0, so the step is (0, 0, -5) degrees.
  t.setLocalRotation(t.localRotation() * tolvi::core::Quat::euler(q.x, q.y, q.z - 5));
}

}  // namespace MarloGamesCallBreak
