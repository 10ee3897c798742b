/*
 * Measures the screen once at start and stretches the game board vertically when the screen is
 * narrow for its height; other ratios leave the board's scale untouched.
 */
#include "yahtzee_aspect_ratio_handler.h"

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/ui/ui_system.h"

namespace Yahtzee {

float Yahtzee_AspectRatio_Handler::verticalScale(float aspect) {
  // The narrower limit comes first because it also passes the second test: 1080 / 2400 = 0.45
  // gives 1.08, 1080 / 2520 = 0.4286 gives 1.2.
  if (aspect <= 0.43f) return 1.2f;
  if (aspect <= 0.5f) return 1.08f;
  return 1;
}

void Yahtzee_AspectRatio_Handler::onStart() {
  auto* ui = tolvi::ui::UiSystem::currentOrNull();
  if (ui == nullptr || ui->screen().height <= 0) return;
  const float aspect = static_cast<float>(ui->screen().width) / static_cast<float>(ui->screen().height);
  const std::string ratio = tolvi::core::formatGeneral(aspect);
  tolvi::core::logInfo("<b> <color=yellow> Aspect Ratio </color> </b> " + ratio);
  const float y = verticalScale(aspect);
  if (y == 1 || GameBoard == nullptr) return;
  tolvi::core::logInfo("<b> <color> Resolution Set  </color> </b> " + ratio);
  GameBoard->transform().setLocalScale({1, y, 1});
}

}  // namespace Yahtzee
