/*
 * Chooses from the screen's shape how the canvas scaler weighs width against height, and applies
 * it when the component wakes.
 */
#include "swapfire_canvas_manager.h"

#include <string>

#include "tolvi/core/log.h"
#include "tolvi/ui/ui_system.h"

namespace Swapfire {

float Swapfire_CanvasManager::MatchFor(int width, int height) {
  // Guards the division below.
  if (width <= 0) return 1;
  const float r = static_cast<float>(height) / static_cast<float>(width);
  // 1080 by 1920 gives about 1.78; a ratio equal to kStandardRatio already counts as tall.
  return r < kStandardRatio ? 1.0f : kTallMatch;
}

void Swapfire_CanvasManager::onWake() {
  // Fetched first, since SetMatchRatio does nothing without a scaler.
  canvasScaler = getComponent<tolvi::ui::CanvasScaler>();
  SetMatchRatio();
}

void Swapfire_CanvasManager::SetMatchRatio() {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || !canvasScaler) return;
  const int w = ui->screen().width, h = ui->screen().height;
  const float r = w > 0 ? static_cast<float>(h) / static_cast<float>(w) : 0;
  tolvi::core::logInfo("Swapfire_CanvasManager || SetMatchRatio || width " + std::to_string(w) + " || height " + std::to_string(h) +
                       " || ratio " + std::to_string(r) + " || standard " + std::to_string(static_cast<int>(kStandardRatio)));
  canvasScaler->setMatchWidthOrHeight(MatchFor(w, h));
}

}  // namespace Swapfire
