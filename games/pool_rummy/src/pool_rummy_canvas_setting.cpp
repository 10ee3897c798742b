/*
 * Turns a screen size into scaler match, background and card scale: 2400 by 1080 gives 1, 2 and
 * 1.35; zero height counts as ratio 0.
 */
#include "pool_rummy_canvas_setting.h"

namespace PoolRummy {

ScreenFit SetMatchRatio(float width, float height) {
  ScreenFit fit;
  const float r = height > 0 ? width / height : 0;
  fit.matchWidthOrHeight = r < 16.0f / 9.0f ? 0.0f : 1.0f;
  if (r < 2) {
    fit.tableSprite = 1;
    fit.cardScale = 1.2f;
  } else if (r > 2) {
    fit.tableSprite = 2;
    fit.cardScale = 1.35f;
  } else {
    fit.tableSprite = 0;
    fit.cardScale = 1.2f;
  }
  return fit;
}

}  // namespace PoolRummy
