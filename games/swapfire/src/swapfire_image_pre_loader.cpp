#include "swapfire_image_pre_loader.h"

#include "tolvi/core/frame_time.h"
#include "tolvi/core/math.h"
#include "tolvi/core/object.h"
#include "tolvi/core/transform.h"

namespace Swapfire {

void Swapfire_ImagePreLoader::onUpdate(const tolvi::core::FrameTime&) {
  auto& t = transform();
  // Clockwise on screen (y up) is a negative turn about the screen axis.
  t.setLocalRotation(t.localRotation() * tolvi::core::Quat::euler({0, 0, -kDegreesPerFrame}));
}

}  // namespace Swapfire
