/*
 * Turns the loader by elapsed game time, whatever the frame rate: a frame of 0.05 seconds adds -18
 * degrees about z.
 */
#include "chess_preloader_panel.h"

#include "tolvi/core/frame_time.h"
#include "tolvi/core/math.h"

namespace Quick_Classic {

void PreloaderPanel::onUpdate(const tolvi::core::FrameTime& time) {
  if (!loader) return;
  tolvi::core::Transform& t = loader->transform();
  t.setLocalRotation(t.localRotation() * tolvi::core::Quat::euler({0, 0, -kDegreesPerSecond * static_cast<float>(time.deltaGame)}));
}

}  // namespace Quick_Classic
