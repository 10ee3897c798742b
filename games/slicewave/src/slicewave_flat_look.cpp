#include "slicewave_flat_look.h"

#include <cmath>

#include "tolvi/core/object.h"

namespace Slicewave {

namespace core = tolvi::core;

void FlatLook::onUpdate(const core::FrameTime&) {
  core::Object* holder = object().parent();
  if (holder == nullptr) return;
  // The body's x axis seen on the play plane gives its turn about z.
  const core::Vec3 axis = holder->transform().rotation().rotate({1, 0, 0});
  const float degrees = (axis.x * axis.x + axis.y * axis.y) > 1e-8f ? std::atan2(axis.y, axis.x) * 57.29578f : 0.0f;
  object().transform().setRotation(core::Quat::euler(0, 0, degrees));
}

}  // namespace Slicewave
