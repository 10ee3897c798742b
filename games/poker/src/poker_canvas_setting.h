#pragma once
// The screen canvas's match between fitting the reference width (0) and height (1): the aspect is
// divided in single precision and compared with 1.4 in double precision, so 1400 x 1000
// (1.39999998) fits the width.

namespace Merge_Poker {

struct V52KD_CanvasSetting {
  // The match value for a screen of `width` x `height` pixels; the decision is logged.
  static float SetMatchRatio(int width, int height, float previous = 0);
};

}  // namespace Merge_Poker
