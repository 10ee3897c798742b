#pragma once
// The screen fit: the UI scaler matches the width below 16:9 and the height from it; the table
// background and the card scale follow the aspect ratio (below 2:1 the second background and
// 1.2, above it the third and 1.35, exactly 2:1 the first and 1.2). The card scale goes to the
// game manager.

namespace PoolRummy {

struct ScreenFit {
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  int tableSprite = 0;           // which of the three backgrounds
  float cardScale = 1.2f;
};

ScreenFit SetMatchRatio(float width, float height);

}  // namespace PoolRummy
