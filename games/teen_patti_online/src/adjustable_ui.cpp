/*
 * Feeds the live screen size through `MatchFor` into the canvas scaler, and does nothing while the
 * UI system or the scaler is missing.
 */
#include "adjustable_ui.h"

#include "tolvi/ui/ui_system.h"

namespace TeenPatti {

void AdjustableUI::TableUISize() {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  auto* scaler = canvas_TableResize.get();
  if (!ui || !scaler) return;
  const auto& screen = ui->screen();
  if (screen.width <= 0 || screen.height <= 0) return;
  scaler->setMatchWidthOrHeight(MatchFor(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

}  // namespace TeenPatti
