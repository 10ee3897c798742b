#pragma once
// Chooses the main canvas's scaling once, when its object wakes: r = screen height / width in
// pixels; the scaler matches the reference height (1) when r is below 2, else blends at 0.229
// (tall phones keep more of the width).

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"

namespace Swapfire {

class Swapfire_CanvasManager : public tolvi::core::Component {
 public:
  static constexpr float kTallMatch = 0.229f;
  static constexpr float kStandardRatio = 2;

  tolvi::core::Ref<tolvi::ui::CanvasScaler> canvasScaler;

  static float MatchFor(int width, int height);
  void SetMatchRatio();

 protected:
  void onWake() override;
};

}  // namespace Swapfire
