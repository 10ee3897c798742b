/*
 * Sets the canvas scaler's match once, at start, from the current screen size; without a scaler or
 * UI system nothing changes.
 */
#include "tambola_canvas_handler.h"

#include "tolvi/ui/ui_system.h"

namespace Tambola {

void CanvasHandler::onStart() {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (!canvasScaler || ui == nullptr) return;
  const auto& screen = ui->screen();
  canvasScaler->setMatchWidthOrHeight(matchFor(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

}  // namespace Tambola
