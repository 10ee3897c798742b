#pragma once
// The canvas setting: the UI scaler's width-or-height match from the screen's aspect ratio, once
// when it starts: 0.3 below 16:9 (the quotient of the two sizes as 32-bit floats), 0.7 from 16:9
// on. The screen is the UI's logical screen.

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/canvas.h"

namespace MarloGamesCallBreak {

class CanvasSetting : public tolvi::core::Component {
 public:
  static constexpr float kWideAspect = 1.7777778f;
  static constexpr float kNarrowMatch = 0.3f;
  static constexpr float kWideMatch = 0.7f;


  tolvi::core::Ref<tolvi::ui::CanvasScaler> canvasScaler;

  void SetMatchRatio();
  static float MatchFor(int width, int height);

 protected:
  void onWake() override;
  void onStart() override;
};

}  // namespace MarloGamesCallBreak
