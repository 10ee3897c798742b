#pragma once
// Fits the table canvas to the screen's shape when it wakes (and on `TableUISize`): with
// r = width / height the scaler's width-height match is 0.41 - 0.05 * (0.6 - r) / 0.15, unclamped
// (0.41 at r = 0.6, 0.36 at 0.45, 0.46 at 0.75). Without a screen size the match is left alone.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"

namespace TeenPatti {

class AdjustableUI : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::CanvasScaler> canvas_TableResize;

  static float MatchFor(float width, float height) { return 0.41f - 0.05f * (0.6f - width / height) / 0.15f; }
  void TableUISize();

 protected:
  void onWake() override { TableUISize(); }
};

}  // namespace TeenPatti
