#pragma once
// Chooses the UI scaling rule once, when its object wakes: match the width on screens narrower
// than 1.4 (width / height), the height otherwise.

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"

namespace Blackjack {

class CanvasSetter : public tolvi::core::Component {
 public:
  static constexpr float kWideAspect = 1.4f;

  tolvi::core::Ref<tolvi::ui::CanvasScaler> canvasScaler;

  static float MatchFor(int width, int height);

 protected:
  void onWake() override;
};

}  // namespace Blackjack
