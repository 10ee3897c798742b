/*
 * Picks one of two canvas match values from the screen's aspect and logs the decision; the
 * previous match goes into the log only and does not affect the result.
 */
#include "poker_canvas_setting.h"

#include <string>

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace Merge_Poker {

float V52KD_CanvasSetting::SetMatchRatio(int width, int height, float previous) {
  // A height of 0 gives aspect 0 and so match 0. 1024 x 768 gives about 1.33 and match 0, 1920 x
  // 1080 about 1.78 and match 1.
  const float aspect = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
  const float match = static_cast<double>(aspect) < 1.4 ? 0.0f : 1.0f;
  tolvi::core::logInfo("V52KD_CanvasSetting || SetMatchRatio || screen " + std::to_string(width) + " x " +
                       std::to_string(height) + " || aspect " + tolvi::core::formatGeneral(aspect) +
                       " || standard 1.7777778 || previous match " + tolvi::core::formatGeneral(previous) +
                       " || match " + tolvi::core::formatGeneral(match));
  return match;
}

}  // namespace Merge_Poker
