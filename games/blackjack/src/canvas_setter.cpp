/*
 * Looks up the canvas scaler beside it on waking and sets its match value from the screen's shape;
 * without a UI system or a scaler nothing changes.
 */
#include "canvas_setter.h"

#include "tolvi/ui/ui_system.h"

namespace Blackjack {

float CanvasSetter::MatchFor(int width, int height) {
  if (height <= 0) return 1;
  // 1080 by 1920 gives 0.56 and matches the width (0); 1920 by 1080 gives 1.78 and matches the
  // height (1).
  return static_cast<float>(width) / static_cast<float>(height) < kWideAspect ? 0.0f : 1.0f;
}

void CanvasSetter::onWake() {
  canvasScaler = getComponent<tolvi::ui::CanvasScaler>();
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || !canvasScaler) return;
  canvasScaler->setMatchWidthOrHeight(MatchFor(ui->screen().width, ui->screen().height));
}

}  // namespace Blackjack
