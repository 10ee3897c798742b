/*
 * Smooths the real frame time by moving a tenth of the way to each new value, and shows 0.02 s as
 * "20.0 ms (50 fps)".
 */
#include "tolvi/shell/fps_script.h"

#include "tolvi/core/format.h"
#include "tolvi/core/frame_time.h"

namespace TolviSDK {

std::string FPSScript::Format(float deltaTime) {
  const double seconds = deltaTime;
  return tolvi::core::formatFixed(seconds * 1000.0, 1) + " ms (" + tolvi::core::formatFixed(1.0 / seconds, 0) + " fps)";
}

void FPSScript::onUpdate(const tolvi::core::FrameTime& time) {
  deltaTime += (static_cast<float>(time.deltaReal) - deltaTime) * 0.1f;
  if (text) text->setText(Format(deltaTime));
}

}  // namespace TolviSDK
