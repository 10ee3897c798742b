/*
 * Fetches the scaler on wake and picks its match on start; without a UI system or scaler nothing
 * is set.
 */
#include "callbreak_canvas_setting.h"

#include "tolvi/ui/ui_system.h"

namespace MarloGamesCallBreak {

float CanvasSetting::MatchFor(int width, int height) {
  // Without the casts, 1920 by 1080 would divide to 1 and count as narrow.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  return aspect < kWideAspect ? kNarrowMatch : kWideMatch;
}

void CanvasSetting::onWake() { canvasScaler = getComponent<tolvi::ui::CanvasScaler>(); }

void CanvasSetting::onStart() { SetMatchRatio(); }

void CanvasSetting::SetMatchRatio() {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || !canvasScaler) return;
  canvasScaler->setMatchWidthOrHeight(MatchFor(ui->screen().width, ui->screen().height));
}

}  // namespace MarloGamesCallBreak
